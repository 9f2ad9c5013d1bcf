/*
 * Carries a hero through its turn: the drag is copied in, the launch wait runs out, the hero
 * travels the aimed line and ends in an attack state, while damage, shields and heals act on the
 * same hero. State is split between the CharacterModel passed in and the player's PlayerWeaponStat
 * in the frame's globals, which holds health, mana and shield. UpdateWaitForMoveStart has to hand
 * over with ElapsedTime at zero, because UpdateMoveCharacter reads that same field as travel time.
 * Results leave as events, signals, quest data and skill hub calls.
 */
#include "sim/heroes/character_model_ops.h"

#include "data/tables/record_enums.h"
#include "platform/sim_framework/physics2d/physics_body2d.h"
#include "platform/sim_framework/physics2d/transform2d.h"
#include "sim/enemies/enemy_model.h"
#include "sim/heroes/player_stats.h"
#include "sim/heroes/skill_hub_link.h"
#include "sim/heroes/weapon_skill_lookup.h"
#include "sim/projectiles/projectile_base.h"
#include "sim/state/asset_getter.h"
#include "sim/state/battle_frame.h"
#include "platform/sim_framework/physics2d/physics2d.h"
#include "sim/state/battle_rules.h"
#include "sim/state/events.h"
#include "sim/state/signals.h"
#include "sim/state/tools.h"
#include "sim/statuses/status_ops.h"

