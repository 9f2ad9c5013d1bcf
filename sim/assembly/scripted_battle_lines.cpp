/*
 * Turns the frame and the stored results into the battle's text lines, reading slots from 0 and
 * printing result players from 1. Turn builds its line from the health of slots 0 and 1 and from
 * LivingEnemies, which the battle loop also calls for its maximum.
 */
#include "sim/assembly/scripted_battle_lines.h"

#include "platform/core/enum_names.h"
#include "platform/core/format.h"
#include "sim/enemies/enemy_frame.h"
#include "sim/enemies/enemy_model.h"

namespace bc::sim {
namespace {

std::string HealthOf(BattleFrame& f, int slot) {
  const auto& g = f.Globals();
  const FP health = g.PlayerWeaponStats[slot].CurHealth;
  // Health at or below zero reads as down even while IsDead is not set. A hero with 0.4 health is
  // still up and shows 0.
  if (g.PlayData[slot].IsDead || !(health > FP::_0)) return "down";
  return std::to_string(health.RoundToInt());
}

}  // namespace

std::int32_t ScriptedBattleLines::LivingEnemies(BattleFrame& f) {
  std::int32_t n = 0;
  // An enemy in the Death state can still be in the filter, so the state decides: five enemies
  // with two in Death count as three.
  for (const EntityRef e : EnemyFrame::GetFilterEnemy(f)) n += f.Get<EnemyModel>(e).MEnemyState != EEnemyState::Death ? 1 : 0;
  return n;
}

std::string ScriptedBattleLines::Turn(BattleFrame& f, std::int32_t number, std::int32_t player, EGameTurnSection reached) {
  return core::Format("turn {0} player {1} reached {2} health {3} {4} enemies {5}\n", number, player, core::EnumToString(reached),
                      HealthOf(f, 0), HealthOf(f, 1), LivingEnemies(f));
}

std::string ScriptedBattleLines::Result(int slot, const std::optional<GameResult>& result) {
  if (!result) return core::Format("player {0} resultType None\n", slot + 1);
  const GameResult& r = *result;
  return core::Format(
      "player {0} resultType {1} lastWave {2} NormalKillCount {3} BossKillCount {4} AttackCount {5} NormalAttackDamageAmount {6} "
      "ActiveSkillDamageAmount {7} PassiveSkillDamageAmount {8} HealAmount {9}\n",
      slot + 1, core::EnumToString(r.resultType), r.lastWave, r.NormalKillCount, r.BossKillCount, r.AttackCount, r.NormalAttackDamageAmount,
      r.ActiveSkillDamageAmount, r.PassiveSkillDamageAmount, r.HealAmount);
}

}  // namespace bc::sim
