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

constexpr char kPauseHandler[] = "OnApplicationPause";
constexpr char kQuitHandler[] = "OnApplicationQuit";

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
  // A focus still waiting for its frame belongs to a trip that is over: a new
  // pause must not be followed by it, nor a second pause end run it twice.
  if (pending_focus_) pending_focus_->Cancel();
  pending_focus_.reset();
  if (!paused) {
    pending_focus_ = async::CancellationTokenSource::CreateLinkedTokenSource({GetCancellationTokenOnDestroy()});
    async::Forget(FocusAfterOneFrame(std::static_pointer_cast<LifeCycleListener>(shared_from_this()),
                                     pending_focus_->Token()));
    return;
  }
  try {
    OnAppPause();
  } catch (const std::exception& error) {
    Log::Error(error.what());
  }
}

async::Task<void> LifeCycleListener::FocusAfterOneFrame(std::shared_ptr<LifeCycleListener> self,
                                                        async::CancellationToken token) {
  try {
    // Named first: GCC 12 may destroy the temporaries of a co_await expression twice.
    auto waiting = async::NextFrame(token);
    co_await waiting;
    self->OnAppFocus();
  } catch (const core::OperationCanceledException&) {
    // Destroyed, or paused again, while waiting: this focus is void.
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
