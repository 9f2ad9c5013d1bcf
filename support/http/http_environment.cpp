#include "support/http/http_environment.h"

#include <mutex>

#include "data/localisation/locale_provider.h"
#include "platform/core/statics.h"

namespace bc::support::http {
namespace {

HttpEnvironment& Slot() {
  static HttpEnvironment environment = HttpEnvironment::Defaults();
  return environment;
}

core::StaticReset reset_environment{"support.http.environment", [] { Slot() = HttpEnvironment::Defaults(); }};

}  // namespace

HttpEnvironment HttpEnvironment::Defaults() {
  HttpEnvironment e;
  e.game_id = [] { return 0; };
  e.environment = [] { return std::string("dev"); };
  e.platform = [] { return std::string("STANDALONE"); };
  e.country_code = [] { return data::LocaleProvider::SharedInstance()->GetCountryCode(); };
  e.unique_id = [] { return std::string(); };
  e.application_version = [] { return std::string(); };
  return e;
}

const HttpEnvironment& HttpEnvironment::Current() { return Slot(); }

void HttpEnvironment::Set(HttpEnvironment environment) {
  const HttpEnvironment defaults = Defaults();
  if (!environment.game_id) environment.game_id = defaults.game_id;
  if (!environment.environment) environment.environment = defaults.environment;
  if (!environment.platform) environment.platform = defaults.platform;
  if (!environment.country_code) environment.country_code = defaults.country_code;
  if (!environment.unique_id) environment.unique_id = defaults.unique_id;
  if (!environment.application_version) environment.application_version = defaults.application_version;
  Slot() = std::move(environment);
}

}  // namespace bc::support::http
