#include "backend/core/protocol/maintenance_notice.h"

#include "backend/core/protocol/settings_record_reader.h"
#include "platform/core/record_text.h"

namespace bc::backend {

std::string MaintenanceNotice::ToString() const {
  return core::RecordText("MaintenanceNotice")
      .Member("StartDate", StartDate)
      .Member("EndDate", EndDate)
      .Member("UpdateAt", UpdateAt)
      .Member("DefaultLanguage", DefaultLanguage)
      .Member("Messages", Messages)
      .Finish();
}

void from_json(const core::Json& json, MaintenanceNotice& notice) {
  const SettingsRecordReader reader(json);
  reader.Read("StartDate", notice.StartDate);
  reader.Read("EndDate", notice.EndDate);
  reader.Read("UpdateAt", notice.UpdateAt);
  reader.Read("DefaultLanguage", notice.DefaultLanguage);
  reader.Read("Messages", notice.Messages);
}

}  // namespace bc::backend
