/*
 * Finds the maintenance notice that applies to the running version and its text. Both
 * TryGetMessage overloads take the notice in force now from GetMaintenanceNotice, which looks up
 * the version's entry in the settings cache and checks its period; MaintenanceNoticeExtensions
 * then chooses the text.
 */
#include "backend/services/settings/maintenance_notice_manager.h"

#include <atomic>
#include <utility>

#include "backend/core/log/nim_log.h"
#include "backend/services/settings/maintenance_notice_extensions.h"
#include "backend/services/settings/notice_language.h"
#include "platform/core/device_clock.h"
#include "platform/core/errors.h"
#include "platform/core/statics.h"

namespace bc::backend {

namespace {

// Once a process; a reset lets each test start as a fresh process would.
std::atomic<bool> language_logged{false};
core::StaticReset reset_language_logged{"MaintenanceNoticeManager.languageLogged",
                                        [] { language_logged.store(false); }};

}  // namespace

MaintenanceNoticeManager::MaintenanceNoticeManager(std::shared_ptr<const AppSettingManager> settings)
    : settings_(std::move(settings)) {
  if (!settings_) throw core::ArgumentNullException::ForParameter("settings");
  // The exchange sets the flag and tests it in one step, so managers built at the same time log
  // once. The null check comes first, so a failed construction does not use up the log.
  if (!language_logged.exchange(true)) {
    NimLog::InternalInfo("[MaintenanceNoticeManager] language is " + CurrentNoticeLanguage());
  }
}

std::shared_ptr<const MaintenanceNotice> MaintenanceNoticeManager::GetMaintenanceNotice() const {
  return GetMaintenanceNotice(core::DeviceClock::UtcNow());
}

std::shared_ptr<const MaintenanceNotice> MaintenanceNoticeManager::GetMaintenanceNotice(
    const core::DateTime& dateTime) const {
  // Checked before the lookup, so a wrong kind raises even when the version has no notice.
  if (!dateTime.IsUtc()) throw core::ArgumentException("Kind must be Utc (Parameter 'dateTime')");
  const auto entry = settings_->GetAppVersionState(settings_->AppVersion());
  if (!entry || !entry->MaintenanceNotice) return nullptr;
  if (!MaintenanceNoticeExtensions::IsInForce(*entry->MaintenanceNotice, dateTime)) return nullptr;
  // Shares the entry's lifetime, so a refresh meanwhile cannot pull it away.
  return {entry, &*entry->MaintenanceNotice};
}

bool MaintenanceNoticeManager::TryGetMessage(const std::string& language, std::optional<std::string>& message) const {
  const auto notice = GetMaintenanceNotice();
  // The local pointer keeps the notice alive during the call; without a notice the helper gets
  // null, clears message and gives false.
  return MaintenanceNoticeExtensions::TryGetMessage(notice.get(), language, message);
}

bool MaintenanceNoticeManager::TryGetMessage(std::optional<std::string>& message) const {
  const auto notice = GetMaintenanceNotice();
  return MaintenanceNoticeExtensions::TryGetMessage(notice.get(), message);
}

}  // namespace bc::backend
