#pragma once

#include <cstdint>
#include <string>

#include "platform/core/date_time.h"
#include "platform/core/json.h"
#include "support/settings_asset/gloam_object.h"

namespace bc::support {

// The application's identity for the build pipeline, loaded from
// BuildSettings/AppBuildSetting. Nothing in the running client reads it.
class AppBuildSetting : public GloamObject<AppBuildSetting> {
 public:
  static constexpr std::string_view kAssetFolder = "Assets/Velmora/Resources/BuildSettings";
  static void DescribeGloamType(GloamTypeInfo& type) {
    type.declared = GloamAssetSetting{.AssetFolder = std::string(kAssetFolder)};
  }

  std::string CompanyIdentifier;
  std::string AppIdentifier = "myapp";
  std::string AppVersion;
  bool OverrideAndroidBundleId = false;
  bool OverrideIosBundleId = false;
  std::string AndroidBundleId;
  std::string IosBundleId;
  std::int64_t BuildTime = 0;  // ticks of 100 ns since 0001-01-01, UTC

  // Out-of-range ticks raise ArgumentOutOfRangeException.
  core::DateTime BuildTimeUtc() const;
  // The build time on the device's clock (its time zone).
  core::DateTime BuildTimeLocal() const;

  // Fields "companyIdentifier", "appIdentifier", "appVersion",
  // "overrideAndroidBundleId", "overrideIosBundleId", "androidBundleId",
  // "iosBundleId", "buildTime".
  void ReadJson(const core::Json& json) override;
};

}  // namespace bc::support
