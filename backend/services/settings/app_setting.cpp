/*
 * Reads the settings record's one member from JSON through the shared record reader, which applies
 * its rules, and writes that same member as text.
 */
#include "backend/services/settings/app_setting.h"

#include "backend/core/protocol/settings_record_reader.h"
#include "platform/core/record_text.h"

namespace bc::backend {

std::string AppSetting::ToString() const {
  return core::RecordText("AppSetting").Member("AppVersions", AppVersions).Finish();
}

void from_json(const core::Json& json, AppSetting& setting) {
  const SettingsRecordReader reader(json);
  reader.ReadRecordMap("AppVersions", setting.AppVersions);
}

}  // namespace bc::backend
