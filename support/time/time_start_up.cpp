/*
 * Wires the engine's time source, the frame clock and the server-backed clock together and returns
 * the two clocks.
 */
#include "support/time/time_start_up.h"

namespace bc::support::time {

TimeStartUp TimeStartUp::Run(engine::Engine& engine, ServerTimeSettings settings) {
  TimeStartUp started;
  // The lambda keeps a reference to the engine, so the engine must outlive the frame clock; the
  // hook below shares ownership of that clock.
  started.frame_clock = std::make_shared<FrameClock>([&engine] { return engine.Time().UnscaledTime(); });
  auto provider = std::make_shared<ServerTimeProvider>(std::move(settings));
  started.clock = std::make_shared<ServerVelmoraTime>(started.frame_clock, provider, engine.Clock());
  VelmoraTime::SetVelmoraTime(started.clock);
  started.frame_clock->Initialize();
  engine.AddPhaseHook(engine::Phase::FrameStart, [frame_clock = started.frame_clock] { frame_clock->Sample(); });
  started.clock->LoopServerTimeCheck();
  return started;
}

}  // namespace bc::support::time
