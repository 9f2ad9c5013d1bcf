/*
 * Runs two frog-summoning abilities as small state machines. A turn counter that reaches
 * ConditionValue moves the entry to OnStart, OnRunning does the work once kShowDelay has passed,
 * and OnEnd switches the show camera off and goes back to OnIdle. One ability replaces chosen
 * normal enemies with frogs where they stood; the other drops frogs at random points around the
 * owner. Both find the minion kind through FrogKindOf and finish each frog through Summon.
 */
#include <algorithm>

#include "data/tables/table_loader.h"
#include "platform/sim_framework/physics2d/transform2d.h"
#include "sim/abilities/ability_kinds.h"
#include "sim/abilities/ability_support.h"
#include "sim/enemies/enemy_frame.h"
#include "sim/enemies/enemy_model.h"
#include "sim/minions/minion_frame.h"
#include "sim/minions/minion_model.h"
#include "sim/state/asset_getter.h"
#include "sim/state/battle_frame.h"
#include "sim/state/events.h"

namespace bc::sim {
namespace {

// The show: nothing happens for the first 0.4 s, it ends after 1 s.
constexpr FP kShowDelay = FP::FromRaw(26216);
constexpr FP kShowLength = FP::_1;
// Starting value of the nearest search; an enemy has to be strictly nearer than this to be picked.
constexpr FP kNoTargetDistance = FP(99999999);
// Half the side of a square around the owner, not a radius: with both axes at 3 a frog lands about
// 4.24 away.
constexpr FP kBombSpread = FP(3);
constexpr std::int32_t kFrogEffectClip = 3;

// The model keeps its class as a byte, so the enum is cast to match; NearestNormalEnemy reads the
// class from the table row instead.
bool IsNormalClass(std::uint8_t cls) { return cls == static_cast<std::uint8_t>(data::EEnemyClass::Normal); }

bool InList(fw::Frame& f, List<EntityRef> list, EntityRef e) {
  // A list that does not resolve counts as holding nothing.
  if (!f.TryResolveList(list)) return false;
  const auto entries = f.ResolveList(list).ToVector();
  return std::find(entries.begin(), entries.end(), e) != entries.end();
}

// The nearest living normal enemy to `from` not yet in the list; ties keep
// the earlier enemy in the enemy order.
EntityRef NearestNormalEnemy(fw::Frame& f, FPVector2 from, List<EntityRef> taken) {
  FP best = kNoTargetDistance;
  EntityRef target = EntityRef::None();
  for (const EntityRef e : EnemyFrame::GetFilterEnemy(f)) {
    const auto& m = f.Get<EnemyModel>(e);
    if (m.MEnemyState == EEnemyState::Death) continue;
    const auto row = data::TableLoader::GetTable<data::EnemyTable>(m.Id);
    if (row == nullptr || row->EnemyClass != data::EEnemyClass::Normal) continue;
    const auto at = AbilitySupport::PositionOf(f, e);
    if (!at || InList(f, taken, e)) continue;
    const FP distance = FPVector2::Distance(from, *at);
    if (distance < best) {
      best = distance;
      target = e;
    }
  }
  return target;
}

// The frog row of the entry (MinionTable id = integer part of ValueB) and
// its template; nothing when either is missing.
struct FrogKind {
  std::shared_ptr<const data::MinionTable> Row;
  const fw::EntityPrototype* Prototype = nullptr;
};

std::optional<FrogKind> FrogKindOf(fw::Frame& f, const PlayerSkillData& d) {
  if (!data::TableLoader::GameDataCenter()) return std::nullopt;
  auto row = data::TableLoader::GetTable<data::MinionTable>(d.ValueB.AsInt());
  if (row == nullptr) return std::nullopt;
  const auto* prototype = AssetGetter::GetMinionEntityPrototype(f, row->StringId);
  if (prototype == nullptr) return std::nullopt;
  // The kind shares ownership of the table row, while the prototype is a plain pointer it does not
  // own.
  return FrogKind{std::move(row), prototype};
}

// Places a new minion of the kind at `point` and brings it to life for the
// owner; a template without a position makes no minion model.
void Summon(fw::Frame& f, const FrogKind& kind, PlayerRef owner, EntityRef minion, FPVector2 point) {
  if (auto* t = f.TryGet<fw::Transform2D>(minion)) {
    t->Position = point;
    f.RaiseEvent(EventMinionSpawned{.Entity = minion, .Scale = FP::_1, .Point = point});
    MinionModel m;
    m.Id = kind.Row->Id;
    m.MPlayerRef = owner;
    m.MEntityRef = minion;
    f.Add(minion, m);
  }
  if (auto* m = f.TryGet<MinionModel>(minion)) {
    m->Create(f);
    // Create gets the whole frame, so the model is fetched again instead of reusing m. The owner
    // is written last and so stands whatever Create leaves in the field.
    f.Get<MinionModel>(minion).MPlayerRef = owner;
  }
}

// Shared last step of both shows. It leaves ElapsedTime alone, because OnRunning has already
// zeroed it on the way to OnEnd.
void EndShow(fw::Frame& f, PlayerSkillData& d) {
  f.RaiseEvent(EventAbilityShowCamera{.IsActive = false});
  d.MState = ESkillDataState::OnIdle;
}

}  // namespace

// ---- CA_000031, frogs

void CA_000031::UpdatePlayerTurnStart(fw::Frame&, PlayerSkillData& d) const {
  d.Tmp_CondValue += FP::_1;
  // With ConditionValue 3 the counter goes 1, 2, 3, so the third turn start begins the show and
  // the count starts over at 0.
  if (d.Tmp_CondValue >= d.ConditionValue) {
    d.MState = ESkillDataState::OnStart;
    d.Tmp_CondValue = FP::_0;
  }
}

void CA_000031::OnStart(fw::Frame& frame, PlayerSkillData& d) const {
  auto& f = BattleFrame::Of(frame);
  // Allocated on first use and kept in the entry, so a later show resolves the same list.
  if (!f.TryResolveList(d.ActiveEntityList)) d.ActiveEntityList = f.AllocateList<EntityRef>(8);
  // A fractional ValueA rounds up: 2.5 allows the rounds 0, 1 and 2.
  for (FP rounds = FP::_0; rounds < d.ValueA; rounds += FP::_1) {
    const auto from = AbilitySupport::PositionOf(f, f.GetCharacterEntity(d.MPlayerRef));
    if (!from) return;
    const EntityRef target = NearestNormalEnemy(f, *from, d.ActiveEntityList);
    if (target.IsNone()) return;
    // Adding the pick at once is what keeps the next search from choosing it again. With ValueA 2
    // and enemies at distances 5, 2 and 3, the rounds take the one at 2, then the one at 3.
    f.ResolveList(d.ActiveEntityList).Add(target);
  }
  if (f.ResolveList(d.ActiveEntityList).Count() > 0) {
    f.RaiseEvent(EventAbilityShowCamera{.IsActive = true});
    d.MState = ESkillDataState::OnRunning;
  } else {
    f.ResolveList(d.ActiveEntityList).Clear();
    d.MState = ESkillDataState::OnIdle;
  }
}

void CA_000031::OnRunning(fw::Frame& f, PlayerSkillData& d) const {
  d.ElapsedTime += f.DeltaTime;
  if (d.ElapsedTime < kShowDelay) return;
  // Walks a copy, because the loop destroys and creates entities. Without a list there are no
  // targets, and the show still runs out its time.
  const auto targets = f.TryResolveList(d.ActiveEntityList) ? f.ResolveList(d.ActiveEntityList).ToVector() : std::vector<EntityRef>{};
  for (const EntityRef enemy : targets) {
    // Targets were chosen in an earlier step and may have died since. The check also keeps the
    // steps between kShowDelay and kShowLength from making a second frog, as an enemy destroyed in
    // one step has no model in the next.
    const auto* m = f.TryGet<EnemyModel>(enemy);
    // Read before the enemy is destroyed, since its position goes with it and the frog is placed
    // there.
    const auto at = AbilitySupport::PositionOf(f, enemy);
    if (m == nullptr || !at || m->MEnemyState == EEnemyState::Death || !IsNormalClass(m->MEnemyClass)) continue;
    // Gone outright: no death, no experience, no kill counts.
    f.Destroy(enemy);
    AbilitySupport::Toast(f, d);
    f.RaiseEvent(EventMinionSpawned{.Entity = enemy, .Scale = FP::_1, .Point = FPVector2::Zero()});
    SpawnFrog(f, d, *at);
  }
  if (d.ElapsedTime >= kShowLength) {
    // Zeroed so that the next show waits out its full delay again.
    d.ElapsedTime = FP::_0;
    d.MState = ESkillDataState::OnEnd;
  }
}

void CA_000031::SpawnFrog(fw::Frame& f, const PlayerSkillData& d, FPVector2 point) const {
  const auto kind = FrogKindOf(f, d);
  if (!kind) return;
  const EntityRef minion = MinionFrame::CreateMinion(f, *kind->Prototype);
  Summon(f, *kind, d.MPlayerRef, minion, point);
  f.RaiseEvent(EventPlayEffect{.ClipName = kFrogEffectClip});
}

void CA_000031::OnEnd(fw::Frame& f, PlayerSkillData& d) const { EndShow(f, d); }

// ---- CA_000045, bomb frogs

void CA_000045::UpdatePlayerTurnStart(fw::Frame&, PlayerSkillData& d) const {
  d.Tmp_CondValue += FP::_1;
  // The counter is left full here on purpose of the next state: OnRunning reads a full counter as
  // frogs still to be made.
  if (d.Tmp_CondValue >= d.ConditionValue) d.MState = ESkillDataState::OnStart;
}

void CA_000045::OnStart(fw::Frame& f, PlayerSkillData& d) const {
  f.RaiseEvent(EventAbilityShowCamera{.IsActive = true});
  AbilitySupport::Toast(f, d);
  d.MState = ESkillDataState::OnRunning;
}

void CA_000045::OnRunning(fw::Frame& f, PlayerSkillData& d) const {
  d.ElapsedTime += f.DeltaTime;
  if (d.ElapsedTime < kShowDelay) return;
  // SpawnBombFrog zeroes the counter, so with a ConditionValue above 0 the frogs come in a single
  // step. The end of the show is checked from the following step on.
  if (d.Tmp_CondValue >= d.ConditionValue) {
    SpawnBombFrog(f, d);
    return;
  }
  if (d.ElapsedTime >= kShowLength) {
    d.ElapsedTime = FP::_0;
    d.MState = ESkillDataState::OnEnd;
  }
}

void CA_000045::SpawnBombFrog(fw::Frame& frame, PlayerSkillData& d) const {
  auto& f = BattleFrame::Of(frame);
  // The counter restarts even when no frog can be made, so the show ends.
  const PlayerSkillData entry = d;
  d.Tmp_CondValue = FP::_0;
  const auto kind = FrogKindOf(f, entry);
  if (!kind) return;
  const int count = entry.ValueA.AsInt();
  for (int i = 0; i < count; ++i) {
    const EntityRef minion = MinionFrame::CreateMinion(f, *kind->Prototype);
    // An owner without a position makes the frogs land around the origin.
    const FPVector2 centre = AbilitySupport::PositionOf(f, f.GetCharacterEntity(entry.MPlayerRef)).value_or(FPVector2::Zero());
    // Drawn into named values so that x surely comes before y; inside one argument list the order
    // of the two draws would be unspecified. Adding or swapping draws changes what later draws
    // from this generator give.
    const FP x = f.RNG.NextInclusive(-kBombSpread, kBombSpread);
    const FP y = f.RNG.NextInclusive(-kBombSpread, kBombSpread);
    Summon(f, *kind, entry.MPlayerRef, minion, centre + FPVector2(x, y));
  }
}

void CA_000045::OnEnd(fw::Frame& f, PlayerSkillData& d) const { EndShow(f, d); }

}  // namespace bc::sim
