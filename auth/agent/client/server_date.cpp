#include <date/date.h>

#include <chrono>
#include <sstream>

#include "auth/agent/client/auth_client_dto.h"
#include "support/settings_asset/gloam_asset_setting.h"
#include "support/time/time_zones.h"

namespace bc::auth {
namespace {

using TickDuration = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// A date-time without a zone designator, as the clock on the wall shows it.
std::optional<core::DateTime> ParseWallClock(std::string_view text) {
  for (const char* format : {"%FT%T", "%F %T", "%FT%R", "%F"}) {
    std::istringstream in{std::string(text)};
    date::local_time<TickDuration> parsed;
    in >> date::parse(format, parsed);
    if (in.fail() || in.peek() != std::char_traits<char>::eof()) continue;
    const std::int64_t ticks =
        (parsed.time_since_epoch() - date::local_days{date::year{1} / 1 / 1}.time_since_epoch()).count();
    if (ticks < 0 || ticks > core::DateTime::kMaxTicks) return std::nullopt;
    return core::DateTime(ticks, core::DateTimeKind::Unspecified);
  }
  return std::nullopt;
}

// The UTC instant of a device-local wall-clock time. The zone's offset is
// taken at the instant it yields, so times near a change of offset land on
// the offset in force then.
std::optional<core::DateTime> LocalToUtc(const core::DateTime& wall) {
  try {
    const auto offsetAt = [](const core::DateTime& utc) {
      return support::time::ToLocalFromUtc(utc).WithKind(core::DateTimeKind::Utc) - utc;
    };
    const auto guess = wall.WithKind(core::DateTimeKind::Utc);
    auto utc = guess - offsetAt(guess);
    const auto corrected = guess - offsetAt(utc);
    if (corrected != utc) utc = corrected;
    return utc;
  } catch (const std::exception&) {
    return std::nullopt;  // the shift left the calendar's range
  }
}

}  // namespace

core::DateTime ParseServerDate(const std::optional<std::string>& text) {
  if (!text) return core::DateTime::MinValue();
  const std::string trimmed = support::Trim(*text);
  if (auto utc = core::DateTime::ParseIso8601Utc(trimmed)) return *utc;
  if (auto wall = ParseWallClock(trimmed)) {
    if (auto utc = LocalToUtc(*wall)) return *utc;
  }
  return core::DateTime::MinValue();
}

}  // namespace bc::auth
