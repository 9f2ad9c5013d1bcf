#pragma once

#include "platform/sim_framework/ecs/frame.h"
#include "platform/sim_runner/game.h"

// What the battle scene's flows share: the loading popups and the running game.
namespace bc::battle::scene_support {

// Through the root's popup manager; nothing without one.
void ShowLoading();
void HideLoading();
void HideLoadingScene();

// The default runner's game; none outside a run.
fw::Game* DefaultGame();
// That game's verified frame; none before its first verified tick.
const fw::Frame* DefaultVerifiedFrame();

}  // namespace bc::battle::scene_support
