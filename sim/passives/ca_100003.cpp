/*
 * Turns enemies hit into charge and spends the charge on a volley of fire balls or meteors. Hits
 * and the active skill add to Tmp_CondValue and move the entry to OnStart, which either goes back
 * to idle or opens the volley. OnRunning then fires one shot per full ConditionValue, spaced in
 * time, with ActiveValue as the index of the next shot. After a closing wait, OnEnd clears the
 * charge.
 */
#include "data/tables/table_loader.h"
#include "platform/sim_framework/fp/fp_math.h"
#include "sim/heroes/player_stats.h"
#include "sim/passives/passive_kinds.h"
#include "sim/passives/passive_support.h"
#include "sim/projectiles/projectile_comp.h"
#include "sim/skills/event_system_container.h"
#include "sim/state/asset_getter.h"
#include "sim/state/battle_frame.h"
#include "sim/state/events.h"
#include "sim/weapons/weapon_turn.h"

namespace bc::sim {
namespace {

constexpr std::int32_t kFireBall = 4;
constexpr std::int32_t kFireMeteor = 7;
constexpr std::int32_t kFireBallEffect = 13;
constexpr std::int32_t kFireMeteorEffect = 18;
// ActiveValue once every shot of the volley is out.
const FP kVolleyDone = FP::Minus_1;

// Draws from the frame's generator, so each call moves its sequence on; adding, dropping or
// reordering draws changes the later results.
FP DrawSign(fw::Frame& f) { return f.RNG.NextInclusive(0, 1) == 0 ? FP::Minus_1 : FP::_1; }

// One orb: a ball flung at a random spot around the hero (or along its
// move), or a meteor that falls on a random spot further out.
void FireShot(fw::Frame& f, const PlayerSkillData& e, const data::ProjectileTable& row) {
  const bool meteor = row.Id == kFireMeteor;
  const auto* prototype = AssetGetter::GetProjectileEntityPrototype(f, row.Id);
  if (prototype == nullptr) return;
  auto& b = BattleFrame::Of(f);
  EventSystemContainer::UpdateAll_PassiveSkill(f, e.MPlayerRef);
  const EntityRef hero = b.GetCurrentCharacterEntity();
  const FPVector2 p = WeaponTargets::PositionOf(f, hero);
  const FP sx = DrawSign(f);
  const FP sy = DrawSign(f);
  // The ranges apply to each axis before the sign: a meteor lands 2 to 7 units away on both x and
  // y, a ball's offset is 0 to 1.
  const FP lo = meteor ? FP(2) : FP::_0;
  const FP hi = meteor ? FP(7) : FP::_1;
  const FP nx = f.RNG.NextInclusive(lo, hi);
  const FP ny = f.RNG.NextInclusive(lo, hi);
  FPVector2 v(sx * nx, sy * ny);
  FPVector2 departure = p;
  FPVector2 destination;
  if (meteor) {
    const FPVector2 landing = p + v;
    // The meteor starts at a fixed offset from its landing point, so all meteors fall along the
    // same slant.
    departure = landing + FPVector2(FP(5), FP(10));
    destination = landing;
  } else {
    // Replaces the random offset with the direction of the hero's move. The draws above have been
    // made by then, so both modes use up the same number of them.
    if (e.ValueF == FP::_1) {
      if (const auto* cm = f.TryGet<CharacterModel>(hero)) v = (cm->NextPos - cm->StartPos).Normalized();
    }
    destination = p + v;
  }
  ProjectileInfo info = ProjectileFrame::GetProjectileInfo(f, row, EUnitType::Character, hero, departure, destination, EntityRef::None(), false);
  const FP draw = f.RNG.NextInclusive();
  info.IsCritical = meteor ? draw <= e.ValueE : draw < e.ValueE;
  // The projectile info arrives with a damage value that serves as a factor here: attack 100,
  // ValueA 0.5 and factor 2 give 100.
  info.Damage = (PlayerStats::GetTotalStat(f, e.MPlayerRef, ETotalStat::Attack) * e.ValueA) * info.Damage;
  info.SplashArea = e.ValueB;
  ProjectileFrame::SpawnProjectile(f, *prototype, info);
  f.RaiseEvent(EventPlayEffect{.ClipName = meteor ? kFireMeteorEffect : kFireBallEffect});
}

// The shot of the entry's projectile row; rows other than the ball and the
// meteor fire nothing.
void Shoot(fw::Frame& f, const PlayerSkillData& e) {
  const std::int32_t id = e.ValueC.AsInt();
  if (id != kFireBall && id != kFireMeteor) return;
  const auto row = data::TableLoader::GetTable<data::ProjectileTable>(id);
  if (row != nullptr) FireShot(f, e, *row);
}

}  // namespace

// Integer division drops the rest: a charge of 7 with a condition of 3 gives 2 shots.
int CA_100003::ShotCount(const PlayerSkillData& e) {
  // A condition below 1 would divide by zero (or pay shots for no charge),
  // so it fires nothing.
  const std::int32_t condition = e.ConditionValue.AsInt();
  const std::int32_t charge = e.Tmp_CondValue.AsInt();
  if (condition < 1 || charge < 1) return 0;
  return charge / condition;
}

void CA_100003::UpdateEnemyHit(fw::Frame&, PlayerSkillData& e, const std::vector<EntityRef>& hitEnemyList) const {
  e.Tmp_CondValue += FP::FromInt(static_cast<std::int64_t>(hitEnemyList.size()));
  // Set even when too little charge has gathered; OnStart makes that check and returns the entry
  // to idle with its charge kept.
  e.MState = ESkillDataState::OnStart;
}

void CA_100003::UpdateActiveSkill(fw::Frame&, PlayerSkillData& e) const {
  if (!(e.ValueD > FP::_0)) return;
  const int times = PassiveSupport::Repeats(e.ValueD);
  // Adds a full condition each time, so every repeat pays for one more shot on top of the charge
  // from hits.
  for (int k = 0; k < times; ++k) e.Tmp_CondValue += e.ConditionValue;
  e.MState = ESkillDataState::OnStart;
}

void CA_100003::OnStart(fw::Frame& f, PlayerSkillData& e) const {
  if (e.Tmp_CondValue < e.ConditionValue) {
    e.MState = ESkillDataState::OnIdle;
    return;
  }
  PassiveSupport::Toast(f, e);
  f.RaiseEvent(EventAbilityShowCamera{.IsActive = true});
  e.MState = ESkillDataState::OnRunning;
  PassiveSupport::Note(f, e, "orbs started");
}

void CA_100003::OnRunning(fw::Frame& f, PlayerSkillData& e) const {
  e.ElapsedTime += f.DeltaTime;
  const int n = ShotCount(e);
  for (int k = 0; k < n; ++k) {
    // With ValueG 0.5, the shots wait for the elapsed time to pass 0, 0.5 and 1. ActiveValue grows
    // inside the loop, so one long tick can fire several shots that are due.
    if (FP(k) == e.ActiveValue && e.ElapsedTime > e.ValueG * e.ActiveValue) {
      Shoot(f, e);
      e.ActiveValue += FP::_1;
    }
  }
  // With no shots to fire, n is 0 and matches the starting ActiveValue, so the volley goes
  // straight to its closing wait.
  if (e.ActiveValue == FP(n)) {
    e.ActiveValue = kVolleyDone;
    e.ElapsedTime = FP::_0;
  }
  // The marker is negative and equals no shot index, so nothing fires during the wait. ActiveValue
  // must return to 0 here, or the next volley would never find its first shot.
  if (e.ActiveValue == kVolleyDone && e.ElapsedTime > e.TotalTime) {
    e.ActiveValue = FP::_0;
    e.MState = ESkillDataState::OnEnd;
  }
}

void CA_100003::OnEnd(fw::Frame& f, PlayerSkillData& e) const {
  f.RaiseEvent(EventAbilityShowCamera{.IsActive = false});
  // Charge that paid for no whole shot is dropped.
  e.Tmp_CondValue = FP::_0;
  e.MState = ESkillDataState::OnIdle;
  PassiveSupport::Note(f, e, "orbs ended");
}

}  // namespace bc::sim
