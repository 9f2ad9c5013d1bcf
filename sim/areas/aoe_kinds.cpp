/*
 * Gives the area kinds their effects: a circle query around the area finds living heroes or
 * enemies, and heals, statuses or damage are applied to them. For the kinds driven by turns, the
 * turn start counts Turn down and then acts, and the turn end destroys an area that has used up
 * its turns. The strike field instead acts and counts in OnActivate. Radius and strength come from
 * the area's own component.
 */
#include "sim/areas/aoe_kinds.h"

#include <memory>
#include <vector>

#include "platform/sim_framework/physics2d/physics2d.h"
#include "platform/sim_framework/physics2d/transform2d.h"
#include "sim/enemies/enemy_model.h"
#include "sim/enemies/enemy_model_ops.h"
#include "sim/heroes/character_model_ops.h"
#include "sim/state/battle_frame.h"
#include "sim/state/tools.h"
#include "sim/statuses/status_ops.h"

namespace bc::sim {
namespace {

FPVector2 PositionOf(fw::Frame& f, EntityRef e) {
  const auto* t = f.TryGet<fw::Transform2D>(e);
  // An area without a transform is treated as lying at the origin.
  return t != nullptr ? t->Position : FPVector2::Zero();
}

// The living heroes / enemies overlapping the circle around the area, in
// the order the query gives them.
std::vector<CharacterModel*> HeroesIn(fw::Frame& f, EntityRef area, FP radius) {
  // These pointers lead into the frame's components, so they are for use right away, not for
  // keeping across changes to the heroes' components.
  std::vector<CharacterModel*> out;
  for (const auto& hit : fw::Physics2D::OverlapCircle(f, PositionOf(f, area), radius, Tools::GetMask(MaskType::Character))) {
    auto* hero = f.TryGet<CharacterModel>(hit.Entity);
    if (hero != nullptr && hero->MCharacterState != ECharacterState::Death) out.push_back(hero);
  }
  return out;
}

// Returns refs, unlike HeroesIn, since the status call takes an entity.
std::vector<EntityRef> EnemiesIn(fw::Frame& f, EntityRef area, FP radius) {
  std::vector<EntityRef> out;
  for (const auto& hit : fw::Physics2D::OverlapCircle(f, PositionOf(f, area), radius, Tools::GetMask(MaskType::Enemy))) {
    const auto* enemy = f.TryGet<EnemyModel>(hit.Entity);
    if (enemy != nullptr && enemy->MEnemyState != EEnemyState::Death) out.push_back(hit.Entity);
  }
  return out;
}

// Turn -= 1 while turns are left; the effect still runs on the turn whose
// countdown reached 0.
void CountDown(AOEModel& m) {
  if (m.Turn > FP::_0) m.Turn = m.Turn - FP::_1;
}

// Gone at the end of the turn after its last action.
void Expire(fw::Frame& f, EntityRef e) {
  const auto* m = f.TryGet<AOEModel>(e);
  // With Turn 2 the first turn start leaves 1 and the area stays; the second leaves 0, the effect
  // runs a last time and the area goes. The entity destroyed is the one stored in the model, so
  // MEntityRef has to be set by then.
  if (m != nullptr && m->Turn < FP::_1) f.Destroy(m->MEntityRef);
}

void HealInside(fw::Frame& f, EntityRef area, FP radius, FP rate) {
  for (auto* hero : HeroesIn(f, area, radius)) CharacterModelOps::Heal_Rate(f, *hero, rate);
}

}  // namespace

void AOE_000001::UpdateTurnStart(fw::Frame& f, EntityRef e) const {
  auto* m = f.TryGet<AOEModel>(e);
  if (m == nullptr) return;
  CountDown(*m);
  // Copied after the countdown, so the calls below, which get the whole frame, cannot change the
  // values halfway through the effect.
  const AOEModel area = *m;
  // The radius here is Scale, which SetDefaultSetting does not fill from the table, so it has to
  // be set separately; the other kinds use ValueA.
  HealInside(f, e, area.Scale, area.ValueB);
  if (area.ValueD > FP::_0) {
    for (const EntityRef enemy : EnemiesIn(f, e, area.Scale)) StatusOps::AddEnemyStatus(f, enemy, area.ValueC, FP::_1, area.ValueD);
  }
}

void AOE_000001::UpdateTurnEnd(fw::Frame& f, EntityRef e) const { Expire(f, e); }

void AOE_000002::UpdateTurnStart(fw::Frame& f, EntityRef e) const {
  auto* m = f.TryGet<AOEModel>(e);
  if (m == nullptr) return;
  CountDown(*m);
  const AOEModel area = *m;
  // The status is credited to the owning player's character, looked up once for the heroes inside.
  const EntityRef shooter = BattleFrame::Of(f).GetCharacterEntity(area.Owner);
  for (auto* hero : HeroesIn(f, e, area.ValueA)) {
    StatusOps::AddCharacterStatus(f, hero->MEntityRef, area.ValueC, FP::_1, area.ValueB, shooter);
  }
}

void AOE_000002::UpdateTurnEnd(fw::Frame& f, EntityRef e) const { Expire(f, e); }

void AOE_000003::UpdateTurnStart(fw::Frame& f, EntityRef e) const {
  auto* m = f.TryGet<AOEModel>(e);
  if (m == nullptr) return;
  CountDown(*m);
  const AOEModel area = *m;
  HealInside(f, e, area.ValueA, area.ValueB);
}

void AOE_000003::UpdateTurnEnd(fw::Frame& f, EntityRef e) const { Expire(f, e); }

void AOE_000005::OnAdded(fw::Frame&, EntityRef) const {}

void AOE_000005::OnActivate(fw::Frame& f, EntityRef e) const {
  if (!f.Has<AOEModel>(e)) return;
  const AOEModel area = f.Get<AOEModel>(e);
  for (auto* hero : HeroesIn(f, e, area.ValueA)) {
    // Looked up again for each hero, because TakeDamage gets the whole frame and the spawner may
    // not outlast a hit. Without the spawner there is no Attack to scale, so no damage is dealt.
    const auto* enemy = f.TryGet<EnemyModel>(area.MSpawnerEntityRef);
    if (enemy == nullptr) continue;
    // ValueB 1.5 and an Attack of 40 give 60.
    const FP damage = area.ValueB * EnemyModelOps::GetTotalEnemyStat(f, *enemy, ETotalStat::Attack);
    CharacterModelOps::TakeDamage(f, *hero, damage, hero->MEntityRef, area.MSpawnerEntityRef, false);
  }
  // Fetched again after the hits. A turn is spent even if no hero was inside, and unlike CountDown
  // there is no floor at 0.
  if (auto* m = f.TryGet<AOEModel>(e)) m->Turn = m->Turn - FP::_1;
}

// Content names a kind by these strings, so a new kind needs a line here before its asset can be
// built.
void RegisterAreaAssetTypes(fw::AssetStore& store) {
  store.RegisterType<AOE_000001>("AOE_000001");
  store.RegisterType<AOE_000002>("AOE_000002");
  store.RegisterType<AOE_000003>("AOE_000003");
  store.RegisterType<AOE_000004>("AOE_000004");
  store.RegisterType<AOE_000005>("AOE_000005");
}

}  // namespace bc::sim
