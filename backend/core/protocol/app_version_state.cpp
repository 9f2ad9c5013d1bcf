/*
 * Fills the settings entry of one app version from JSON through a single reader, and renders an
 * entry as text. The text form also lists DisabledTime, which reading leaves as it was in the
 * target, so an entry read into a fresh object shows it unset.
 */
#include "backend/core/protocol/app_version_state.h"

#include "backend/core/protocol/settings_record_reader.h"
#include "platform/core/record_text.h"

namespace bc::backend {

std::string AppVersionState::ToString() const {
  return core::RecordText("AppVersionState")
      .Member("Address", Address)
      .Member("Resources", Resources)
      .Member("IsReview", IsReview)
      .Member("AosServerStatus", AosServerStatus)
      .Member("IosServerStatus", IosServerStatus)
      .Member("MaintenanceNotice", MaintenanceNotice)
      .Member("AdditionalPayload", AdditionalPayload)
      .Member("DisabledTime", DisabledTime)
      .Finish();
}

// DisabledTime is not read: nothing in the client uses it.
void from_json(const core::Json& json, AppVersionState& state) {
  const SettingsRecordReader reader(json);
  reader.Read("Address", state.Address);
  // Resources is a map of records and MaintenanceNotice a single optional record, so each goes
  // through its own reader call, unlike the plain members.
  reader.ReadRecordMap("Resources", state.Resources);
  reader.Read("IsReview", state.IsReview);
  reader.Read("AosServerStatus", state.AosServerStatus);
  reader.Read("IosServerStatus", state.IosServerStatus);
  reader.ReadRecord("MaintenanceNotice", state.MaintenanceNotice);
  reader.Read("AdditionalPayload", state.AdditionalPayload);
}

}  // namespace bc::backend
