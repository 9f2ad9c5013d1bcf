#pragma once

#include <optional>
#include <string_view>

#include "platform/core/date_time.h"
#include "platform/core/json.h"

namespace bc::support::user_agreement {

// One answer of the player to the agreement dialog.
struct VelmoraConsentState {
  bool isAgreed = false;
  core::DateTimeOffset agreedAt;

  // {"isAgreed": bool, "agreedAt": "2024-05-01T21:04:05.1234567+09:00"}
  core::Json ToJson() const;
  // None when the value is not such an object.
  static std::optional<VelmoraConsentState> FromJson(const core::Json& json);
};

// The current local time with the device zone's offset.
core::DateTimeOffset LocalNowWithOffset();

// An ISO 8601 date and time with "Z" or a "+hh:mm" offset, keeping the offset.
std::optional<core::DateTimeOffset> ParseDateTimeOffset(std::string_view text);

}  // namespace bc::support::user_agreement
