/*
 * Creates enemies and lists them. CreateEnemy also records each one in the frame's global spawn
 * list, while GetFilterEnemy goes by the EnemyModel component alone and so includes dead enemies.
 */
#include "sim/enemies/enemy_frame.h"

#include "platform/sim_framework/physics2d/physics2d.h"
#include "platform/sim_framework/physics2d/shape2d.h"
#include "sim/enemies/enemy_model.h"
#include "sim/state/battle_frame.h"

namespace bc::sim {

EntityRef EnemyFrame::CreateEnemy(fw::Frame& frame, const fw::EntityPrototype& prototype) {
  auto& f = BattleFrame::Of(frame);
  const EntityRef e = f.Create(prototype);
  fw::Physics2D::RegisterCallbacks(f, e, fw::PhysicsCallbacks2D::AllCollision);
  auto& list = f.Globals().SpawnEnemyList;
  // The handle resolves to nothing until a list exists, so the first enemy allocates it and later
  // ones share it.
  if (!f.TryResolveList(list)) list = f.AllocateList<EntityRef>();
  f.ResolveList(list).Add(e);
  return e;
}

std::vector<EntityRef> EnemyFrame::GetFilterEnemy(fw::Frame& f) {
  // Gathered into a vector first, so callers can destroy enemies while looping without changing
  // what they iterate over.
  std::vector<EntityRef> enemies;
  for (auto [e, model] : f.Filter<EnemyModel>()) {
    (void)model;
    enemies.push_back(e);
  }
  return enemies;
}

}  // namespace bc::sim
