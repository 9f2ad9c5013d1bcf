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

namespace {

// DisabledTime is left out: nothing in the client reads it.
constexpr auto entry_fields = std::tuple{JsonField("Address", &AppVersionState::Address),
                                     JsonField("Resources", &AppVersionState::Resources),
                                     JsonField("IsReview", &AppVersionState::IsReview),
                                     JsonField("AosServerStatus", &AppVersionState::AosServerStatus),
                                     JsonField("IosServerStatus", &AppVersionState::IosServerStatus),
                                     JsonField("MaintenanceNotice", &AppVersionState::MaintenanceNotice),
                                     JsonField("AdditionalPayload", &AppVersionState::AdditionalPayload)};

}  // namespace

void from_json(const core::Json& json, AppVersionState& state) { ReadFields(json, state, entry_fields); }

}  // namespace bc::backend
