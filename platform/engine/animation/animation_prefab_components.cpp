/*
 * Registers a factory that adds an Animator to the object being built and ignores the JSON passed
 * with it.
 */
#include "platform/engine/animation/animation_prefab_components.h"

#include "platform/core/json.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/prefab.h"

namespace bc::engine {

void RegisterAnimationPrefabComponents() {
  // Keeps a repeated call from registering the name twice.
  if (PrefabComponents::IsRegistered("Animator")) return;
  PrefabComponents::Register("Animator", [](GameObject& o, const core::Json&) { o.AddComponent<Animator>(); });
}

}  // namespace bc::engine
