#pragma once

#include <functional>

#include "platform/async/task.h"
#include "platform/core/event.h"

namespace bc::support::user_agreement {

// The operating system's tracking-permission request. This platform has
// none: tracking counts as authorised and a request only reports that.
class AppTrackingTransparencyService {
 public:
  static void Initialize();

  bool IsTrackingAuthorized() const { return true; }
  bool IsAttRequired() const { return false; }
  bool GetIsAttSupported() const { return false; }
  bool GetIsTrackingAuthorized() const { return true; }

  async::Task<bool> RequestAttIfRequiredAsync();

  static core::HandlerId AddTrackingAuthorizationChanged(std::function<void(bool)> handler);
  static bool RemoveTrackingAuthorizationChanged(core::HandlerId id);

  // The flags, for tests and diagnostics.
  static bool IsRequestingAtt();
  static bool IsAttSupported();
  static bool PrevIsTrackingAuthorized();

 private:
  static void CheckChanged();
};

}  // namespace bc::support::user_agreement
