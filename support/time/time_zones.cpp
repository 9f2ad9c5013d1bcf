#include "support/time/time_zones.h"

#include <date/tz.h>

#include <chrono>

namespace bc::support::time {
namespace {

using TickDuration = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

const date::time_zone* FindZone(std::initializer_list<const char*> names) {
  for (const char* name : names) {
    try {
      return date::locate_zone(name);
    } catch (const std::exception&) {
    }
  }
  return nullptr;
}

const date::time_zone* KstZone() {
  static const date::time_zone* zone = FindZone({"Korea Standard Time", "Asia/Seoul"});
  return zone;
}

const date::time_zone* LocalZone() {
  static const date::time_zone* zone = []() -> const date::time_zone* {
    try {
      return date::current_zone();
    } catch (const std::exception&) {
      return nullptr;
    }
  }();
  return zone;
}

core::DateTime Shift(const core::DateTime& utc, const date::time_zone* zone, std::chrono::seconds fallback,
                     core::DateTimeKind kind) {
  std::chrono::seconds offset = fallback;
  if (zone) {
    const auto instant = date::sys_days{date::year{1970} / 1 / 1} +
                         TickDuration(utc.Ticks() - core::DateTime::kUnixEpochTicks);
    offset = zone->get_info(date::floor<std::chrono::seconds>(instant)).offset;
  }
  return (utc + core::TimeSpan::FromSeconds(offset.count())).WithKind(kind);
}

}  // namespace

core::DateTime ToKstFromUtc(const core::DateTime& utc) {
  return Shift(utc, KstZone(), std::chrono::hours(9), core::DateTimeKind::Unspecified);
}

core::DateTime ToLocalFromUtc(const core::DateTime& utc) {
  return Shift(utc, LocalZone(), std::chrono::seconds(0), core::DateTimeKind::Local);
}

}  // namespace bc::support::time
