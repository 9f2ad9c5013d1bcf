#pragma once

#include <functional>

#include "platform/core/event.h"

namespace bc::auth {

// The application's trips to the background and back and its end, as the
// session store hears of them.
class ILifeCycleListener {
 public:
  using Handler = std::function<void()>;
  virtual ~ILifeCycleListener() = default;

  // Adding under the key of a handler already added replaces it (see
  // core::Event::Add).
  virtual core::HandlerId AddAppFocused(Handler handler, core::HandlerKey key = {}) = 0;
  virtual bool RemoveAppFocused(core::HandlerId id) = 0;
  virtual core::HandlerId AddAppPaused(Handler handler, core::HandlerKey key = {}) = 0;
  virtual bool RemoveAppPaused(core::HandlerId id) = 0;
  virtual core::HandlerId AddAppEnded(Handler handler, core::HandlerKey key = {}) = 0;
  virtual bool RemoveAppEnded(core::HandlerId id) = 0;

  virtual void OnAppFocus() = 0;
  virtual void OnAppPause() = 0;
  virtual void OnAppEnd() = 0;
};

}  // namespace bc::auth
