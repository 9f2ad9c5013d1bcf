#pragma once

#include <cstddef>

#include "platform/engine/scene/game_object.h"

namespace bc::shell {

// Drawing order among siblings: later children are drawn above earlier ones.
// The engine keeps children in order but offers no way to reorder them, so
// these move an object by taking it out through a free-standing holder and
// appending it again, which wakes nothing a second time.

// The object's index among its parent's children; 0 for an object without a parent.
std::size_t GetSiblingIndex(const engine::GameObject& object);
void SetAsLastSibling(engine::GameObject& object);
// Takes the object out and puts it back at `index` (clamped to the last place).
void SetSiblingIndex(engine::GameObject& object, std::size_t index);

}  // namespace bc::shell
