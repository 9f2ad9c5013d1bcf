#pragma once

#include "platform/engine/engine.h"

namespace bc::engine {

// Plugs the scene objects into an engine's frame: scene loads advance in the
// scene-loading phase, pending Start hooks run in
// the start phase, routines step in the routines phase, animators advance by
// the frame's game time in the animator phase, objects destroyed during the
// frame go in the deferred destroy phase.
void InstallSceneHooks(Engine& engine);

}  // namespace bc::engine
