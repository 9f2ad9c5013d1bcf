#pragma once

#include <cstdint>
#include <string>

#include "platform/relay/relay_types.h"

namespace bc::match {

// The relay framework's settings asset ("Relay/RelayServerSettings" in
// content/): the application settings a connection copies, the two
// time-to-live values and the name of the lockstep server plugin.
struct RelayServerSettings {
  relay::AppSettings AppSettings;
  std::int32_t PlayerTtlSeconds = 0;
  std::int32_t EmptyRoomTtlSeconds = 0;
  std::string PluginName;

  // Loaded once from the content asset; tests may overwrite fields.
  static RelayServerSettings& Get();
};

}  // namespace bc::match
