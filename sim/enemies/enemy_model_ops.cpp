/*
 * Carries out what happens to an enemy during battle: setting up its stats, changing them,
 * healing, damage, death and the checks made while it moves. SetDefaultState must run first, since
 * it writes the Id by which the other operations find the kind asset. Damage goes from TakeDamage
 * through the kind's hook and the execution check to Die, which reports the kill and ends in
 * DropExp. Hooks and skill updates may move or remove components, so the model is looked up again
 * after them. Totals are a base value times its rate, and buffs change only the rate.
 */
#include "sim/enemies/enemy_model_ops.h"

#include "data/tables/rows/stage_rows.h"
#include "data/tables/table_loader.h"
#include "platform/core/enum_names.h"
#include "platform/sim_framework/physics2d/physics_body2d.h"
#include "platform/sim_framework/physics2d/physics_collider2d.h"
#include "platform/sim_framework/physics2d/transform2d.h"
#include "sim/enemies/enemy_base.h"
#include "sim/heroes/player_stats.h"
#include "sim/heroes/skill_hub_link.h"
#include "sim/state/battle_frame.h"
#include "platform/sim_framework/physics2d/physics2d.h"
#include "sim/state/events.h"
#include "sim/state/tools.h"
#include "sim/statuses/status_ops.h"

