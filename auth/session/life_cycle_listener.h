#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "auth/session/life_cycle_listener_interface.h"
#include "platform/async/cancellation_token_source.h"
#include "platform/async/task.h"
#include "platform/core/event.h"
#include "platform/engine/scene/component.h"

namespace bc::auth {

// Relays the engine's pause and quit callbacks to the session store. Lives
// on a persistent engine object made at start-up. Main thread only.
class LifeCycleListener final : public engine::Component, public ILifeCycleListener {
 public:
  static constexpr std::string_view kObjectName = "AuthSessionManagement.LifeCycleListener";

  core::HandlerId AddAppFocused(Handler handler, core::HandlerKey key = {}) override {
    return app_focused_.Add(std::move(handler), key);
  }
  bool RemoveAppFocused(core::HandlerId id) override { return app_focused_.Remove(id); }
  core::HandlerId AddAppPaused(Handler handler, core::HandlerKey key = {}) override {
    return app_paused_.Add(std::move(handler), key);
  }
  bool RemoveAppPaused(core::HandlerId id) override { return app_paused_.Remove(id); }
  core::HandlerId AddAppEnded(Handler handler, core::HandlerKey key = {}) override {
    return app_ended_.Add(std::move(handler), key);
  }
  bool RemoveAppEnded(core::HandlerId id) override { return app_ended_.Remove(id); }

  void OnAppFocus() override;
  void OnAppPause() override;
  void OnAppEnd() override;

  void Awake() override;
  void OnDestroy() override;

 private:
  void OnApplicationPause(bool paused);
  // The device reports the end of a pause before the app runs again; the
  // focus waits one frame so that it comes when the app is running.
  static async::Task<void> FocusAfterOneFrame(std::shared_ptr<LifeCycleListener> self, async::CancellationToken token);

  core::Event<> app_focused_;
  core::Event<> app_paused_;
  core::Event<> app_ended_;
  // Cancels the focus waiting for its frame; linked to the destroy token.
  std::optional<async::CancellationTokenSource> pending_focus_;
};

}  // namespace bc::auth
