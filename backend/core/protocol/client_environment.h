#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/core/protocol/resource_version_state.h"
#include "platform/core/json.h"
#include "support/config/app_env.h"

namespace bc::backend {

// What is logging in: the build's platform, the app version, the country and
// the resource versions it holds.
struct ClientEnvironment {
  // Never filled by the client.
  std::optional<std::string> ip;
  std::optional<std::vector<std::string>> ips;
  // The member name of the build's platform; use OsType/SetOsType.
  std::optional<std::string> os;
  std::optional<std::string> appVersion;
  std::optional<std::string> country;
  // Null when the client knows no app version state.
  std::optional<std::map<std::string, ResourceVersionState>> resourceVersions{std::in_place};
  bool isEditor = false;

  // `os` parsed by member name; NotSupported when it names none.
  support::PlatformType OsType() const;
  void SetOsType(support::PlatformType platform);
  // The platform of the running build.
  static support::PlatformType GetPlatformType();

  std::string ToString() const;
  friend bool operator==(const ClientEnvironment&, const ClientEnvironment&) = default;
};

void to_json(core::Json& json, const ClientEnvironment& environment);
void from_json(const core::Json& json, ClientEnvironment& environment);

}  // namespace bc::backend
