#include "auth/session/life_cycle_listener.h"

#include <exception>

#include "platform/async/forget.h"
#include "platform/async/frame_waits.h"
#include "platform/core/errors.h"
#include "platform/engine/application_life_cycle.h"
#include "support/log/package_loggers.h"

namespace bc::auth {

using Log = support::AuthSessionStorageVLog;

namespace {

constexpr std::string_view kPauseHandler = "OnApplicationPause";
constexpr std::string_view kQuitHandler = "OnApplicationQuit";

}  // namespace

void LifeCycleListener::Awake() {
  // The engine's callbacks outlive scene objects, so they reach the listener
  // only while it is still there.
  engine::ObjectRef<LifeCycleListener> self(this);
  engine::ApplicationLifeCycle::PauseChanged().Add(
      [self](bool paused) {
        if (auto* listener = self.Get()) listener->OnApplicationPause(paused);
      },
      core::HandlerKey{this, kPauseHandler});
  engine::ApplicationLifeCycle::Quitting().Add(
      [self] {
        if (auto* listener = self.Get()) listener->OnAppEnd();
      },
      core::HandlerKey{this, kQuitHandler});
}

void LifeCycleListener::OnDestroy() {
  engine::ApplicationLifeCycle::PauseChanged().Remove(core::HandlerKey{this, kPauseHandler});
  engine::ApplicationLifeCycle::Quitting().Remove(core::HandlerKey{this, kQuitHandler});
}

void LifeCycleListener::OnApplicationPause(bool paused) {
  if (!paused) {
    async::Forget(FocusAfterOneFrame(std::static_pointer_cast<LifeCycleListener>(shared_from_this())));
    return;
  }
  try {
    OnAppPause();
  } catch (const std::exception& error) {
    Log::Error(error.what());
  }
}

async::Task<void> LifeCycleListener::FocusAfterOneFrame(std::shared_ptr<LifeCycleListener> self) {
  try {
    // Named first: GCC 12 may destroy the temporaries of a co_await expression twice.
    auto waiting = async::NextFrame(self->GetCancellationTokenOnDestroy());
    co_await waiting;
    self->OnAppFocus();
  } catch (const core::OperationCanceledException&) {
    // Destroyed while waiting: nobody is left to tell.
  } catch (const std::exception& error) {
    Log::Error(error.what());
  }
}

void LifeCycleListener::OnAppFocus() {
  Log::Info("LifeCycleListener.OnAppFocus::Start");
  app_focused_();
  Log::Info("LifeCycleListener.OnAppFocus::Complete");
}

void LifeCycleListener::OnAppPause() {
  Log::Info("LifeCycleListener.OnAppPause::Start");
  app_paused_();
  Log::Info("LifeCycleListener.OnAppPause::Complete");
}

void LifeCycleListener::OnAppEnd() { app_ended_(); }

}  // namespace bc::auth
