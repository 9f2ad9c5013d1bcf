/*
 * Runs an element's tap handlers while it is alive and active, and swaps or clones the component.
 */
#include "platform/engine/ui/pointer_tap.h"

#include "platform/engine/scene/game_object.h"

namespace bc::engine {

void PointerTap::ReplaceHandlers(Handler handler) {
  handlers_.clear();
  handlers_.push_back(std::move(handler));
}

bool PointerTap::Tap(const PointerEventData& data) {
  if (IsDestroyed() || !gameObject().activeInHierarchy()) return false;
  // Running a copy lets a handler add or replace handlers; the change counts from the next tap.
  const auto snapshot = handlers_;
  for (const auto& handler : snapshot) handler(data);
  return true;
}

// The copy starts with no handlers.
Component& PointerTap::CloneInto(GameObject& target) const { return target.AddComponent<PointerTap>(); }

}  // namespace bc::engine
