/*
 * Shows and hides its own game object, and turns the spinner a little in each Update.
 */
#include "auth/apple/normal_loading_indicator.h"

#include "platform/engine/engine.h"
#include "platform/engine/scene/game_object.h"

namespace bc::auth::apple {

void NormalLoadingIndicator::Show() { gameObject().SetActive(true); }

void NormalLoadingIndicator::Hide() { gameObject().SetActive(false); }

void NormalLoadingIndicator::Update() {
  if (spinner == nullptr) return;
  const engine::Engine* engine = engine::Engine::Current();
  // Without a current engine the angle stays; a 0.02 s frame at speed 200 turns it by -4 degrees.
  const double delta = engine != nullptr ? engine->Time().DeltaTime() : 0;
  spinner->transform().TurnAboutForward(-rotateSpeed * static_cast<float>(delta));
}

}  // namespace bc::auth::apple
