/*
 * Works out the effective stats of a player and applies changes to them. The numbers sit in two
 * blocks in the frame's globals, weapon stats and buffs, both indexed by p.Slot(); a total is
 * computed from them at each call, so a change shows in the next read. Adding a weapon stat tries
 * the keys with a rule of their own first, then the plain fields, and logs what is left. The
 * health and mana rules read totals back while they write, so the order of their steps matters.
 */
#include "sim/heroes/player_stats.h"

#include <string>

#include "platform/core/enum_names.h"
#include "platform/sim_framework/physics2d/physics_collider2d.h"
#include "sim/heroes/character_model_ops.h"
#include "sim/state/battle_frame.h"
#include "sim/state/events.h"

namespace bc::sim {
namespace {

// Battle slots count from 1, so number 0 and numbers above kPlayerSlots are turned away before
// p.Slot() is used as an index.
bool IsBattleSlot(PlayerRef p) { return p.Number >= 1 && p.Number <= kPlayerSlots; }

void LogNoKey(fw::Frame& f, const std::string& name) { f.Log(fw::LogLevel::Error, name + "No Key"); }

// Maps a key to the field that a bare addition may change. The nullptr default also covers keys
// with side effects, such as MaxHealth or CurMana, which AddPlayerWeaponStat must handle before it
// asks here.
FP* PlainField(PlayerWeaponStat& w, EStat stat) {
  switch (stat) {
    case EStat::MaxMana: return &w.MaxMana;
    case EStat::MaxManaRate: return &w.MaxManaRate;
    case EStat::MoveManaRate: return &w.MoveManaRate;
    case EStat::Attack: return &w.Attack;
    case EStat::AttackRate: return &w.AttackRate;
    case EStat::AttackAngleRate: return &w.AttackAngleRate;
    case EStat::BaseAttackRange: return &w.BaseAttackRange;
    case EStat::AttackRange: return &w.AttackRange;
    case EStat::AttackRangeRate: return &w.AttackRangeRate;
    case EStat::MaxDistance: return &w.MaxDistance;
    case EStat::SkillAttackRate: return &w.SkillAttackRate;
    case EStat::CriticalRate: return &w.CriticalRate;
    case EStat::CriticalDamage: return &w.CriticalDamage;
    case EStat::ProjectileEvadeRate: return &w.ProjectileEvadeRate;
    case EStat::ExpRate: return &w.ExpRate;
    case EStat::EnemyEvadeRate: return &w.EnemyEvadeRate;
    case EStat::ExecutionRate: return &w.ExecutionRate;
    case EStat::TurnHpRecoveryRate: return &w.TurnHpRecoveryRate;
    default: return nullptr;
  }
}

// Passes on the change of the total, not the raw value, so a flat gain and a rate gain share one
// path. With MaxHealth 100 and rate 1.5, adding 20 to MaxHealth moves the total from 150 to 180
// and heals 30. The first total must be read before the addition, because field refers into the
// same block that GetTotalStat reads.
void AddMaxHealth(BattleFrame& f, PlayerRef p, FP value, FP& field) {
  const FP before = PlayerStats::GetTotalStat(f, p, ETotalStat::MaxHealth);
  field += value;
  const FP after = PlayerStats::GetTotalStat(f, p, ETotalStat::MaxHealth);
  const EntityRef hero = f.Globals().Characters[p.Slot()];
  if (auto* model = f.TryGet<CharacterModel>(hero)) CharacterModelOps::Heal_Value(f, *model, after - before);
}

// Costs arrive as negative values. A sum below 0 is stored as 0 and returns without a bar event:
// 10 mana minus 25 leaves 0. The upper limit is the total MaxMana, rate included, so it is looked
// up on each call.
void AddCurMana(BattleFrame& f, PlayerRef p, FP value) {
  auto& w = f.Globals().PlayerWeaponStats[p.Slot()];
  w.CurMana += value;
  const FP max = PlayerStats::GetTotalStat(f, p, ETotalStat::MaxMana);
  if (w.CurMana < max) {
    if (w.CurMana < FP::_0) {
      w.CurMana = FP::_0;
      return;
    }
    f.RaiseEvent(EventCharacterManaBar{w.CurMana, max, p.Number, true});
    return;
  }
  // The bar shows the overflowing sum once before the store is clamped.
  f.RaiseEvent(EventCharacterManaBar{w.CurMana, max, p.Number, true});
  w.CurMana = max;
}

void AddScale(BattleFrame& f, PlayerRef p, FP value) {
  auto& w = f.Globals().PlayerWeaponStats[p.Slot()];
  w.CharacterScaleRate += value;
  const EntityRef hero = f.Globals().Characters[p.Slot()];
  f.RaiseEvent(EventCharacterScale{hero, w.CharacterScaleRate});
  if (auto* collider = f.TryGet<fw::PhysicsCollider2D>(hero)) {
    // Computed from the original radius and not from the current one, so repeated changes don't
    // compound: with an original 0.5, a rate of 1.5 gives 0.75, and going back to 1 restores 0.5.
    collider->Radius = w.CharacterScaleRate * w.OriginColliderRadius;
  }
}

}  // namespace

// A player without a battle slot gets 0 and no log line, unlike an unknown key. The two blocks are
// only read here, so callers may use it in the middle of an update.
FP PlayerStats::GetTotalStat(fw::Frame& frame, PlayerRef p, ETotalStat stat) {
  auto& f = BattleFrame::Of(frame);
  if (!IsBattleSlot(p)) return FP::_0;
  const auto& w = f.Globals().PlayerWeaponStats[p.Slot()];
  const auto& b = f.Globals().PlayerBuffStats[p.Slot()];
  switch (stat) {
    // The buff adds to the rate before the multiplication: attack 100 with rate 1 and buff 0.5
    // gives 150.
    case ETotalStat::Attack: return w.Attack * (w.AttackRate + b.Buff_AttackRate);
    // Builds on the buffed attack, then applies its own summed rate: 150 from above with skill
    // rate 2 and buff 0.5 gives 375.
    case ETotalStat::SkillAttack: return (w.Attack * (w.AttackRate + b.Buff_AttackRate)) * (w.SkillAttackRate + b.Buff_SkillAttackRate);
    case ETotalStat::MaxHealth: return w.MaxHealth * w.MaxHealthRate;
    case ETotalStat::MaxMana: return w.MaxMana * w.MaxManaRate;
    case ETotalStat::CriticalRate: return w.CriticalRate + b.Buff_CriticalRate;
    case ETotalStat::CriticalDamage: return w.CriticalDamage + b.Buff_CriticalDamage;
    case ETotalStat::AttackAngle: return w.AttackAngle * w.AttackAngleRate;
    case ETotalStat::AttackRange: return w.AttackRange * w.AttackRangeRate;
    case ETotalStat::MoveMana: return w.MoveMana * w.MoveManaRate;
    default:
      LogNoKey(f, core::EnumToString(stat));
      return FP::_0;
  }
}

void PlayerStats::AddPlayerWeaponStat(fw::Frame& frame, PlayerRef p, FP value, EStat stat) {
  auto& f = BattleFrame::Of(frame);
  if (!IsBattleSlot(p)) {
    f.Log(fw::LogLevel::Error, "AddPlayerWeaponStat for player " + std::to_string(p.Number) + ", who has no battle slot");
    return;
  }
  auto& w = f.Globals().PlayerWeaponStats[p.Slot()];
  switch (stat) {
    case EStat::MaxHealth: AddMaxHealth(f, p, value, w.MaxHealth); return;
    case EStat::MaxHealthRate: AddMaxHealth(f, p, value, w.MaxHealthRate); return;
    case EStat::CurMana: AddCurMana(f, p, value); return;
    case EStat::AttackAngle:
      w.AttackAngle += value;
      // The cap applies to the stored angle, before GetTotalStat multiplies it by AttackAngleRate:
      // 340 plus 30 is stored as 360.
      if (w.AttackAngle >= FP(360)) w.AttackAngle = FP(360);
      return;
    case EStat::CharacterScaleRate: AddScale(f, p, value); return;
    case EStat::ActiveSkillScaleRate:
      w.ActiveSkillScaleRate += value;
      f.RaiseEvent(EventCheckSkillRange{p});
      return;
    default: break;
  }
  // Reached only by keys that the switch above did not return for.
  if (FP* field = PlainField(w, stat)) {
    *field += value;
    return;
  }
  LogNoKey(f, core::EnumToString(stat));
}

void PlayerStats::AddPlayerBuffStat(fw::Frame& frame, PlayerRef p, FP value, std::string_view key) {
  auto& f = BattleFrame::Of(frame);
  if (!IsBattleSlot(p)) return;
  auto& b = f.Globals().PlayerBuffStats[p.Slot()];
  // Keys are compared exactly, case included.
  if (key == "Attack") {
    b.Buff_Attack += value;
  } else if (key == "AttackRate") {
    b.Buff_AttackRate += value;
  } else if (key == "CriticalRate") {
    b.Buff_CriticalRate += value;
  } else if (key == "CriticalDamage") {
    b.Buff_CriticalDamage += value;
  } else {
    LogNoKey(f, std::string(key));
  }
}

// Buffs enter the totals as added terms, so 0 is their neutral value and the weapon stats alone
// count again.
void PlayerStats::DefaultBuffStat(fw::Frame& frame, PlayerRef p) {
  auto& f = BattleFrame::Of(frame);
  if (!IsBattleSlot(p)) return;
  auto& b = f.Globals().PlayerBuffStats[p.Slot()];
  b.Buff_Attack = FP::_0;
  b.Buff_AttackRate = FP::_0;
  b.Buff_CriticalRate = FP::_0;
  b.Buff_CriticalDamage = FP::_0;
}

}  // namespace bc::sim
