/*
 * Copies a category's rows to another object, both sharing the templates through their shared
 * pointers.
 */
#include "battle/effects/ps_object_category.h"

namespace bc::battle {

engine::Component& PSObjectCategory::CloneInto(engine::GameObject& target) const {
  auto& copy = target.AddComponent<PSObjectCategory>();
  copy.PoolTable = PoolTable;
  return copy;
}

}  // namespace bc::battle
