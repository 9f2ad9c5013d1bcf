#include "backend/core/protocol/nimbrel_session_active_state.h"
#include "backend/core/protocol/popup_images.h"
#include "platform/core/record_text.h"

namespace bc::backend {

std::string NimbrelSessionActiveState::ToString() const {
  return core::RecordText("NimbrelSessionActiveState")
      .Member("state", state)
      .Member("lastActiveTimeUtc", lastActiveTimeUtc)
      .Finish();
}

std::string PopupImages::ToString() const {
  return core::RecordText("PopupImages")
      .Member("Id", Id)
      .Member("Url", Url)
      .Member("StartTime", StartTime)
      .Member("EndTime", EndTime)
      .Finish();
}

}  // namespace bc::backend
