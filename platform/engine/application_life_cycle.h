#pragma once

#include "platform/core/event.h"

namespace bc::engine {

// The application's life-cycle callbacks, as the device reports them: the
// app being paused (sent to the background, true) and resumed (false), its
// window gaining (true) and losing (false) focus, and the app quitting.
// Subscribers add handlers here; the host raises them through
// ApplicationLifeCycleDriver. Main thread only.
class ApplicationLifeCycle {
 public:
  static core::Event<bool>& PauseChanged();
  static core::Event<bool>& FocusChanged();
  static core::Event<>& Quitting();
};

// Reports to the application what the device did. The headless client has no
// device that pauses or focuses it, so tests play that part. Handlers run at
// once on the calling thread; an error one of them raises goes to the
// unhandled-error handler and the handlers after it still run, as with the
// engine's other callbacks.
class ApplicationLifeCycleDriver {
 public:
  static void SimulatePause(bool paused);
  static void SimulateFocus(bool focused);
  static void SimulateQuit();
};

}  // namespace bc::engine
