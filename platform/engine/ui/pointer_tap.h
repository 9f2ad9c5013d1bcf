#pragma once

#include <functional>
#include <vector>

#include "platform/engine/scene/component.h"
#include "platform/engine/ui/cloneable.h"
#include "platform/engine/ui/vector2.h"

namespace bc::engine {

// Where a tap hit. Headless text has no glyph layout, so a tap on a text
// carries the index of the visible character under it (-1 for none).
struct PointerEventData {
  Vector2 position;
  int characterIndex = -1;
};

// Tap handlers of an element, run in order when it is tapped.
class PointerTap : public Component, public ICloneableComponent {
 public:
  using Handler = std::function<void(const PointerEventData&)>;

  void AddHandler(Handler handler) { handlers_.push_back(std::move(handler)); }
  // Removes every handler and installs `handler` alone.
  void ReplaceHandlers(Handler handler);
  std::size_t HandlerCount() const { return handlers_.size(); }

  // Runs the handlers when the element is active in the hierarchy; true when it was.
  bool Tap(const PointerEventData& data = {});

  Component& CloneInto(GameObject& target) const override;

 private:
  std::vector<Handler> handlers_;
};

}  // namespace bc::engine
