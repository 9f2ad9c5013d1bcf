#pragma once

#include <vector>

#include "platform/engine/scene/object.h"
#include "platform/engine/ui/cloneable.h"

namespace bc::battle {

// Points a copied component's reference into the copied tree.
template <typename T>
void Remap(engine::ObjectRef<T>& ref, const engine::CloneMap& map) {
  ref = engine::ObjectRef<T>(map.Map(ref.Get()));
}

template <typename T>
void RemapAll(std::vector<engine::ObjectRef<T>>& refs, const engine::CloneMap& map) {
  for (auto& ref : refs) Remap(ref, map);
}

}  // namespace bc::battle
