#include "backend/core/protocol/app_version_state.h"

#include "backend/core/protocol/record_json.h"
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

void from_json(const core::Json& json, AppVersionState& state) {
  ReadMember(json, "Address", state.Address);
  ReadMember(json, "Resources", state.Resources);
  ReadMember(json, "IsReview", state.IsReview);
  ReadMember(json, "AosServerStatus", state.AosServerStatus);
  ReadMember(json, "IosServerStatus", state.IosServerStatus);
  ReadMember(json, "MaintenanceNotice", state.MaintenanceNotice);
  ReadMember(json, "AdditionalPayload", state.AdditionalPayload);
}

}  // namespace bc::backend
