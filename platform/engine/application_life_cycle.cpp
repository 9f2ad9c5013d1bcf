/*
 * Keeps the three life-cycle events in one static object that both classes work on. Subscribers
 * reach the events through ApplicationLifeCycle, and the driver raises those same events. A reset
 * replaces the whole object, which drops the subscribers.
 */
#include "platform/engine/application_life_cycle.h"

#include "platform/async/unhandled_error.h"
#include "platform/core/statics.h"

namespace bc::engine {
namespace {

struct Callbacks {
  core::Event<bool> pause_changed;
  core::Event<bool> focus_changed;
  core::Event<> quitting;
};

// Built on first call, so code that subscribes during static initialisation finds the events
// ready.
Callbacks& State() {
  static Callbacks callbacks;
  return callbacks;
}

// Each client of the process has its own application, so its subscribers
// swap with it.
const core::StaticReset reset_callbacks{"engine.ApplicationLifeCycle", [] { State() = Callbacks{}; },
                                        core::MovesState(State)};

}  // namespace

core::Event<bool>& ApplicationLifeCycle::PauseChanged() { return State().pause_changed; }
core::Event<bool>& ApplicationLifeCycle::FocusChanged() { return State().focus_changed; }
core::Event<>& ApplicationLifeCycle::Quitting() { return State().quitting; }

// The value is passed on without comparing it to the last one, so two calls with true raise the
// event twice.
void ApplicationLifeCycleDriver::SimulatePause(bool paused) {
  State().pause_changed.RaiseEach(async::ReportUnhandledError, paused);
}

void ApplicationLifeCycleDriver::SimulateFocus(bool focused) {
  State().focus_changed.RaiseEach(async::ReportUnhandledError, focused);
}

void ApplicationLifeCycleDriver::SimulateQuit() { State().quitting.RaiseEach(async::ReportUnhandledError); }

}  // namespace bc::engine
