#pragma once

#include <string>

#include "backend/core/connection/nimbrel_callback.h"

namespace bc::shell {

// The few values the title flow publishes for the rest of the client.
struct GlobalStatics {
  // The backend connection's one callback object, made on first use.
  static backend::NimbrelCallback& NimbrelCallback();
  static std::string AppVersion;
  // Version of the downloaded tables, as decimal text.
  static std::string TableVersion;
  // "v" + AppVersion + " (" + TableVersion + ")".
  static std::string VersionDisplay;
};

}  // namespace bc::shell
