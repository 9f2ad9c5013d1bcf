#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/core/date_time.h"
#include "platform/core/json.h"

namespace bc::backend {

// The maintenance notice of one app version: in force from StartDate up to,
// not including, EndDate, with its message per language code.
struct MaintenanceNotice {
  core::DateTime StartDate = core::DateTime::UnixEpoch();
  core::DateTime EndDate = core::DateTime::UnixEpoch();
  core::DateTime UpdateAt = core::DateTime::UnixEpoch();
  // The language whose message serves when the asked one has none.
  std::optional<std::string> DefaultLanguage;
  // None when the document held null: such a notice has no message at all.
  std::optional<std::map<std::string, std::string>> Messages = std::map<std::string, std::string>{};

  std::string ToString() const;
  friend bool operator==(const MaintenanceNotice&, const MaintenanceNotice&) = default;
};

// Reads the notice by the settings record rules (SettingsRecordReader);
// date-times are DocumentDateTime objects, so a null one fails the read.
void from_json(const core::Json& json, MaintenanceNotice& notice);

}  // namespace bc::backend
