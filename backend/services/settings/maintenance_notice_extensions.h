#pragma once

#include <optional>
#include <string>

#include "backend/core/protocol/maintenance_notice.h"
#include "platform/core/date_time.h"

namespace bc::backend {

struct MaintenanceNoticeExtensions {
  // In force from StartDate up to, not including, EndDate. A `dateTime` not
  // marked UTC raises ArgumentException, even when it names the same instant.
  static bool IsInForce(const MaintenanceNotice& notice, const core::DateTime& dateTime);
  // The notice's message in `language`, else in its DefaultLanguage, else in
  // "en" (keys exact), each try written as a Debug record to the ambient
  // logger. A null notice, or one without Messages, gives false silently.
  static bool TryGetMessage(const MaintenanceNotice* notice, const std::string& language,
                            std::optional<std::string>& message);
  // The same in the player's language (CurrentNoticeLanguage).
  static bool TryGetMessage(const MaintenanceNotice* notice, std::optional<std::string>& message);
};

}  // namespace bc::backend
