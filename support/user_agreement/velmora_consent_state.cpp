/*
 * Converts the agreement state to and from JSON and handles times that carry their UTC offset. The
 * offset is kept beside the local clock time, so a stored moment can be read back in both forms.
 */
#include "support/user_agreement/velmora_consent_state.h"

#include <cctype>

#include "platform/core/device_clock.h"
#include "support/time/time_zones.h"

namespace bc::support::user_agreement {

core::Json VelmoraConsentState::ToJson() const {
  core::Json json = core::Json::object();
  json["isAgreed"] = isAgreed;
  json["agreedAt"] = agreedAt.ToRoundTripString();
  return json;
}

// A missing member keeps its default, but one of the wrong type or an unreadable time rejects the
// whole state.
std::optional<VelmoraConsentState> VelmoraConsentState::FromJson(const core::Json& json) {
  if (!json.is_object()) return std::nullopt;
  VelmoraConsentState state;
  if (auto it = json.find("isAgreed"); it != json.end()) {
    if (!it->is_boolean()) return std::nullopt;
    state.isAgreed = it->get<bool>();
  }
  if (auto it = json.find("agreedAt"); it != json.end()) {
    if (!it->is_string()) return std::nullopt;
    auto at = ParseDateTimeOffset(it->get<std::string>());
    if (!at) return std::nullopt;
    state.agreedAt = *at;
  }
  return state;
}

core::DateTimeOffset LocalNowWithOffset() {
  // The clock is read once, so the difference is purely the zone's: 03:00 UTC and 12:00 local give
  // +09:00.
  const core::DateTime utc = core::DeviceClock::UtcNow();
  const core::DateTime local = time::ToLocalFromUtc(utc);
  return core::DateTimeOffset(local, core::TimeSpan::FromTicks(local.Ticks() - utc.Ticks()));
}

std::optional<core::DateTimeOffset> ParseDateTimeOffset(std::string_view text) {
  const auto utc = core::DateTime::ParseIso8601Utc(text);
  if (!utc) return std::nullopt;
  core::TimeSpan offset;
  if (!text.empty() && text.back() != 'Z' && text.back() != 'z' && text.size() >= 6) {
    const std::string_view tail = text.substr(text.size() - 6);
    // The colon test tells an offset from the end of a bare date, which has '-' in that place.
    if ((tail[0] == '+' || tail[0] == '-') && tail[3] == ':') {
      const int hours = (tail[1] - '0') * 10 + (tail[2] - '0');
      const int minutes = (tail[4] - '0') * 10 + (tail[5] - '0');
      // For "-03:30" this gives 3 * 60 + 30 = 210 minutes, and the sign is then applied to the
      // whole, giving -210.
      offset = core::TimeSpan::FromMinutes(hours * 60 + minutes);
      if (tail[0] == '-') offset = -offset;
    }
  }
  // Adding the offset restores the clock time as written: "12:00:00+09:00" is parsed as 03:00 UTC
  // and becomes 12:00 again.
  return core::DateTimeOffset((*utc + offset).WithKind(core::DateTimeKind::Unspecified), offset);
}

}  // namespace bc::support::user_agreement
