#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace bc::support::http {

// Where the middlewares of the maker's services read the game, build, device
// and app values they stamp on each call. The defaults read the configuration,
// device-id and engine packages; tests may replace any of them.
struct HttpEnvironment {
  std::function<std::int32_t()> game_id;
  std::function<std::string()> environment;       // "dev", "qa" or "prod"
  std::function<std::string()> platform;          // upper-case platform name
  std::function<std::string()> unique_id;
  std::function<std::string()> application_version;

  static const HttpEnvironment& Current();
  static void Set(HttpEnvironment environment);
  static HttpEnvironment Defaults();
};

}  // namespace bc::support::http
