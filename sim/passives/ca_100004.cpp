#include <algorithm>

#include "platform/sim_framework/physics2d/physics2d.h"
#include "sim/enemies/enemy_model.h"
#include "sim/enemies/enemy_model_ops.h"
#include "sim/heroes/player_stats.h"
#include "sim/passives/passive_kinds.h"
#include "sim/passives/passive_support.h"
#include "sim/skills/event_system_container.h"
#include "sim/state/battle_frame.h"
#include "sim/state/events.h"
#include "sim/state/tools.h"
#include "sim/weapons/weapon_turn.h"

namespace bc::sim {
namespace {

// How far the lightning looks for its next enemy.
const FP kChainRadius = FP(15);
// The pause between rounds: just below 0.2 s.
constexpr FP kRoundPause = FP::FromRaw(13106);
// ActiveValue once every hop of a round has struck.
const FP kRoundDone = FP(99);

bool IsLivingEnemy(fw::Frame& f, EntityRef e) {
  const auto* m = f.TryGet<EnemyModel>(e);
  return m != nullptr && m->MEnemyState != EEnemyState::Death;
}

// One hop: the nearest living enemy around the chain's end (the hero's
// position for an empty chain) that is not in the chain yet. False when
// nothing was added.
bool CheckNearEnemy(fw::Frame& f, PlayerSkillData& e) {
  auto chain = f.ResolveList(e.ActiveEntityList);
  const std::vector<EntityRef> linked = chain.ToVector();
  const FPVector2 centre = linked.empty() ? WeaponTargets::PositionOf(f, BattleFrame::Of(f).GetCurrentCharacterEntity())
                                          : WeaponTargets::PositionOf(f, linked.back());
  struct Candidate {
    EntityRef Enemy;
    FP Distance;
  };
  std::vector<Candidate> candidates;
  for (const auto& hit : fw::Physics2D::OverlapCircle(f, centre, kChainRadius, Tools::GetMask(MaskType::Enemy))) {
    if (!IsLivingEnemy(f, hit.Entity)) continue;
    if (std::find(linked.begin(), linked.end(), hit.Entity) != linked.end()) continue;
    candidates.push_back({hit.Entity, FPVector2::Distance(centre, WeaponTargets::PositionOf(f, hit.Entity))});
  }
  if (candidates.empty()) return false;
  const auto nearest = std::min_element(candidates.begin(), candidates.end(),
                                        [](const Candidate& a, const Candidate& b) { return a.Distance < b.Distance; });
  chain.Add(nearest->Enemy);
  return true;
}

// ⌈ValueB⌉ hops; once a hop finds nothing, the rest would find the same.
void BuildChain(fw::Frame& f, PlayerSkillData& e) {
  const int hops = PassiveSupport::Repeats(e.ValueB);
  for (int k = 0; k < hops; ++k) {
    if (!CheckNearEnemy(f, e)) return;
  }
}

// The strike on the enemy at hop j, drawn from the hero or the previous hop.
void OnActiveSkill(fw::Frame& f, PlayerSkillData& e, int j) {
  auto& b = BattleFrame::Of(f);
  const std::vector<EntityRef> chain = f.ResolveList(e.ActiveEntityList).ToVector();
  const EntityRef enemy = chain[static_cast<std::size_t>(j)];
  const EntityRef hero = b.GetCurrentCharacterEntity();
  const FPVector2 at = WeaponTargets::PositionOf(f, enemy);
  const DamageInfo rolled = b.GetCurPlayerDamageInfo(false);
  EnemyModelOps::TakeDamage(f, enemy, DamageInfo{.IsCritical = false, .DamageValue = e.ValueA * rolled.DamageValue}, e.MPlayerRef, hero);
  b.AddQuestData(e.MPlayerRef, FP::_1, data::EQuestType::Elec_ChainHitCount);
  if (const auto* m = f.TryGet<EnemyModel>(enemy)) {
    if (m->CurHealth <= FP::_0) b.AddQuestData(e.MPlayerRef, FP::_1, data::EQuestType::Elec_ChainKillCount);
    if (m->MEnemyState == EEnemyState::Death && e.ValueD > FP::_0) PlayerStats::AddPlayerWeaponStat(f, e.MPlayerRef, e.ValueD, EStat::CurMana);
  }
  const FPVector2 from = j == 0 ? WeaponTargets::PositionOf(f, hero) : WeaponTargets::PositionOf(f, chain[static_cast<std::size_t>(j - 1)]);
  f.RaiseEvent(EventSpawnChainLightningEffect{.StartPos = from, .NextPos = at, .ChainTime = e.ValueC});
}

void ResetRound(fw::Frame& f, PlayerSkillData& e) {
  e.ElapsedTime = FP::_0;
  e.WaitingTIme = FP::_0;
  e.ActiveValue = FP::_0;
  f.ResolveList(e.ActiveEntityList).Clear();
}

}  // namespace

void CA_100004::UpdateNormalAttack(fw::Frame&, PlayerSkillData& e, const std::vector<EntityRef>& hitEnemyList,
                                   const std::vector<EntityRef>&, const std::vector<EntityRef>&) const {
  if (!hitEnemyList.empty()) e.MState = ESkillDataState::OnStart;
}

void CA_100004::UpdateActiveSkill(fw::Frame&, PlayerSkillData& e) const {
  if (e.ValueE > FP::_0) e.MState = ESkillDataState::OnStart;
}

void CA_100004::OnStart(fw::Frame& f, PlayerSkillData& e) const {
  BuildChain(f, e);
  if (f.ResolveList(e.ActiveEntityList).Count() > 0) {
    PassiveSupport::Toast(f, e);
    f.RaiseEvent(EventMapShowCamera{.IsActive = true});
    e.MState = ESkillDataState::OnRunning;
    PassiveSupport::Note(f, e, "chain started");
  } else {
    e.MState = ESkillDataState::OnIdle;
    e.ActiveValue = FP::_0;
  }
}

void CA_100004::OnRunning(fw::Frame& f, PlayerSkillData& e) const {
  // Only the round at WaitingIndex acts, and the index only grows here, so
  // the walk over the rounds starts there.
  for (int r = std::max(e.WaitingIndex, 0); FP(r) < e.ValueF; ++r) {
    if (r != e.WaitingIndex) continue;
    const int count = f.ResolveList(e.ActiveEntityList).Count();
    if (count == 0) {
      e.WaitingIndex += 1;  // an empty chain ends its round
      continue;
    }
    if (r >= 1 && e.WaitingTIme <= kRoundPause) {
      e.WaitingTIme += f.DeltaTime;
      return;
    }
    e.ElapsedTime += f.DeltaTime;
    for (int j = 0; j < count; ++j) {
      if (FP(j) != e.ActiveValue) continue;
      if (e.ElapsedTime > e.TotalTime + e.ValueC * e.ActiveValue) {
        OnActiveSkill(f, e, j);
        e.ActiveValue += FP::_1;
      }
      if (e.ActiveValue == FP(count)) e.ActiveValue = kRoundDone;
    }
    if (e.ActiveValue == kRoundDone) {
      e.WaitingIndex += 1;
      ResetRound(f, e);
      BuildChain(f, e);
    }
  }
  if (FP(e.WaitingIndex) < e.ValueF) return;
  e.WaitingIndex = 0;
  ResetRound(f, e);
  e.MState = ESkillDataState::OnEnd;
}

void CA_100004::OnEnd(fw::Frame& f, PlayerSkillData& e) const {
  EventSystemContainer::UpdateAll_PassiveSkill(f, e.MPlayerRef);
  PassiveSupport::Note(f, e, "chain ended");
  e.MState = ESkillDataState::OnIdle;
}

}  // namespace bc::sim
