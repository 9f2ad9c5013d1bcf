/*
 * Holds the replaceable source of the country code behind a mutex, starting with one that reads
 * the device's region.
 */
#include "support/http/country_code_source.h"

#include <algorithm>
#include <cctype>
#include <mutex>

#include "platform/core/statics.h"
#include "platform/engine/device/device_locale.h"

namespace bc::support::http {
namespace {

struct Slot {
  std::mutex mutex;
  std::shared_ptr<ICountryCodeSource> source = std::make_shared<DeviceCountryCodeSource>();
};

Slot& GetSlot() {
  static Slot slot;
  // Resetting goes through Set, which replaces any installed source with a new device source.
  static core::StaticReset reset{"support.http.CountryCodeSource", [] { CountryCodeSource::Set(nullptr); }};
  return slot;
}

}  // namespace

std::string DeviceCountryCodeSource::GetCountryCode() {
  const std::string region = engine::DeviceLocale::CurrentUICulture().RegionName;
  // all_of is true for an empty range, so an empty region counts as blank just as one made of
  // spaces does.
  const bool blank =
      std::all_of(region.begin(), region.end(), [](unsigned char c) { return std::isspace(c) != 0; });
  return blank ? "UNKNOWN" : region;
}

std::shared_ptr<ICountryCodeSource> CountryCodeSource::Get() {
  auto& slot = GetSlot();
  std::lock_guard lock(slot.mutex);
  // Returns a shared pointer copied under the lock, so a caller's source stays alive even if Set
  // replaces it meanwhile.
  return slot.source;
}

void CountryCodeSource::Set(std::shared_ptr<ICountryCodeSource> source) {
  auto& slot = GetSlot();
  std::lock_guard lock(slot.mutex);
  slot.source = source ? std::move(source) : std::make_shared<DeviceCountryCodeSource>();
}

}  // namespace bc::support::http
