#include "platform/engine/frame_loop.h"

#include "platform/engine/application.h"

namespace bc::engine {

std::int64_t RunFrameLoop(Engine& engine, const std::function<bool()>& keep_running) {
  // A quit asked for during a frame ends the loop once that frame is over;
  // the loop's handler goes away with the loop.
  bool quit = false;
  Application::SetQuitHandler([&quit] { quit = true; });
  struct HandlerReset {
    ~HandlerReset() { Application::SetQuitHandler(nullptr); }
  } reset_handler;

  async::TimerService& clock = engine.Clock();
  std::int64_t frames = 0;
  async::TimePoint previous_start = clock.Now();
  while (!quit && keep_running()) {
    const async::TimePoint start = clock.Now();
    engine.Step(async::ToSeconds(start - previous_start));
    previous_start = start;
    ++frames;
    if (quit) break;
    const async::TimePoint next = start + async::FromSeconds(1.0 / engine.Time().EffectiveFrameRate());
    if (clock.Now() < next) clock.SleepUntil(next);
  }
  return frames;
}

}  // namespace bc::engine
