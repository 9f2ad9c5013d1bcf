/*
 * Ticks the death timer of dead minions and, when it runs out, calls their kind before destroying
 * them.
 */
#include "sim/minions/minion_system.h"

#include "platform/sim_framework/physics2d/transform2d.h"
#include "sim/minions/minion_base.h"
#include "sim/minions/minion_frame.h"
#include "sim/minions/minion_model.h"

namespace bc::sim {

void MinionSystem::Update(fw::Frame& f) {
  for (const EntityRef e : MinionFrame::GetFilterMinion(f)) {
    if (f.Exists(e) && f.Has<fw::Transform2D>(e)) UpdateMinion(f, e);
  }
}

void MinionSystem::UpdateMinion(fw::Frame& f, EntityRef minion) {
  auto* m = f.TryGet<MinionModel>(minion);
  // CheckDeathTime advances the timer, so it must come last: living minions then gather no time.
  if (m == nullptr || m->MState != EMinionState::Death || !m->CheckDeathTime(f)) return;
  if (const auto* kind = GetMinionAsset(f, m->Id)) kind->OnDied(f, minion);
  f.Destroy(minion);
}

}  // namespace bc::sim