namespace bc::sim {
namespace {

// Player numbers start at 1, so this guards the uses of Slot() as an index; a hit by no battle
// player then skips the per-player records.
bool IsBattleSlot(PlayerRef p) { return p.Number >= 1 && p.Number <= kPlayerSlots; }

bool HasTransform(BattleFrame& f, EntityRef e) { return f.Exists(e) && f.Has<fw::Transform2D>(e); }

void StopBody(BattleFrame& f, EntityRef e) {
  if (auto* body = f.TryGet<fw::PhysicsBody2D>(e)) body->Velocity = FPVector2::Zero();
}

// Runs once per enemy, from TakeDamage, when the health left after the hooks and the execution
// check is 0 or less.
void Die(BattleFrame& f, EntityRef enemy, EnemyModel& m, PlayerRef player, EntityRef attacker) {
  auto& g = f.Globals();
  // Set before any event or hook, so that damage or healing they cause on this enemy returns early
  // at the Death check.
  m.MEnemyState = EEnemyState::Death;
  StopBody(f, enemy);
  if (HasTransform(f, attacker) && HasTransform(f, enemy)) {
    // Points from attacker to enemy: an attacker at (1, 0) and an enemy at (4, 0) give (1, 0).
    // Without both positions there is no direction, and the event is not raised.
    const FPVector2 away = f.Get<fw::Transform2D>(enemy).Position - f.Get<fw::Transform2D>(attacker).Position;
    f.RaiseEvent(EventEnemyDeath{enemy, away.Normalized()});
  }
  if (m.MEnemyClass == static_cast<std::uint8_t>(data::EEnemyClass::Boss)) {
    // A boss kill counts for both players, a normal kill only for the player who made it.
    f.AddQuestData(player, FP::_1, data::EQuestType::BossKillCount);
    f.AddQuestData(f.GetOtherPlayerRef(player), FP::_1, data::EQuestType::BossKillCount);
    // Lowered before CheckBossStage, so that check runs with this boss already taken off the
    // count.
    g.CurBossCount -= 1;
    Tools::CheckBossStage(f, enemy);
  } else {
    f.AddQuestData(player, FP::_1, data::EQuestType::NormalKillCount);
  }
  SkillHubLink::Current().UpdateAll_EnemyDeath(f, g.Players[g.PlayerTurn], enemy);
  if (const auto* kind = EnemyBase::Of(f, m.Id)) kind->UpdateEnemyDeath(f, enemy);
  // The kind's death hook may have moved storage; read the model again.
  if (auto* model = f.TryGet<EnemyModel>(enemy)) EnemyModelOps::DropExp(f, *model);
}

}  // namespace

// Brings a created entity to its starting state from its table rows. The entity must already have
// an EnemyModel. Without a stat row the stats and rates stay as the template set them, which is
// how an enemy can carry its own numbers.
void EnemyModelOps::SetDefaultState(fw::Frame& frame, EntityRef entity, const data::EnemyTable& row, int hpLevel, int atkLevel) {
  auto& f = BattleFrame::Of(frame);
  auto& m = f.Get<EnemyModel>(entity);
  const auto stat = data::TableLoader::GetTable<data::EnemyStatTable>(row.Id);
  m.MEntityRef = entity;
  m.MEnemyState = EEnemyState::Move;
  m.Id = row.Id;
  m.MEnemyClass = static_cast<std::uint8_t>(row.EnemyClass);
  m.IsAlreayContactCharacter = false;
  m.IsContacting = false;
  m.ElapsedTime = FP::_0;
  m.Tmp_AttackTime = FP::_0;
  if (stat) {
    m.Exp = FP::FromInt(stat->Exp);
    // Growth is linear in the level: Hp 100 with LevelPerHp 10 at level 3 gives 130, and level 0
    // gives the plain 100.
    m.MaxHealth = Tools::ConvertToFP(stat->Hp) + Tools::ConvertToFP(stat->LevelPerHp * static_cast<float>(hpLevel));
    m.CurHealth = m.MaxHealth;
    m.MaxHealthRate = FP::_1;
    m.MoveSpeed = Tools::ConvertToFP(stat->MoveSpeed);
    m.MoveSpeedRate = FP::_1;
    m.Attack = Tools::ConvertToFP(stat->Attack) + Tools::ConvertToFP(stat->LevelPerAttack * static_cast<float>(atkLevel));
    m.AttackRate = FP::_1;
    m.AttackRange = Tools::ConvertToFP(stat->AttackRange);
  }
  if (const auto* collider = f.TryGet<fw::PhysicsCollider2D>(entity)) {
    m.OriginHitColliderRange = collider->Radius;
    // The hit range is wider than the physical collider: a radius of 0.5 gives about 0.6. The
    // unscaled radius is kept beside it.
    m.HitColliderRange = collider->Radius * FP::FromRaw(78643);  // 1.2
  }
  m.Timer_ValueA = {};
  m.Timer_ValueB = {};
  m.Timer_ValueC = {};
  m.Timer_ValueD = {};
  m.Timer_ValueE = {};
  m.Timer_ValueF = {};
  m.Target = f.GetCurrentCharacterEntity();
  if (auto* body = f.TryGet<fw::PhysicsBody2D>(entity)) body->SetEnabled(false);
  // Comes last so that the kind's Init sees the finished defaults and can override them; the
  // lookup also needs the Id set above.
  if (const auto* kind = EnemyBase::Of(f, m.Id)) kind->Init(f, entity);
}

FP EnemyModelOps::GetTotalEnemyStat(fw::Frame& f, const EnemyModel& m, ETotalStat key) {
  switch (key) {
    case ETotalStat::Attack: return m.Attack * m.AttackRate;
    case ETotalStat::MaxHealth: return m.MaxHealth * m.MaxHealthRate;
    case ETotalStat::MoveSpeed: return m.MoveSpeed * m.MoveSpeedRate;
    default:
      f.Log(fw::LogLevel::Error, core::EnumToString(key) + "No Key");
      return FP::_0;
  }
}

void EnemyModelOps::AddEnemyStat(fw::Frame& f, EntityRef enemy, FP value, EStat key) {
  auto* m = f.TryGet<EnemyModel>(enemy);
  if (m == nullptr) return;
  switch (key) {
    case EStat::MaxHealthRate: {
      // The total is taken before and after the change so that current health rises by the same
      // amount: a base of 100 going from rate 1 to 1.5 heals 50.
      const FP before = GetTotalEnemyStat(f, *m, ETotalStat::MaxHealth);
      m->MaxHealthRate += value;
      Heal_Value(f, enemy, GetTotalEnemyStat(f, *m, ETotalStat::MaxHealth) - before);
      return;
    }
    case EStat::AttackRate: m->AttackRate += value; return;
    case EStat::MoveSpeedRate: m->MoveSpeedRate += value; return;
    case EStat::DamageRecievedRate: m->DamageRecievedRate += value; return;
    default: return;
  }
}

// Strengthens an enemy by the current mode's rates. Health goes through AddEnemyStat because the
// larger maximum must also heal; attack has no such side effect and is added directly.
void EnemyModelOps::StatUp(fw::Frame& frame, EntityRef enemy) {
  auto& f = BattleFrame::Of(frame);
  const auto mode = data::TableLoader::GetTable<data::ModeTable>(f.Globals().ModeId);
  if (!mode) return;
  AddEnemyStat(f, enemy, Tools::ConvertToFP(mode->HpValue), EStat::MaxHealthRate);
  if (auto* m = f.TryGet<EnemyModel>(enemy)) m->AttackRate += Tools::ConvertToFP(mode->AttackValue);
}

void EnemyModelOps::Heal_Value(fw::Frame& f, EntityRef enemy, FP amount) {
  auto* m = f.TryGet<EnemyModel>(enemy);
  if (m == nullptr || m->MEnemyState == EEnemyState::Death) return;
  // A positive heal is worth at least 1, so 0.2 becomes 1. The event below carries this amount,
  // even when the cap at maximum health lets less of it through.
  if (amount > FP::_0 && amount <= FP::_1) amount = FP::_1;
  const FP max = GetTotalEnemyStat(f, *m, ETotalStat::MaxHealth);
  m->CurHealth = m->CurHealth + amount < max ? m->CurHealth + amount : max;
  f.RaiseEvent(EventEnemyHeal{enemy, amount});
}

void EnemyModelOps::TakeDamage(fw::Frame& frame, EntityRef enemy, DamageInfo info, PlayerRef player, EntityRef attacker) {
  auto& f = BattleFrame::Of(frame);
  auto* m = f.TryGet<EnemyModel>(enemy);
  if (m == nullptr || m->MEnemyState == EEnemyState::Death) return;
  if (m->CurHealth <= FP::_0) {
    m->MEnemyState = EEnemyState::Death;
    return;
  }
  // The received-damage rate is an extra share on top of the hit: 100 damage at rate 0.5 becomes
  // 150. A rate of 0 or below leaves the hit unchanged.
  const FP damage = info.DamageValue + (m->DamageRecievedRate > FP::_0 ? m->DamageRecievedRate * info.DamageValue : FP::_0);
  m->BeforeCurHealth = m->CurHealth;
  const EnemyBase* kind = EnemyBase::Of(f, m->Id);
  // Taking the damage off the health is left to the kind; this function itself writes CurHealth
  // only for an execution.
  if (kind != nullptr) kind->TakeDamage(f, enemy, damage);
  m = &f.Get<EnemyModel>(enemy);
  auto& g = f.Globals();
  if (IsBattleSlot(player)) g.PlayData[player.Slot()].DamageAmount += damage;
  // Execution: a normal or elite enemy left at or below the attacker's
  // execution share of its maximum falls at once. A maximum of 0 or less
  // has no share to compare with, so nothing is executed then.
  if (m->MEnemyClass != static_cast<std::uint8_t>(data::EEnemyClass::Boss)) {
    const FP max = GetTotalEnemyStat(f, *m, ETotalStat::MaxHealth);
    // For example, 50 health left of 200 is a share of 0.25, which an ExecutionRate of 0.25
    // already executes.
    if (max > FP::_0 && IsBattleSlot(player) && m->CurHealth / max <= g.PlayerWeaponStats[player.Slot()].ExecutionRate) {
      m->CurHealth = FP::_0;
    }
  }
  // Skills are notified for the player whose turn it is, while damage and quest records go to the
  // player passed in.
  const PlayerRef current = g.Players[g.PlayerTurn];
  f.RaiseEvent(EventEnemyTakeDamage{damage, static_cast<bool>(info.IsCritical), enemy});
  SkillHubLink::Current().UpdateAll_DamagedEnemy(f, current, enemy);
  if (info.IsCritical) {
    SkillHubLink::Current().UpdateAll_CriticalAttack(f, current, enemy);
    f.AddQuestData(player, damage, data::EQuestType::CriticalDamageAmount);
  }
  // The skill updates above may have changed the health or moved the model, so death is decided on
  // a fresh read.
  m = &f.Get<EnemyModel>(enemy);
  if (m->CurHealth > FP::_0) {
    f.RaiseEvent(EventEnemyHit{enemy});
    return;
  }
  Die(f, enemy, *m, player, attacker);
}

void EnemyModelOps::ContactAttack(fw::Frame& frame, EntityRef enemy) {
  auto& f = BattleFrame::Of(frame);
  const auto& g = f.Globals();
  SkillHubLink::Current().UpdateAll_CharacterHit(f, g.Players[g.PlayerTurn], enemy);
  // Looked up only after the hero's skills have reacted to the hit, since they may have removed
  // the enemy.
  const auto* m = f.TryGet<EnemyModel>(enemy);
  if (m == nullptr) return;
  if (const auto* kind = EnemyBase::Of(f, m->Id)) kind->ContactAttack(f, enemy);
}

void EnemyModelOps::DropExp(fw::Frame& frame, EnemyModel& m) {
  auto& f = BattleFrame::Of(frame);
  auto& g = f.Globals();
  // Kills in the tutorial or in a boss stage give no experience.
  if (g.GameStartState == EGameStartState::Tutorial || g.IsBossStage) return;
  g.CurExp += m.Exp;
}

void EnemyModelOps::UpdateMoveEnemy(fw::Frame& f, EntityRef enemy) {
  const auto* m = f.TryGet<EnemyModel>(enemy);
  if (m == nullptr) return;
  if (const auto* kind = EnemyBase::Of(f, m->Id)) kind->Move(f, enemy);
}

bool EnemyModelOps::CheckCharacterInAttackRange(const EnemyModel& m, FPVector2 enemyPos, FPVector2 heroPos) {
  // A range of 0 means no ranged stop, so it is false even when both stand on the same point.
  // Otherwise the limit itself counts as in range.
  if (m.AttackRange == FP::_0) return false;
  return FPVector2::Distance(enemyPos, heroPos) <= m.AttackRange;
}

// Turns slow mode on when the current hero is within reach of a dangerous enemy. The enemy must
// have a model and a transform. Slow mode is never switched off here.
void EnemyModelOps::CheckCloseToCharacter(fw::Frame& frame, EntityRef enemy) {
  auto& f = BattleFrame::Of(frame);
  auto& m = f.Get<EnemyModel>(enemy);
  const auto* collider = f.TryGet<fw::PhysicsCollider2D>(enemy);
  // Searches one unit beyond the enemy's own edge; an enemy without a collider searches one unit
  // around its centre.
  const FP radius = (collider != nullptr ? collider->Radius : FP::_0) + FP::_1;
  const FPVector2 at = f.Get<fw::Transform2D>(enemy).Position;
  if (fw::Physics2D::OverlapCircle(f, at, radius, Tools::GetMask(MaskType::Character)).empty()) return;
  auto& g = f.Globals();
  const PlayerRef current = f.GetCurrentPlayerRef();
  if (!IsBattleSlot(current)) return;
  const FP fifth = FP::FromRaw(PlayerStats::GetTotalStat(f, current, ETotalStat::MaxHealth).Raw() / 5);
  // Dangerous means a hit worth a fifth of maximum health or all that is left: with 150 of 1000
  // health, an attack of 150 qualifies by the second test although a fifth is 200.
  if (m.Attack >= fifth || m.Attack >= g.PlayerWeaponStats[current.Slot()].CurHealth) {
    m.IsCloseToCharacter = false;
    g.IsSlowMode = true;
  }
}

// Adds one frame's time per call, so it must be called once a frame for a dead enemy.
bool EnemyModelOps::CheckEnemyDeath(fw::Frame& f, EnemyModel& m) {
  m.ElapsedTime += f.DeltaTime;
  // The comparison is strict: with a DestroyAnimTime of 1 and steps of 0.25, the fourth call
  // reaches 1 and is still false, the fifth returns true. The timer then starts again from 0.
  if (m.ElapsedTime > m.DestroyAnimTime) {
    m.ElapsedTime = FP::_0;
    return true;
  }
  return false;
}

void EnemyModelOps::SetKnockBackInfo(fw::Frame& f, EntityRef enemy, FP value, FPVector2 centre) {
  const auto* m = f.TryGet<EnemyModel>(enemy);
  if (m == nullptr) return;
  if (const auto* kind = EnemyBase::Of(f, m->Id)) kind->KnockBack(f, enemy, value, centre);
}

void EnemyModelOps::SetGrabInfo(fw::Frame& f, EntityRef enemy, FP value, FPVector2 centre) {
  const auto* m = f.TryGet<EnemyModel>(enemy);
  if (m == nullptr) return;
  if (const auto* kind = EnemyBase::Of(f, m->Id)) kind->Grab(f, enemy, value, centre);
}

void EnemyModelOps::AddEnemyStatus(fw::Frame& f, EntityRef enemy, FP id, FP turn, FP value) {
  StatusOps::AddEnemyStatus(f, enemy, id, turn, value);
}

bool EnemyModelOps::IsContainStatus(fw::Frame& f, EntityRef enemy, data::EStatusType type) {
  return StatusOps::IsContainStatus(f, enemy, type);
}

}  // namespace bc::sim