namespace bc::sim {
namespace {

PlayerWeaponStat& OwnStats(BattleFrame& f, const CharacterModel& model) {
  return f.Globals().PlayerWeaponStats[model.MPlayerRef.Slot()];
}

FPVector2 PositionOf(BattleFrame& f, EntityRef e) {
  const auto* t = f.TryGet<fw::Transform2D>(e);
  return t != nullptr ? t->Position : FPVector2::Zero();
}

// The weapon's speed factor at normalised time t, and its scale.
void MoveCurveAt(BattleFrame& f, std::int32_t weaponId, FP t, FP& factor, FP& speed) {
  // The cast gives null both for a missing asset and for one without a curve, so either case falls
  // back to a factor and scale of 1.
  const auto* curve = dynamic_cast<const IHeroMoveCurve*>(AssetGetter::GetWeaponData(f, weaponId));
  if (curve == nullptr) {
    factor = FP::_1;
    speed = FP::_1;
    return;
  }
  factor = curve->EvaluateMoveCurve(t);
  speed = Tools::ConvertToFP(curve->MoveCurveSpeed());
}

bool EvadeDraw(BattleFrame& f, FP evadeRate, EntityRef characterRef) {
  // One number is drawn per call, even at a rate of 0, so skipping the draw would shift the later
  // results of the frame's generator. A draw equal to the rate evades: at 0.2, a draw of 0.2
  // evades and 0.21 does not.
  const FP r = f.RNG.NextInclusive();
  if (r > evadeRate) return false;
  f.RaiseEvent(EventCharacterEvadeAttack{characterRef});
  return true;
}

void Die(BattleFrame& f, CharacterModel& model) {
  auto& g = f.Globals();
  const PlayerRef own = model.MPlayerRef;
  const PlayerRef other = f.GetOtherPlayerRef(own);
  // The own flag is set first, and quest credit is given only while the other player still stands.
  // The first death therefore credits both players with the stage turn, and a second one finds the
  // other flag set and adds nothing.
  g.PlayData[own.Slot()].IsDead = true;
  if (!g.PlayData[other.Slot()].IsDead) {
    const FP waves = FP::FromInt(g.StageTurn);
    f.AddQuestData(own, waves, data::EQuestType::WaveClearWithAlly);
    f.AddQuestData(other, waves, data::EQuestType::WaveClearWithAlly);
  }
  model.MCharacterState = ECharacterState::Death;
  if (auto* body = f.TryGet<fw::PhysicsBody2D>(model.MEntityRef)) body->Velocity = FPVector2::Zero();
  f.RaiseEvent(EventCharacterMove{model.MEntityRef, false});
  f.RaiseEvent(EventCharacterDeath{own, model.MEntityRef});
  f.RaiseEvent(EventGameResult{f.CreateGameResult(own, GameResultType::Lose)});
  f.MoveSection(EGameTurnSection::EndTurnSection);
}

void Heal(BattleFrame& f, CharacterModel& model, FP h) {
  if (model.MCharacterState == ECharacterState::Death) return;
  // Tiny heals count as one whole point: 0.3 becomes 1, while 0 stays 0.
  if (h > FP::_0 && h <= FP::_1) h = FP::_1;
  if (h > FP::_0) f.AddQuestData(model.MPlayerRef, h, data::EQuestType::HealAmount);
  auto& w = OwnStats(f, model);
  const FP max = PlayerStats::GetTotalStat(f, model.MPlayerRef, ETotalStat::MaxHealth);
  // Only the health is capped; the quest data and the event carry the uncapped amount. With 95 of
  // 100 health, a heal of 20 ends at 100 but reports 20.
  w.CurHealth = w.CurHealth + h < max ? w.CurHealth + h : max;
  f.RaiseEvent(EventCharacterHeal{model.MEntityRef, h});
}

std::vector<EntityRef> SectorOn(BattleFrame& f, CharacterModel& model, MaskType layer) {
  const PlayerRef own = model.MPlayerRef;
  const auto& w = OwnStats(f, model);
  // The fan grows with the length of the move beyond MinDistance. With a base of 2, an AttackRange
  // stat of 0.5, CurDistance 6 and MinDistance 2, the range is 2 + 0.5 * 4 = 4.
  const FP range = w.BaseAttackRange + PlayerStats::GetTotalStat(f, own, ETotalStat::AttackRange) * (model.CurDistance - w.MinDistance);
  const FP angle = PlayerStats::GetTotalStat(f, own, ETotalStat::AttackAngle);
  return Tools::GetCirculerSectorEntityList(f, PositionOf(f, model.MEntityRef), model.NextPos - model.StartPos, range, angle, layer);
}

}  // namespace

void CharacterModelOps::UpdateCharacterInput(fw::Frame& frame, CharacterModel& model) {
  auto& f = BattleFrame::Of(frame);
  const auto& g = f.Globals();
  if (g.TurnSection != EGameTurnSection::ControlSection) return;
  if (model.MPlayerRef != g.Players[g.PlayerTurn]) return;
  const int slot = model.MPlayerRef.Slot();
  // Unconfirmed input is used only on predicted frames; otherwise the last drag points stay in
  // place.
  if (!f.IsInputConfirmed(slot) && !f.IsPredicted()) return;
  const Input& input = f.GetPlayerInput(model.MPlayerRef);
  model.DragCurrentPos = input.VecDragCurrentPoint;
  model.DragStartPos = input.VecDragStartPoint;
}

bool CharacterModelOps::UpdateWaitForMoveStart(fw::Frame& frame, CharacterModel& model) {
  auto& f = BattleFrame::Of(frame);
  model.ElapsedTime += f.DeltaTime;
  // The wait has to be exceeded, not just reached, so a tick that lands exactly on MoveAnimTime
  // still waits.
  if (model.ElapsedTime <= model.MoveAnimTime) return false;
  model.ElapsedTime = FP::_0;
  model.MCharacterState = ECharacterState::Move;
  // TakeDamage ignores a hero whose IsWaitingTurn is set, so this line is what makes the
  // travelling hero hittable.
  model.IsWaitingTurn = false;
  // Assumes an untouched move; TakeDamage clears the flag once a hit gets past the shield and
  // evade checks.
  model.IsNonHit = true;
  f.RaiseEvent(EventEnemyAttackAnim{true});
  CheckCharacterMoveManaGet(f, model);
  CheckCloseEnemyAndProjectile(f, model);
  SkillHubLink::Current().UpdateAll_MoveSectionInit(f, f.GetCurrentPlayerRef());
  return true;
}

void CharacterModelOps::CheckCharacterMoveManaGet(fw::Frame& frame, CharacterModel& model) {
  auto& f = BattleFrame::Of(frame);
  const PlayerRef own = model.MPlayerRef;
  if (!(OwnStats(f, model).CurMana < PlayerStats::GetTotalStat(f, own, ETotalStat::MaxMana))) return;
  // The gain is rounded to whole mana: a distance of 4.3 at 1.5 mana per unit gives 6.45, stored
  // as 6.
  const FP gain = FP::FromInt((model.CurDistance * PlayerStats::GetTotalStat(f, own, ETotalStat::MoveMana)).RoundToInt());
  PlayerStats::AddPlayerWeaponStat(f, f.GetCurrentPlayerRef(), gain, EStat::CurMana);
  f.Globals().CurPlayerMoveMana = gain;
}

void CharacterModelOps::CheckCloseEnemyAndProjectile(fw::Frame& frame, CharacterModel& model) {
  auto& f = BattleFrame::Of(frame);
  // The circle is centred on the hero whose turn it is, not on the model passed in, and the same
  // centre and radius serve enemies and projectiles.
  const FPVector2 centre = PositionOf(f, f.GetCurrentCharacterEntity());
  for (const auto& hit : fw::Physics2D::OverlapCircle(f, centre, FP(10), Tools::GetMask(MaskType::Enemy))) {
    if (auto* enemy = f.TryGet<EnemyModel>(hit.Entity)) enemy->IsCloseToCharacter = true;
  }
  ProjectileHooks::MarkCloseToCharacter(f, centre, FP(10));
  (void)model;
}

bool CharacterModelOps::UpdateMoveCharacter(fw::Frame& frame, CharacterModel& model) {
  auto& f = BattleFrame::Of(frame);
  auto& g = f.Globals();
  auto& ms = f.Section<MoveSectionComponent>();
  const PlayerRef own = model.MPlayerRef;
  const auto& w = OwnStats(f, model);
  if (ms.CurrentMoveLength < ms.TotalMoveLength) {
    // A zero MoveTime would divide by zero, so the curve is then read at its start. Otherwise 0.5
    // s into a 2 s move gives t = 0.25.
    const FP t = ms.MoveTime == FP::_0 ? FP::_0 : model.ElapsedTime / ms.MoveTime;
    FP c;
    FP curveSpeed;
    MoveCurveAt(f, w.WeaponId, t, c, curveSpeed);
    // A negative curve value is held at 0 before scaling; a value of 0.5 with a scale of 2
    // publishes a CurCurveT of 1.
    if (c < FP::_0) c = FP::_0;
    g.CurCurveT = curveSpeed * c;
    const FP d = f.MoveDeltaTime();
    FP step = f.GetCurPlayerWeaponStat().MoveSpeed * d;
    // The last step is cut so the hero stops exactly at the aimed length: at 9.8 of 10, a step of
    // 0.5 becomes 0.2. The end branch below then runs on the next call.
    if (ms.CurrentMoveLength + step > ms.TotalMoveLength) step = ms.TotalMoveLength - ms.CurrentMoveLength;
    if (auto* transform = f.TryGet<fw::Transform2D>(model.MEntityRef)) transform->Position += ms.MoveDir * step;
    ms.CurrentMoveLength += step;
    model.ElapsedTime += f.DeltaTime;
    model.Tmp_MoveTime += f.DeltaTime;
    // 1 / MoveSpeed is the time one unit takes at the stat's speed, so at speed 5 the skills and
    // the quest get a pulse every 0.2 s. It counts DeltaTime rather than the distance covered, and
    // the speed test keeps a zero out of the division.
    if (w.MoveSpeed > FP::_0 && model.Tmp_MoveTime >= FP::_1 / w.MoveSpeed) {
      model.Tmp_MoveTime = FP::_0;
      SkillHubLink::Current().UpdateAll_CharacterMove(f, own);
      f.AddQuestData(own, FP::_1, data::EQuestType::MoveMeter);
    }
    // The global flag is latched into the model and timed for half a second. Both flags must be
    // cleared together, since a global one left set would start the slow phase again on the next
    // tick.
    if (g.IsSlowMode) model.IsSlowMode = true;
    if (model.IsSlowMode) {
      model.Tmp_SlowTime += f.DeltaTime;
      if (model.Tmp_SlowTime >= FP::_0_50) {
        model.Tmp_SlowTime = FP::_0;
        model.IsSlowMode = false;
        g.IsSlowMode = false;
      }
    }
    return false;
  }
  // Listeners run before the timers are reset and before this function leaves the Move state.
  f.Signal<ISignalOnCharacterMoveEnd>([&f](ISignalOnCharacterMoveEnd& s) { s.OnCharacterMoveEnd(f); });
  f.RaiseEvent(EventEnemyAttackAnim{false});
  model.ElapsedTime = FP::_0;
  model.Tmp_MoveTime = FP::_0;
  model.Tmp_SlowTime = FP::_0;
  model.IsSlowMode = false;
  g.IsSlowMode = false;
  model.MCharacterState = model.IsSkillState ? ECharacterState::SkillAttack : ECharacterState::Attack;
  return true;
}

std::vector<EntityRef> CharacterModelOps::CheckCharacter(fw::Frame& f, CharacterModel& model) {
  return SectorOn(BattleFrame::Of(f), model, MaskType::Character);
}

std::vector<EntityRef> CharacterModelOps::CheckProjectile(fw::Frame& f, CharacterModel& model) {
  return SectorOn(BattleFrame::Of(f), model, MaskType::BreakableProjectile);
}

void CharacterModelOps::TakeDamage(fw::Frame& frame, CharacterModel& model, FP damage, EntityRef characterRef, EntityRef attackRef,
                                   bool isConfirmedDamage) {
  auto& f = BattleFrame::Of(frame);
  if (model.MCharacterState == ECharacterState::Death || model.IsWaitingTurn) return;
  auto& w = OwnStats(f, model);
  // This and the check for death or waiting also stop confirmed damage, which skips only the
  // shield and evade steps below.
  if (model.MCharacterState == ECharacterState::SkillAttack && WeaponSkillIgnoresDamage(w.WeaponId)) return;
  if (!isConfirmedDamage) {
    // One shield charge absorbs the whole hit, whatever its size. Because it is tested first, a
    // blocked hit makes no evade draw.
    if (w.ShieldCount > FP::_0) {
      AddShield(f, model, FP::Minus_1);
      f.RaiseEvent(EventCharacterBlockAttack{characterRef});
      SkillHubLink::Current().Update_BlockAttack(f, model.MPlayerRef);
      return;
    }
    // The attacker's kind picks the evade rate. If it no longer exists, or is neither an enemy nor
    // a known projectile, nothing is drawn and the hit lands.
    if (f.Exists(attackRef) && f.Has<EnemyModel>(attackRef)) {
      if (EvadeDraw(f, w.EnemyEvadeRate, characterRef)) return;
    } else if (f.Exists(attackRef) && BattleRules::Current().ProjectileIdx(f, attackRef).has_value()) {
      if (EvadeDraw(f, w.ProjectileEvadeRate, characterRef)) return;
    }
  }
  model.IsNonHit = false;
  f.RaiseEvent(EventCharacterTakeDamage{damage, false, characterRef});
  w.CurHealth -= damage;
  // Reaching exactly 0 is fatal: 10 health minus 10 damage goes on to Die.
  if (w.CurHealth > FP::_0) {
    f.RaiseEvent(EventCharacterHit{characterRef});
    return;
  }
  Die(f, model);
}

void CharacterModelOps::AddShield(fw::Frame& frame, CharacterModel& model, FP shieldCount) {
  auto& f = BattleFrame::Of(frame);
  auto& w = OwnStats(f, model);
  w.ShieldCount += shieldCount;
  // Charges stop at 5, so 4 + 3 leaves 5. The event is raised after the cap and reports the stored
  // count, also when TakeDamage spends a charge through here.
  if (w.ShieldCount > FP(5)) w.ShieldCount = FP(5);
  f.RaiseEvent(EventShieldActivate{model.MEntityRef, w.ShieldCount > FP::_0, w.ShieldCount.AsInt()});
}

void CharacterModelOps::Heal_Rate(fw::Frame& frame, CharacterModel& model, FP healRate) {
  auto& f = BattleFrame::Of(frame);
  // The rate is a share of the total maximum, not of the health lost: 0.2 of 150 heals 30.
  Heal(f, model, PlayerStats::GetTotalStat(f, model.MPlayerRef, ETotalStat::MaxHealth) * healRate);
}

void CharacterModelOps::Heal_Value(fw::Frame& frame, CharacterModel& model, FP healValue) { Heal(BattleFrame::Of(frame), model, healValue); }

void CharacterModelOps::CheckCharacterDeath(fw::Frame& f, CharacterModel& model) { model.ElapsedTime += f.DeltaTime; }

void CharacterModelOps::AddCharacterStatus(fw::Frame& f, CharacterModel& model, FP id, FP turn, FP value, EntityRef shooter) {
  StatusOps::AddCharacterStatus(f, model.MEntityRef, id, turn, value, shooter);
}

}  // namespace bc::sim
