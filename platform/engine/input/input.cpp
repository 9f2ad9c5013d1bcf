/*
 * Answers touch queries from the current engine's feed. Both public functions look the list up
 * anew through CurrentTouches, so an index is valid only until the feed moves on.
 */
#include "platform/engine/input/input.h"

#include <string>
#include <vector>

#include "platform/core/errors.h"
#include "platform/engine/engine.h"

namespace bc::engine {
namespace {

const std::vector<Touch>& CurrentTouches() {
  // Static, so that the returned reference outlives the call when there is no engine.
  static const std::vector<Touch> kNone;
  Engine* engine = Engine::Current();
  return engine != nullptr ? engine->Touches().Current() : kNone;
}

}  // namespace

int Input::touchCount() { return static_cast<int>(CurrentTouches().size()); }

Touch Input::GetTouch(int index) {
  const auto& touches = CurrentTouches();
  if (index < 0 || static_cast<std::size_t>(index) >= touches.size()) {
    throw core::ArgumentOutOfRangeException("There is no touch " + std::to_string(index) + " in this frame (" +
                                            std::to_string(touches.size()) + " down).");
  }
  // Returned by value, so the caller's touch survives the next frame.
  return touches[static_cast<std::size_t>(index)];
}

}  // namespace bc::engine
