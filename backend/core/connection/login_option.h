#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "backend/core/connection/nimbrel_callback.h"
#include "backend/core/connection/platform_type.h"
#include "backend/core/connection/timeout_option.h"
#include "backend/core/protocol/app_version_state.h"
#include "platform/core/version.h"

namespace bc::backend {

// What one login attempt of the backend client uses: where the backend is,
// how a plain login signs in, what the client reports about itself, the
// connection's time-outs, the game's callbacks, the app version and its
// settings entry, and the size from which requests go out compressed. The
// game makes a fresh one per attempt.
class LoginOption {
 public:
  // A backend a developer runs on this machine. Only loopback, so that an
  // option nobody filled in can never reach a real server; shipped callers
  // always set the address.
  static constexpr std::string_view kDevelopmentHost = "ws://127.0.0.1:8080";
  // The country reported when the device's region is unknown.
  static constexpr std::string_view kUnknownCountry = "UNKNOWN";

  // The defaults; the country is the device's region at this moment.
  LoginOption();

  // Base address of the backend; the connection appends its connect path.
  std::string host{kDevelopmentHost};
  // What the one-option login signs in with.
  PlatformType targetPlatform = PlatformType::Guest;
  // Two-letter region code sent in the login's client environment.
  std::string country;
  // Opaque text sent with the login request.
  std::optional<std::string> userData;
  // Connect and response time-out, keep-alive limit and reconnect attempts.
  TimeoutOption connect{1, 5};
  // Idle time before the connection is released (0: never) and reconnect
  // attempts after a release.
  TimeoutOption releaseConnection{1, 0};
  // The game's connection callbacks; none is allowed.
  std::shared_ptr<NimbrelCallback> callback;
  // Filled by the application shell before the login.
  std::optional<core::Version> AppVersion;
  // The current app-settings entry, filled by the application shell; the
  // connection reports its resource versions.
  std::optional<backend::AppVersionState> AppVersionState;
  // Envelope length in UTF-16 code units from which requests go out as
  // compressed binary frames.
  std::int32_t compressThresholdByte = 400;

  // The settings entry the connection falls back to when an option carries
  // none. Nothing in the client sets it.
  static std::optional<backend::AppVersionState>& CurrentAppVersion();
};

}  // namespace bc::backend
