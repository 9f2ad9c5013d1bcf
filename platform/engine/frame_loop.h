#pragma once

#include <cstdint>
#include <functional>

#include "platform/engine/engine.h"

namespace bc::engine {

// The headless run loop: steps `engine` on its clock at its target frame rate
// (EngineTime::EffectiveFrameRate) while `keep_running` holds, asked before
// every frame. Each frame's time is the clock time since the previous frame
// began (zero for the first). Application::Quit during a frame ends the loop
// after that frame. Returns the number of frames run.
std::int64_t RunFrameLoop(Engine& engine, const std::function<bool()>& keep_running);

}  // namespace bc::engine
