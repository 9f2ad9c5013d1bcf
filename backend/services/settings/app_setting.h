#pragma once

#include <map>
#include <string>

#include "backend/core/protocol/app_version_state.h"

namespace bc::backend {

// The application settings document: one entry per app version, keyed by
// the version's text form exactly as the back end wrote it.
struct AppSetting {
  std::map<std::string, AppVersionState> AppVersions;

  std::string ToString() const;
  friend bool operator==(const AppSetting&, const AppSetting&) = default;
};

}  // namespace bc::backend
