/*
 * Keeps one process-wide set of functions that yield the game, build, device and app values.
 * Readers take the set by reference and call a function when they need a value, so the defaults
 * look each value up anew on every call. Nothing here takes a lock, so replacing the set must not
 * overlap with reads.
 */
#include "support/http/http_environment.h"

#include <cctype>
#include <mutex>

#include "platform/core/statics.h"
#include "platform/engine/application.h"
#include "support/config/velmora_config.h"
#include "support/device_id/velmora_uuid.h"

namespace bc::support::http {
namespace {

HttpEnvironment& Slot() {
  static HttpEnvironment environment = HttpEnvironment::Defaults();
  return environment;
}

core::StaticReset reset_environment{"support.http.environment", [] { Slot() = HttpEnvironment::Defaults(); }};

std::string EnvironmentText() {
  switch (VelmoraConfig::Env::Current()) {
    case AppEnv::QA:
      return "qa";
    case AppEnv::PROD:
      return "prod";
    default:
      return "dev";
  }
}

std::string UpperPlatformName() {
  std::string name(PlatformTypeName(VelmoraConfig::Platform::Current));
  // std::toupper is undefined for negative values, hence the cast of a possibly signed char.
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

}  // namespace

HttpEnvironment HttpEnvironment::Defaults() {
  HttpEnvironment e;
  e.game_id = [] { return VelmoraConfig::Game::Id(); };
  e.environment = &EnvironmentText;
  e.platform = &UpperPlatformName;
  e.unique_id = [] { return VelmoraUUID::GetUniqueId(); };
  e.application_version = [] { return engine::Application::Version(); };
  return e;
}

const HttpEnvironment& HttpEnvironment::Current() { return Slot(); }

// Fills each empty function from the defaults, not from the set in use: after a Set with only
// `platform` given, the other four are the defaults again, even if an earlier Set had replaced
// them.
void HttpEnvironment::Set(HttpEnvironment environment) {
  const HttpEnvironment defaults = Defaults();
  if (!environment.game_id) environment.game_id = defaults.game_id;
  if (!environment.environment) environment.environment = defaults.environment;
  if (!environment.platform) environment.platform = defaults.platform;
  if (!environment.unique_id) environment.unique_id = defaults.unique_id;
  if (!environment.application_version) environment.application_version = defaults.application_version;
  Slot() = std::move(environment);
}

}  // namespace bc::support::http
