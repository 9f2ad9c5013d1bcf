/*
 * Turns the stored build time into date values and fills the build identity from JSON.
 * BuildTimeLocal starts from BuildTimeUtc, so a tick count out of range fails there, before the
 * time zone is looked up.
 */
#include "support/build_settings/app_build_setting.h"

#include <date/tz.h>

#include <chrono>

#include "platform/core/errors.h"

namespace bc::support {

core::DateTime AppBuildSetting::BuildTimeUtc() const { return core::DateTime(BuildTime, core::DateTimeKind::Utc); }

core::DateTime AppBuildSetting::BuildTimeLocal() const {
  const auto utc = BuildTimeUtc();
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
  // The zone lookup counts from 1970, ticks from year 1, so the epoch is subtracted first. The
  // offset is the one in force at the build instant, not today's: +02:00 is 7,200 s, or
  // 72,000,000,000 ticks.
  const date::sys_time<Ticks> instant{Ticks(utc.Ticks() - core::DateTime::kUnixEpochTicks)};
  const auto offset = date::current_zone()->get_info(instant).offset;
  const auto offset_ticks = std::chrono::duration_cast<Ticks>(offset).count();
  return core::DateTime(utc.Ticks() + offset_ticks, core::DateTimeKind::Local);
}

// Fields are assigned one by one, so a wrong type midway leaves the earlier ones already changed.
void AppBuildSetting::ReadJson(const core::Json& json) {
  try {
    core::ReadField(json, "companyIdentifier", CompanyIdentifier);
    core::ReadField(json, "appIdentifier", AppIdentifier);
    core::ReadField(json, "appVersion", AppVersion);
    core::ReadField(json, "overrideAndroidBundleId", OverrideAndroidBundleId);
    core::ReadField(json, "overrideIosBundleId", OverrideIosBundleId);
    core::ReadField(json, "androidBundleId", AndroidBundleId);
    core::ReadField(json, "iosBundleId", IosBundleId);
    core::ReadField(json, "buildTime", BuildTime);
  } catch (const core::Json::exception& e) {
    throw core::FormatException("AppBuildSetting has a field of the wrong type: " + std::string(e.what()));
  }
}

}  // namespace bc::support
