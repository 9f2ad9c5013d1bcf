/*
 * Holds the behaviour of two minion kinds, with all state kept in the entity's MinionModel and
 * Transform2D. Creation fills the model from its table row; each move section then picks a target,
 * steps towards it and counts itself at its end. The last count sets the Death state, on which the
 * death timer elsewhere depends. The second kind inherits all of this and adds a blast in OnDied.
 */
#include "sim/minions/minion_kinds.h"

#include <memory>

#include "platform/sim_framework/physics2d/physics2d.h"
#include "platform/sim_framework/physics2d/transform2d.h"
#include "sim/enemies/enemy_model.h"
#include "sim/enemies/enemy_model_ops.h"
#include "sim/minions/minion_model.h"
#include "sim/state/battle_frame.h"
#include "sim/state/events.h"
#include "sim/state/tools.h"

namespace bc::sim {
namespace {

// Within this distance of its wander point a minion stands still.
constexpr FP kArrivedDistance = FP::FromRaw(6554);  // 0.1
constexpr std::int32_t kWanderEffectClip = 11;
constexpr std::int32_t kBlastEffectClip = 12;

bool IsDead(const MinionModel& m) { return m.MState == EMinionState::Death; }

}  // namespace

// The model and its Id must be in place before this runs, since the Id selects the row. Without a
// row the model keeps the values it has.
bool MN_000001::OnCreate(fw::Frame& f, EntityRef e) const {
  auto* m = f.TryGet<MinionModel>(e);
  if (m == nullptr) return true;
  const auto row = m->GetTable();
  if (row == nullptr) return true;
  m->CurHealth = Tools::ConvertToFP(row->Hp);
  m->MoveSpeed = Tools::ConvertToFP(row->MoveSpeed);
  m->IsTargeting = row->IsTargeting;
  m->CurrentTurn = FP::_0;
  m->DestroyAnimTime = Tools::ConvertToFP(row->DieAnimTime);
  m->ElapsedTime = FP::_0;
  m->ValueA = Tools::ConvertToFP(row->ValueA);
  m->ValueB = Tools::ConvertToFP(row->ValueB);
  m->ValueC = Tools::ConvertToFP(row->ValueC);
  return true;
}

bool MN_000001::OnInit_MoveSection(fw::Frame& f, EntityRef e) const {
  auto* m = f.TryGet<MinionModel>(e);
  const auto* t = f.TryGet<fw::Transform2D>(e);
  if (m == nullptr || t == nullptr || IsDead(*m)) return true;
  const auto row = m->GetTable();
  if (row == nullptr) return true;
  const FPVector2 offset = Tools::GetRandomPointOnCircle(f, Tools::ConvertToFP(row->MinDistance), Tools::ConvertToFP(row->MaxDistance));
  // The target is fixed once per move section, relative to where the minion stands at that moment;
  // the update only reads it.
  m->MoveNextPoint = t->Position + offset;
  f.RaiseEvent(EventMinionMove{.EnemyRef = e});
  f.RaiseEvent(EventPlayEffect{.ClipName = kWanderEffectClip});
  return true;
}

bool MN_000001::OnUpdate_MoveSection(fw::Frame& frame, EntityRef e) const {
  auto& f = BattleFrame::Of(frame);
  const auto* m = f.TryGet<MinionModel>(e);
  auto* t = f.TryGet<fw::Transform2D>(e);
  if (m == nullptr || t == nullptr || IsDead(*m)) return true;
  // The steps below shrink with the distance and don't land exactly on the point, so arrival needs
  // this tolerance.
  if (FPVector2::Distance(t->Position, m->MoveNextPoint) < kArrivedDistance) {
    f.RaiseEvent(EventMinionIdle{.EnemyRef = e});
    return true;
  }
  // The same share of the remaining way every tick: it slows as it nears.
  const FP dt = f.MoveDeltaTime();
  // With dt 0.25 and 8 units to go, one tick covers 2 and the next 1.5. A dt below 1 can't
  // overshoot the point.
  const FPVector2 way = m->MoveNextPoint - t->Position;
  t->Position = t->Position + FPVector2(way.X * dt, way.Y * dt);
  f.RaiseEvent(EventMinionMove{.EnemyRef = e});
  return true;
}

bool MN_000001::OnEnd_MoveSection(fw::Frame& f, EntityRef e) const {
  auto* m = f.TryGet<MinionModel>(e);
  if (m == nullptr) return true;
  m->CurrentTurn += FP::_1;
  // With ValueA 3, the first two section ends count to 1 and 2 and leave the minion idle; the
  // third reaches 3 and it dies. A ValueA of 1 or less means death at the first end.
  if (m->CurrentTurn < m->ValueA) {
    if (!IsDead(*m)) f.RaiseEvent(EventMinionIdle{.EnemyRef = e});
    return true;
  }
  f.RaiseEvent(EventMinionDeath{.EnemyRef = e});
  // The entity stays in the frame after this, so that its death can play; MinionSystem destroys it
  // later.
  m->MState = EMinionState::Death;
  return true;
}

bool MN_000002::OnDied(fw::Frame& frame, EntityRef e) const {
  auto& f = BattleFrame::Of(frame);
  const auto* model = f.TryGet<MinionModel>(e);
  if (model == nullptr) return true;
  // Works from a copy, so the radius, factor and owner stay fixed whatever TakeDamage changes in
  // the frame during the loop.
  const MinionModel m = *model;
  const auto* t = f.TryGet<fw::Transform2D>(e);
  const FPVector2 centre = t != nullptr ? t->Position : FPVector2::Zero();
  for (const auto& hit : fw::Physics2D::OverlapCircle(f, centre, m.ValueC, Tools::GetMask(MaskType::Enemy))) {
    const auto* enemy = f.TryGet<EnemyModel>(hit.Entity);
    if (enemy == nullptr || enemy->MEnemyState == EEnemyState::Death) continue;
    // A roll of its own for every enemy, of the player whose turn it is;
    // the owner gets the credit.
    const DamageInfo roll = f.GetCurPlayerDamageInfo(false);
    // Only the critical flag and the scaled damage are taken from the roll; other members keep
    // their defaults. A ValueB of 0.5 turns a roll of 200 into 100.
    DamageInfo blast;
    blast.IsCritical = roll.IsCritical;
    blast.DamageValue = m.ValueB * roll.DamageValue;
    EnemyModelOps::TakeDamage(f, hit.Entity, blast, m.MPlayerRef, e);
  }
  f.RaiseEvent(EventPlayEffect{.ClipName = kBlastEffectClip});
  return true;
}

void RegisterMinionAssetTypes(fw::AssetStore& store) {
  store.RegisterType<MN_000001>("MN_000001");
  store.RegisterType<MN_000002>("MN_000002");
}

}  // namespace bc::sim
