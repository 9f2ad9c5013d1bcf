#pragma once

#include <map>
#include <string>

#include "backend/core/protocol/app_version_state.h"
#include "platform/core/json.h"

namespace bc::backend {

// The application settings document: one entry per app version, keyed by
// the version's text form exactly as the back end wrote it.
struct AppSetting {
  std::map<std::string, AppVersionState> AppVersions;

  std::string ToString() const;
  friend bool operator==(const AppSetting&, const AppSetting&) = default;
};

// Reads by the settings record rules (SettingsRecordReader); a null
// AppVersions gives no entries and a null entry is skipped.
void from_json(const core::Json& json, AppSetting& setting);

}  // namespace bc::backend
