#include "platform/sim_view/entity_view_component.h"

#include "platform/sim_runner/session_runner.h"

namespace bc::fw {

// A view outlives the run it showed (a shut-down runner frees its game), so
// the game is read only while it is still the running one.
Game* EntityViewComponent::game() const {
  SessionRunner* runner = SessionRunner::Default();
  return runner != nullptr && runner->GetGame() == game_ ? game_ : nullptr;
}

const Frame* EntityViewComponent::PredictedFrame() const {
  const Game* running = game();
  return running != nullptr ? running->PredictedFrame() : nullptr;
}

const Frame* EntityViewComponent::VerifiedFrame() const {
  const Game* running = game();
  return running != nullptr ? running->VerifiedFrame() : nullptr;
}

}  // namespace bc::fw
