#include "auth/agent/client/auth_client_dto.h"
#include "support/settings_asset/gloam_asset_setting.h"
#include "support/time/time_zones.h"

namespace bc::auth {
namespace {

// A date-time without a zone designator, as the clock on the wall shows it:
// read with the ISO reader as if it were UTC, then taken as wall-clock ticks.
std::optional<core::DateTime> ParseWallClock(std::string text) {
  if (text.size() == 10) text += "T00:00:00";  // a date alone is its midnight
  if (text.size() > 10 && text[10] == ' ') text[10] = 'T';
  auto parsed = core::DateTime::ParseIso8601Utc(text + "Z");
  if (!parsed) return std::nullopt;
  return parsed->WithKind(core::DateTimeKind::Unspecified);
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
