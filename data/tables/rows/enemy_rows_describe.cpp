// Column lists of the rows: binding is by header name, so this order is
// the declaration order only.
#include "data/csv/member_column.h"
#include "data/tables/rows/enemy_rows.h"

namespace bc::data {

// The TimeValue headers carry their prefix to stay distinct from the ValueA to ValueE columns of
// EnemyValueTable; both sets are floats, so a mix-up of the two row types would show only in the
// numbers.
void EnemyTable::Describe(csv::MemberList<EnemyTable>& m) {
  DescribeTableData(m);
  m
      .Add("Title", &EnemyTable::Title)
      .Add("EnemyClass", &EnemyTable::EnemyClass)
      .Add("AttackEffectId", &EnemyTable::AttackEffectId)
      .Add("IsStageBoss", &EnemyTable::IsStageBoss)
      .Add("IconName", &EnemyTable::IconName)
      .Add("TimeValueA", &EnemyTable::TimeValueA)
      .Add("TimeValueB", &EnemyTable::TimeValueB)
      .Add("TimeValueC", &EnemyTable::TimeValueC)
      .Add("TimeValueD", &EnemyTable::TimeValueD)
      .Add("TimeValueE", &EnemyTable::TimeValueE);
}

// Hp and LevelPerHp, like Attack and LevelPerAttack, are bound as separate numbers. Nothing is
// combined while binding, so code that needs a figure for a given level has to work it out from
// both.
void EnemyStatTable::Describe(csv::MemberList<EnemyStatTable>& m) {
  DescribeTableData(m);
  m
      .Add("Hp", &EnemyStatTable::Hp)
      .Add("LevelPerHp", &EnemyStatTable::LevelPerHp)
      .Add("Attack", &EnemyStatTable::Attack)
      .Add("LevelPerAttack", &EnemyStatTable::LevelPerAttack)
      .Add("MoveSpeed", &EnemyStatTable::MoveSpeed)
      .Add("AttackRange", &EnemyStatTable::AttackRange)
      .Add("EnemySkill", &EnemyStatTable::EnemySkill)
      .Add("Exp", &EnemyStatTable::Exp);
}

// All twelve members are floats, so the compiler accepts a mismatched pair such as "ValueC" with
// the pointer to ValueD. Keep the letter in the string and in the pointer the same when adding or
// moving a line.
void EnemyValueTable::Describe(csv::MemberList<EnemyValueTable>& m) {
  DescribeTableData(m);
  m
      .Add("ValueA", &EnemyValueTable::ValueA)
      .Add("ValueB", &EnemyValueTable::ValueB)
      .Add("ValueC", &EnemyValueTable::ValueC)
      .Add("ValueD", &EnemyValueTable::ValueD)
      .Add("ValueE", &EnemyValueTable::ValueE)
      .Add("ValueF", &EnemyValueTable::ValueF)
      .Add("ValueG", &EnemyValueTable::ValueG)
      .Add("ValueH", &EnemyValueTable::ValueH)
      .Add("ValueI", &EnemyValueTable::ValueI)
      .Add("ValueJ", &EnemyValueTable::ValueJ)
      .Add("ValueK", &EnemyValueTable::ValueK)
      .Add("ValueL", &EnemyValueTable::ValueL);
}

}  // namespace bc::data
