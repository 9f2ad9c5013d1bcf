/*
 * Reorders children by reparenting alone: an object bound for the last place leaves its parent and
 * is appended again, and other places are reached by repeating that for everything that must
 * follow.
 */
#include "shell/UI/Popup/sibling_order.h"

#include <algorithm>
#include <vector>

namespace bc::shell {

std::size_t GetSiblingIndex(const engine::GameObject& object) {
  const engine::GameObject* parent = object.parent();
  if (parent == nullptr) return 0;
  const auto& children = parent->children();
  const auto it =
      std::find_if(children.begin(), children.end(), [&object](const auto& child) { return child.get() == &object; });
  return static_cast<std::size_t>(it - children.begin());
}

void SetAsLastSibling(engine::GameObject& object) {
  engine::GameObject* parent = object.parent();
  // The child list cannot be empty here, since the object itself is in it, so back() is valid.
  if (parent == nullptr || parent->children().back().get() == &object) return;
  const auto holder = engine::GameObject::Create("");
  object.SetParent(holder.get());
  object.SetParent(parent);
}

void SetSiblingIndex(engine::GameObject& object, std::size_t index) {
  engine::GameObject* parent = object.parent();
  if (parent == nullptr) return;
  std::vector<engine::GameObject*> order;
  for (const auto& child : parent->children()) {
    if (child.get() != &object) order.push_back(child.get());
  }
  index = std::min(index, order.size());
  // Moving D to index 1 among A B C D gives the order A D B C; D, B and C are then sent to the end
  // in turn, and A is never touched.
  order.insert(order.begin() + static_cast<std::ptrdiff_t>(index), &object);
  // Everything from the new place on goes to the end, in the wanted order.
  for (std::size_t i = index; i < order.size(); ++i) SetAsLastSibling(*order[i]);
}

}  // namespace bc::shell
