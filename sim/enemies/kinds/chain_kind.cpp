/*
 * Drives a chain whose head owns the other segments: Entities lists them from the head outwards
 * and OtherEntity names the tail, which is kept last. Init builds the first body and the tail,
 * Move sends the head after a hero with the segments trailing behind, and UpdateTurnEnd drops
 * vanished segments, grows the chain and closes gaps. List order is chain order, so code that adds
 * a segment must preserve it.
 */
#include <vector>

#include "platform/sim_framework/physics2d/transform2d.h"
#include "sim/enemies/enemy_frame.h"
#include "sim/enemies/enemy_model.h"
#include "sim/enemies/kinds/enemy_kinds.h"
#include "sim/enemies/kinds/kind_values.h"
#include "sim/state/asset_getter.h"
#include "sim/state/battle_frame.h"
#include "sim/state/tools.h"

namespace bc::sim {
namespace {

using kinds::EnemyValues;
using kinds::KindFrame;

// The head's Order doubles as a countdown: the first body lowers it to 9999 and takes that value,
// the next takes 9998, while the tail stays at 0.
constexpr std::int32_t kHeadOrder = 10000;
const FPVector2 kTailOffset(FP::_1, FP::_0);

FPVector2 PositionOr(fw::Frame& f, EntityRef e, FPVector2 fallback) {
  const auto* at = KindFrame::PositionOf(f, e);
  return at != nullptr ? *at : fallback;
}

void Place(fw::Frame& f, EntityRef e, FPVector2 at) {
  if (auto* t = f.TryGet<fw::Transform2D>(e)) t->Teleport(f.Number, at);
}

// A segment enemy from the template of an enemy id; its EnemyModel is the
// template's own. None when the id has no template.
EntityRef CreateSegment(fw::Frame& f, std::int32_t enemyId) {
  const auto* prototype = AssetGetter::GetEnemyPrototype(f, enemyId);
  if (prototype == nullptr) return EntityRef::None();
  const EntityRef segment = EnemyFrame::CreateEnemy(f, *prototype);
  // The spawn functions read the segment's EnemyModel with Get, so a template lacking these
  // components is given default ones.
  if (!f.Has<fw::Transform2D>(segment)) f.Add(segment, fw::Transform2D{});
  if (!f.Has<EnemyModel>(segment)) f.Add(segment, EnemyModel{});
  f.Get<EnemyModel>(segment).MEntityRef = segment;
  return segment;
}

// A body enters the chain just before the tail: it takes the place of the
// last listed segment, which moves on by a random step of length 1.
void SpawnBody(fw::Frame& f, EntityRef head) {
  const EntityRef body = CreateSegment(f, EnemyValues::Of(f.Get<EnemyModel>(head).Id).Int(EnemyValues::C));
  if (body.IsNone()) return;
  auto& m = f.Get<EnemyModel>(head);
  m.Order -= 1;
  f.Get<EnemyModel>(body).Order = m.Order;
  auto list = f.ResolveList(KindFrame::Ensure(f, m.Entities));
  // Read before the body is added. With an empty list the head itself counts as last, so the first
  // body takes the head's place and the head is moved by the random step.
  const EntityRef last = list.Count() > 0 ? list[list.Count() - 1] : head;
  list.Add(body);
  // Removing and adding the tail again puts it back at the end: [b1, tail] becomes [b1, tail, b2],
  // then [b1, b2, tail].
  if (f.Exists(m.OtherEntity) && list.Remove(m.OtherEntity)) list.Add(m.OtherEntity);
  const FPVector2 lastAt = PositionOr(f, last, FPVector2::Zero());
  const FPVector2 bodyAt = lastAt + Tools::GetRandomPointOnCircle(f, FP::_1, FP::_1);
  Place(f, body, lastAt);
  Place(f, last, bodyAt);
}

void SpawnTail(fw::Frame& f, EntityRef head) {
  const EntityRef tail = CreateSegment(f, EnemyValues::Of(f.Get<EnemyModel>(head).Id).Int(EnemyValues::D));
  if (tail.IsNone()) return;
  auto& m = f.Get<EnemyModel>(head);
  FPVector2 at = PositionOr(f, head, FPVector2::Zero()) + kTailOffset;
  f.Get<EnemyModel>(tail).Order = 0;
  m.OtherEntity = tail;
  auto list = f.ResolveList(KindFrame::Ensure(f, m.Entities));
  if (list.Count() > 0) {
    const FPVector2 lastAt = PositionOr(f, list[list.Count() - 1], at);
    if (FPVector2::Distance(at, lastAt) > FP::_1) at = lastAt + (lastAt - at).Normalized();
  }
  Place(f, tail, at);
  list.Add(tail);
}

// The first hero still in the battle, player 0 before player 1.
EntityRef ChainTarget(fw::Frame& frame) {
  auto& f = BattleFrame::Of(frame);
  auto& g = f.Globals();
  for (int slot = 0; slot < kPlayerSlots; ++slot) {
    if (!g.PlayData[slot].IsDead) return f.GetCharacterEntity(PlayerRef::FromSlot(slot));
  }
  return EntityRef::None();
}

}  // namespace

void E_000007::Init(fw::Frame& f, EntityRef enemy) const {
  f.Get<EnemyModel>(enemy).Order = kHeadOrder;
  SpawnBody(f, enemy);
  SpawnTail(f, enemy);
  const auto& m = f.Get<EnemyModel>(enemy);
  // Read after both spawns, because adding the first body moves the head. The tail and the first
  // body are then laid out from the head's final place.
  const FPVector2 head = PositionOr(f, enemy, FPVector2::Zero());
  if (f.Exists(m.OtherEntity)) Place(f, m.OtherEntity, head + kTailOffset);
  const auto segments = KindFrame::Entries(f, m.Entities);
  if (!segments.empty() && segments.front() != m.OtherEntity) Place(f, segments.front(), head);
}

void E_000007::Move(fw::Frame& f, EntityRef enemy) const {
  const EntityRef hero = ChainTarget(f);
  auto* own = f.TryGet<fw::Transform2D>(enemy);
  const auto* heroAt = KindFrame::PositionOf(f, hero);
  if (own == nullptr || heroAt == nullptr) return;
  auto& m = f.Get<EnemyModel>(enemy);
  const FP speed = KindFrame::TotalSpeed(f, m);
  const FP dt = BattleFrame::Of(f).MoveDeltaTime();
  m.TargetDirection = (*heroAt - own->Position).Normalized();
  own->Position += (m.TargetDirection * speed) * dt;
  // Carries the nearest usable segment ahead. A segment skipped below does not become `before`, so
  // the next one follows across the gap.
  EntityRef before = enemy;
  for (const EntityRef segment : KindFrame::Entries(f, m.Entities)) {
    auto* t = f.TryGet<fw::Transform2D>(segment);
    auto* model = f.TryGet<EnemyModel>(segment);
    const auto* beforeAt = KindFrame::PositionOf(f, before);
    if (t == nullptr || model == nullptr || beforeAt == nullptr) continue;
    model->TargetDirection = (*beforeAt - t->Position).Normalized();
    // The segment ahead has already moved in this call, so its new place counts. A segment 1.3
    // away with a step of 0.1 closes in to about 1.2 if the one ahead stands still; at 0.9 it
    // stays put and merely turns.
    if (FPVector2::Distance(*beforeAt, t->Position) > FP::_1) t->Position += (model->TargetDirection * speed) * dt;
    before = segment;
  }
}

bool E_000007::UpdateTurnEnd(fw::Frame& f, EntityRef enemy) const {
  auto& m = f.Get<EnemyModel>(enemy);
  if (f.TryResolveList(m.Entities)) {
    auto list = f.ResolveList(m.Entities);
    // Runs backwards so that RemoveAt does not shift an unvisited entry past the index. It comes
    // before SpawnBody, which would otherwise take a vanished segment as the last one.
    for (int i = list.Count() - 1; i >= 0; --i) {
      if (!f.Exists(list[i])) list.RemoveAt(i);
    }
  }
  // Counts turn ends since the last growth: with ValueA at 3, the third call spawns a body and
  // starts again from 0. The count restarts even if no body could be created.
  m.Tmp_ConditionValue += FP::_1;
  if (m.Tmp_ConditionValue >= EnemyValues::Of(m.Id).Fp(EnemyValues::A)) {
    SpawnBody(f, enemy);
    f.Get<EnemyModel>(enemy).Tmp_ConditionValue = FP::_0;
  }
  const auto segments = KindFrame::Entries(f, f.Get<EnemyModel>(enemy).Entities);
  // Walks outwards from the head so that each gap is measured from a place already corrected: with
  // the head at 0 and segments at 3 and 5 on a line, the first moves to 1 and the second to 2.
  // Distances up to 1 are left alone.
  for (std::size_t i = 0; i < segments.size(); ++i) {
    const EntityRef before = i == 0 ? enemy : segments[i - 1];
    const auto* beforeAt = KindFrame::PositionOf(f, before);
    const auto* towardsAt = KindFrame::PositionOf(f, segments[i]);
    if (beforeAt == nullptr || towardsAt == nullptr || FPVector2::Distance(*beforeAt, *towardsAt) <= FP::_1) continue;
    const FPVector2 closed = *beforeAt + (*towardsAt - *beforeAt).Normalized();
    Place(f, segments[i], closed);
  }
  return true;
}

}  // namespace bc::sim
