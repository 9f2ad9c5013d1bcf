/*
 * Spawns minions, lists them and passes the move section's calls on to each one's kind.
 */
#include "sim/minions/minion_frame.h"

#include "sim/minions/minion_base.h"
#include "sim/minions/minion_model.h"
#include "sim/state/battle_frame.h"

namespace bc::sim {
namespace {

// The member pointer still dispatches virtually, so each kind's override runs; its answer is
// ignored. The model is looked up again for every entity because an earlier call in the walk may
// have destroyed it.
void EachKind(fw::Frame& f, bool (MinionBase::*op)(fw::Frame&, EntityRef) const) {
  for (const EntityRef e : MinionFrame::GetFilterMinion(f)) {
    const auto* m = f.TryGet<MinionModel>(e);
    if (m == nullptr) continue;
    if (const auto* kind = GetMinionAsset(f, m->Id)) (kind->*op)(f, e);
  }
}

}  // namespace

EntityRef MinionFrame::CreateMinion(fw::Frame& frame, const fw::EntityPrototype& prototype) {
  auto& f = BattleFrame::Of(frame);
  const EntityRef e = f.Create(prototype);
  auto& list = f.Globals().SpawnMinionList;
  // The list is allocated at the first spawn, and its handle is written back through the reference
  // into the globals for later spawns.
  if (!f.TryResolveList(list)) list = f.AllocateList<EntityRef>(8);
  f.ResolveList(list).Add(e);
  return e;
}

std::vector<EntityRef> MinionFrame::GetFilterMinion(fw::Frame& f) {
  std::vector<EntityRef> minions;
  for (auto [e, model] : f.Filter<MinionModel>()) {
    (void)model;
    minions.push_back(e);
  }
  return minions;
}

void MinionFrame::OnInit_MoveSection(fw::Frame& f) { EachKind(f, &MinionBase::OnInit_MoveSection); }
void MinionFrame::OnUpdate_MoveSection(fw::Frame& f) { EachKind(f, &MinionBase::OnUpdate_MoveSection); }
void MinionFrame::OnEnd_MoveSection(fw::Frame& f) { EachKind(f, &MinionBase::OnEnd_MoveSection); }

}  // namespace bc::sim
