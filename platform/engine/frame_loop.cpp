#include "platform/engine/frame_loop.h"

namespace bc::engine {

std::int64_t RunFrameLoop(Engine& engine, const std::function<bool()>& keep_running) {
  async::TimerService& clock = engine.Clock();
  std::int64_t frames = 0;
  async::TimePoint previous_start = clock.Now();
  while (keep_running()) {
    const async::TimePoint start = clock.Now();
    engine.Step(async::ToSeconds(start - previous_start));
    previous_start = start;
    ++frames;
    const async::TimePoint next = start + async::FromSeconds(1.0 / engine.Time().EffectiveFrameRate());
    if (clock.Now() < next) clock.SleepUntil(next);
  }
  return frames;
}

}  // namespace bc::engine
