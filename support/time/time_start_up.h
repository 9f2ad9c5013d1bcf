#pragma once

#include <memory>

#include "platform/engine/engine.h"
#include "support/time/server_velmora_time.h"

namespace bc::support::time {

// The time package's start-up, run once before the first scene: a frame clock
// over the engine's unscaled time, sampled at every frame start; the provider;
// the server-backed clock installed into VelmoraTime; the retry loop started.
struct TimeStartUp {
  std::shared_ptr<FrameClock> frame_clock;
  std::shared_ptr<ServerVelmoraTime> clock;

  static TimeStartUp Run(engine::Engine& engine, ServerTimeSettings settings = {});
};

}  // namespace bc::support::time
