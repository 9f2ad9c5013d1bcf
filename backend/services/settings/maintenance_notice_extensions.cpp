/*
 * Tells whether a maintenance notice applies at a given instant and picks its text. The text
 * lookup tries up to three language keys in turn through TryTake and stops at the first hit.
 */
#include "backend/services/settings/maintenance_notice_extensions.h"

#include "backend/core/log/nim_log.h"
#include "backend/services/settings/notice_language.h"
#include "platform/core/errors.h"

namespace bc::backend {

namespace {

// Leaves message as it was on a miss; a stored empty string counts as a hit.
bool TryTake(const std::map<std::string, std::string>& messages, const std::string& key,
             std::optional<std::string>& message) {
  const auto it = messages.find(key);
  if (it == messages.end()) return false;
  message = it->second;
  return true;
}

}  // namespace

bool MaintenanceNoticeExtensions::IsInForce(const MaintenanceNotice& notice, const core::DateTime& dateTime) {
  if (!dateTime.IsUtc()) throw core::ArgumentException("Kind must be Utc (Parameter 'dateTime')");
  // For a notice from 10:00 to 12:00, 10:00 is in force and 12:00 is not; with equal start and end
  // no instant is.
  return notice.StartDate <= dateTime && dateTime < notice.EndDate;
}

bool MaintenanceNoticeExtensions::TryGetMessage(const MaintenanceNotice* notice, const std::string& language,
                                                std::optional<std::string>& message) {
  // Cleared first, so a false result does not leave the text of an earlier call behind.
  message.reset();
  if (notice == nullptr || !notice->Messages) return false;
  const auto& messages = *notice->Messages;

  NimLog::InternalDebug("MaintenanceNotice/1: try get " + language);
  if (TryTake(messages, language, message)) return true;

  const auto& fallback = notice->DefaultLanguage;
  NimLog::InternalDebug("MaintenanceNotice/2: try get defaultLanguage(" + fallback.value_or("") + ")");
  if (fallback && TryTake(messages, *fallback, message)) return true;

  NimLog::InternalDebug("MaintenanceNotice/3: try get en");
  return TryTake(messages, "en", message);
}

bool MaintenanceNoticeExtensions::TryGetMessage(const MaintenanceNotice* notice, std::optional<std::string>& message) {
  return TryGetMessage(notice, CurrentNoticeLanguage(), message);
}

}  // namespace bc::backend
