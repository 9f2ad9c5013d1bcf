#pragma once

#include <memory>
#include <optional>
#include <string>

#include "backend/core/protocol/maintenance_notice.h"
#include "backend/services/settings/app_setting_manager.h"
#include "platform/core/date_time.h"

namespace bc::backend {

// The maintenance notice of the running version. It keeps no notice of its
// own: every call reads the settings cache anew, so a refresh shows on the
// next call. A cache left empty by a null document raises its
// InvalidOperationException from every call.
class MaintenanceNoticeManager {
 public:
  // The first construction in a process logs the player's language once.
  explicit MaintenanceNoticeManager(std::shared_ptr<const AppSettingManager> settings);

  // The notice in force now.
  std::shared_ptr<const MaintenanceNotice> GetMaintenanceNotice() const;
  // The notice of the running version's entry in force at `dateTime`, or
  // null; a `dateTime` not marked UTC raises ArgumentException.
  std::shared_ptr<const MaintenanceNotice> GetMaintenanceNotice(const core::DateTime& dateTime) const;

  // The message of the notice in force now (see MaintenanceNoticeExtensions).
  bool TryGetMessage(const std::string& language, std::optional<std::string>& message) const;
  // The same in the player's language.
  bool TryGetMessage(std::optional<std::string>& message) const;

 private:
  std::shared_ptr<const AppSettingManager> settings_;
};

}  // namespace bc::backend
