#include "backend/core/connection/login_option.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backend/core/connection/timeout_option.h"
#include "platform/core/statics.h"
#include "platform/engine/device/device_locale.h"

namespace bc::backend {
namespace {

class FixedLocale : public engine::ILocaleSource {
 public:
  explicit FixedLocale(std::string name) : name_(std::move(name)) {}
  std::string CultureName() const override { return name_; }

 private:
  std::string name_;
};

void UseCulture(const std::string& name) { engine::DeviceLocale::SetSource(std::make_shared<FixedLocale>(name)); }

TEST(LoginOption, CountryIsTheDevicesRegionAtConstructionOrUnknown) {
  struct Case {
    const char* culture;
    const char* country;
  };
  for (const auto& [culture, country] : {
           Case{"ko-KR", "KR"},
           Case{"pt_BR.UTF-8", "BR"},
           Case{"en", "UNKNOWN"},  // a culture without a region
           Case{"", "UNKNOWN"},
       }) {
    UseCulture(culture);
    EXPECT_EQ(LoginOption().country, country) << culture;
  }
  UseCulture("ja-JP");
  const LoginOption option;
  UseCulture("fr-FR");
  EXPECT_EQ(option.country, "JP");
}

TEST(LoginOption, DefaultsLeaveIdleReleaseOffAndCompressFrom400Units) {
  const LoginOption option;
  EXPECT_EQ(option.host.rfind("ws://127.0.0.1:", 0), 0u) << option.host;
  EXPECT_EQ(option.targetPlatform, PlatformType::Guest);
  EXPECT_EQ(option.userData, std::nullopt);
  EXPECT_EQ(option.connect, (TimeoutOption{1, 5}));
  EXPECT_EQ(option.releaseConnection.ToString(), "TimeoutOption { retryCount = 1, timeoutSec = 0 }");
  EXPECT_EQ(option.callback, nullptr);
  EXPECT_EQ(option.AppVersion, std::nullopt);
  EXPECT_EQ(option.AppVersionState, std::nullopt);
  EXPECT_EQ(option.compressThresholdByte, 400);
  EXPECT_EQ(TimeoutOption(), (TimeoutOption{1, 5}));
}

TEST(LoginOption, CurrentAppVersionStartsEmptyAndIsResetBetweenRuns) {
  EXPECT_EQ(LoginOption::CurrentAppVersion(), std::nullopt);
  LoginOption::CurrentAppVersion() = AppVersionState{};
  core::ResetAllStatics();
  EXPECT_EQ(LoginOption::CurrentAppVersion(), std::nullopt);
}

}  // namespace
}  // namespace bc::backend
