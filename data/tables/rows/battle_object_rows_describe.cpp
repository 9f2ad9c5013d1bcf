// Column lists of the rows: binding is by header name, so this order is
// the declaration order only.
#include "data/csv/member_column.h"
#include "data/tables/rows/battle_object_rows.h"

namespace bc::data {

// The header "IsPenerate" is spelled like its member, but the string is what binds, so respelling
// it must go together with the header in the table data. ProjectileType is an enum member and
// starts as Straight, so an unwritten type cannot be told from a straight projectile.
void ProjectileTable::Describe(csv::MemberList<ProjectileTable>& m) {
  DescribeTableData(m);
  m
      .Add("ProjectileType", &ProjectileTable::ProjectileType)
      .Add("IsPenerate", &ProjectileTable::IsPenerate)
      .Add("IsWallReflect", &ProjectileTable::IsWallReflect)
      .Add("IsMoveInTurn", &ProjectileTable::IsMoveInTurn)
      .Add("IsSplashAttack", &ProjectileTable::IsSplashAttack)
      .Add("Damage", &ProjectileTable::Damage)
      .Add("MoveSpeed", &ProjectileTable::MoveSpeed)
      .Add("RemainTime", &ProjectileTable::RemainTime)
      .Add("AttackCoolTime", &ProjectileTable::AttackCoolTime);
}

// The values stop at ValueF, one short of the ability value row, so a ValueG column would have no
// member to go to here.
void AoeTable::Describe(csv::MemberList<AoeTable>& m) {
  DescribeTableData(m);
  m
      .Add("Turn", &AoeTable::Turn)
      .Add("ValueA", &AoeTable::ValueA)
      .Add("ValueB", &AoeTable::ValueB)
      .Add("ValueC", &AoeTable::ValueC)
      .Add("ValueD", &AoeTable::ValueD)
      .Add("ValueE", &AoeTable::ValueE)
      .Add("ValueF", &AoeTable::ValueF);
}

// A text and a flag go through the same Add, as the pointer to member carries the type. Changing a
// field's type in the struct therefore changes what is bound without an edit to its line here.
void StatusTable::Describe(csv::MemberList<StatusTable>& m) {
  DescribeTableData(m);
  m
      .Add("PoolId", &StatusTable::PoolId)
      .Add("IsDup", &StatusTable::IsDup);
}

// MoveSpeed is also a header of ProjectileTable, and ValueA to ValueF are headers of AoeTable. The
// lists do not collide, because each MemberList is typed by its own row.
void MinionTable::Describe(csv::MemberList<MinionTable>& m) {
  DescribeTableData(m);
  m
      .Add("IsTargeting", &MinionTable::IsTargeting)
      .Add("DieAnimTime", &MinionTable::DieAnimTime)
      .Add("MoveSpeed", &MinionTable::MoveSpeed)
      .Add("Hp", &MinionTable::Hp)
      .Add("Attack", &MinionTable::Attack)
      .Add("MinDistance", &MinionTable::MinDistance)
      .Add("MaxDistance", &MinionTable::MaxDistance)
      .Add("ValueA", &MinionTable::ValueA)
      .Add("ValueB", &MinionTable::ValueB)
      .Add("ValueC", &MinionTable::ValueC)
      .Add("ValueD", &MinionTable::ValueD)
      .Add("ValueE", &MinionTable::ValueE)
      .Add("ValueF", &MinionTable::ValueF);
}

}  // namespace bc::data
