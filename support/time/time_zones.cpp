/*
 * Turns UTC into Korean or local time by finding the zone offset in force at that instant and
 * adding it. The Korean and device zones are looked up once and kept, while a local override,
 * guarded by a mutex, takes precedence over the device zone. A zone that cannot be found becomes a
 * null pointer, and the conversion then uses the fixed offset stored beside it.
 */
#include "support/time/time_zones.h"

#include <date/tz.h>

#include <chrono>
#include <mutex>
#include <string>

#include "platform/core/errors.h"
#include "platform/core/statics.h"

namespace bc::support::time {
namespace {

using TickDuration = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// Tries the names in order. locate_zone throws for an unknown name, so the catch moves on to the
// next one; null means that none matched.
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

const date::time_zone* DeviceZone() {
  static const date::time_zone* zone = []() -> const date::time_zone* {
    try {
      return date::current_zone();
    } catch (const std::exception&) {
      // Null makes LocalZone() return a zero fixed offset, which is UTC.
      return nullptr;
    }
  }();
  return zone;
}

// A zone of the database, or a fixed offset when `zone` is null.
struct Zone {
  const date::time_zone* zone = nullptr;
  std::chrono::seconds fixed{0};
};

// The zone set in place of the device's; read from every logging thread.
struct LocalOverride {
  std::mutex mutex;
  bool set = false;
  Zone zone;
};

// The state is declared before the reset, so it already exists when the reset is registered on
// first use.
LocalOverride& Override() {
  static LocalOverride state;
  static core::StaticReset reset{"support.time.LocalZone", [] { ResetLocalZone(); }};
  return state;
}

void SetOverride(Zone zone) {
  LocalOverride& state = Override();
  // The flag and the zone change under one lock, so a reader cannot pair a new flag with an old
  // zone.
  std::lock_guard lock(state.mutex);
  state.set = true;
  state.zone = zone;
}

Zone LocalZone() {
  {
    LocalOverride& state = Override();
    std::lock_guard lock(state.mutex);
    if (state.set) return state.zone;
  }
  return Zone{DeviceZone(), std::chrono::seconds(0)};
}

// With the fixed nine hours, 2024-01-01 20:00 UTC becomes 2024-01-02 05:00. The kind only labels
// the result and does not affect the sum.
core::DateTime Shift(const core::DateTime& utc, const Zone& zone, core::DateTimeKind kind) {
  std::chrono::seconds offset = zone.fixed;
  if (zone.zone) {
    const auto instant = date::sys_days{date::year{1970} / 1 / 1} +
                         TickDuration(utc.Ticks() - core::DateTime::kUnixEpochTicks);
    // Ticks are 100 ns units, but the lookup takes whole seconds. Flooring also holds before 1970,
    // where -0.5 s must become -1 s, not 0.
    offset = zone.zone->get_info(date::floor<std::chrono::seconds>(instant)).offset;
  }
  return (utc + core::TimeSpan::FromSeconds(offset.count())).WithKind(kind);
}

}  // namespace

core::DateTime ToKstFromUtc(const core::DateTime& utc) {
  return Shift(utc, Zone{KstZone(), std::chrono::hours(9)}, core::DateTimeKind::Unspecified);
}

core::DateTime ToLocalFromUtc(const core::DateTime& utc) {
  return Shift(utc, LocalZone(), core::DateTimeKind::Local);
}

void SetLocalZone(std::string_view zoneName) {
  const date::time_zone* zone = nullptr;
  try {
    zone = date::locate_zone(std::string(zoneName));
  } catch (const std::exception&) {
    std::string message = "Unknown time zone '";
    message.append(zoneName).append("'.");
    throw core::ArgumentException(message);
  }
  SetOverride(Zone{zone, std::chrono::seconds(0)});
}

void SetLocalZone(core::TimeSpan fixedOffset) {
  // Whole seconds only: 5 h 30 min gives 19800 s, and a fraction of a second is dropped toward
  // zero.
  SetOverride(Zone{nullptr, std::chrono::seconds(fixedOffset.Ticks() / core::TimeSpan::kTicksPerSecond)});
}

void ResetLocalZone() {
  LocalOverride& state = Override();
  std::lock_guard lock(state.mutex);
  state.set = false;
  state.zone = Zone{};
}

}  // namespace bc::support::time
