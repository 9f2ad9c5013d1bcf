#include "backend/core/connection/login_option.h"

#include "platform/core/statics.h"
#include "platform/engine/device/device_locale.h"

namespace bc::backend {

LoginOption::LoginOption() : country(engine::DeviceLocale::CurrentUICulture().RegionName) {
  if (country.empty()) country = kUnknownCountry;
}

std::optional<backend::AppVersionState>& LoginOption::CurrentAppVersion() {
  static std::optional<backend::AppVersionState> current;
  static const core::StaticReset reset{"backend::LoginOption::CurrentAppVersion", [] { current.reset(); }};
  return current;
}

}  // namespace bc::backend
