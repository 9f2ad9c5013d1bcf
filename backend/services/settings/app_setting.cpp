#include "backend/services/settings/app_setting.h"

#include "platform/core/record_text.h"

namespace bc::backend {

std::string AppSetting::ToString() const {
  return core::RecordText("AppSetting").Member("AppVersions", AppVersions).Finish();
}

}  // namespace bc::backend
