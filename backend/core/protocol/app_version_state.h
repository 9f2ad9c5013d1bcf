#pragma once

#include <map>
#include <optional>
#include <string>

#include "backend/core/protocol/maintenance_notice.h"
#include "backend/core/protocol/resource_version_state.h"
#include "backend/core/protocol/server_open_type.h"
#include "platform/core/date_time.h"
#include "platform/core/json.h"

namespace bc::backend {

// The settings entry of one app version.
struct AppVersionState {
  // Kept for the publishing side; the client does not read it.
  std::optional<std::string> Address;
  // Resource category name to the state of its archive.
  std::map<std::string, ResourceVersionState> Resources;
  // The version is under store review.
  bool IsReview = false;
  ServerOpenType AosServerStatus = ServerOpenType::Close;
  ServerOpenType IosServerStatus = ServerOpenType::Close;
  std::optional<backend::MaintenanceNotice> MaintenanceNotice;
  // Free text for the game.
  std::optional<std::string> AdditionalPayload;
  std::optional<core::DateTime> DisabledTime;

  std::string ToString() const;
  friend bool operator==(const AppVersionState&, const AppVersionState&) = default;
};

// Reads the entry by the settings record rules (SettingsRecordReader);
// DisabledTime is never read.
void from_json(const core::Json& json, AppVersionState& state);

}  // namespace bc::backend
