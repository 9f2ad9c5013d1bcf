/*
 * Counts an enemy's turns in Tmp_ConditionValue and, on the turn the count meets ValueA, sets
 * CurPatternIndex to 1, which stops the counting. Nothing here puts either field back, so the
 * skill that uses the charge has to do it. The second part is a flag on the enemy model that lets
 * a skill act once between two openings.
 */
#include "sim/enemies/kinds/kind_charges.h"

#include "sim/enemies/enemy_model.h"
#include "sim/enemies/enemy_model_ops.h"
#include "sim/enemies/kinds/kind_values.h"
#include "sim/statuses/status_ops.h"

namespace bc::sim::kinds {
namespace {

// Adds a turn; true when the count has just met ValueA.
bool CountTurn(EnemyModel& m) {
  m.Tmp_ConditionValue += FP::_1;
  // With ValueA 3 the third counted turn answers true. A count already past ValueA no longer
  // matches.
  return m.Tmp_ConditionValue == EnemyValues::Of(m.Id).Fp(EnemyValues::A);
}

void Charged(EnemyModel& m, bool casting) {
  if (casting) m.IsEnemySkillCasting = true;
  m.CurPatternIndex = FP::_1;
}

}  // namespace

bool KindCharges::RangedCharge(fw::Frame& f, EntityRef enemy) {
  auto& m = f.Get<EnemyModel>(enemy);
  // A turn spent stunned or out of range adds nothing but keeps the count reached so far.
  if (m.CurPatternIndex != FP::_0 || m.MEnemyState == EEnemyState::Death || StatusOps::IsContainStatus(f, enemy, data::EStatusType::Stun)) return true;
  const auto* at = KindFrame::PositionOf(f, enemy);
  const auto* target = KindFrame::PositionOf(f, m.Target);
  if (at == nullptr || target == nullptr || !EnemyModelOps::CheckCharacterInAttackRange(m, *at, *target)) return true;
  if (CountTurn(m)) Charged(m, true);
  return true;
}

bool KindCharges::Charge(fw::Frame& f, EntityRef enemy) {
  auto& m = f.Get<EnemyModel>(enemy);
  if (m.CurPatternIndex == FP::_0 && CountTurn(m)) Charged(m, true);
  return true;
}

bool KindCharges::CycleCount(fw::Frame& f, EntityRef enemy) {
  auto& m = f.Get<EnemyModel>(enemy);
  // Counting goes on at -1 because a kind may move there to ready itself before the count is full.
  if ((m.CurPatternIndex == FP::_0 || m.CurPatternIndex == FP::Minus_1) && CountTurn(m)) Charged(m, false);
  return true;
}

// The spare flag IsAlreadyCheckTurn marks the section's first call.
void OncePerStartTurn::Open(fw::Frame& f, EntityRef enemy) { f.Get<EnemyModel>(enemy).IsAlreadyCheckTurn = false; }

bool OncePerStartTurn::Take(fw::Frame& f, EntityRef enemy) {
  auto& m = f.Get<EnemyModel>(enemy);
  if (m.IsAlreadyCheckTurn) return false;
  m.IsAlreadyCheckTurn = true;
  return true;
}

}  // namespace bc::sim::kinds
