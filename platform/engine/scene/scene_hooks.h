#pragma once

#include "platform/engine/engine.h"

namespace bc::engine {

// Plugs the scene objects into an engine's frame: pending Start hooks run in
// the start phase, objects destroyed during the frame go in the deferred
// destroy phase.
void InstallSceneHooks(Engine& engine);

}  // namespace bc::engine
