#include "backend/core/connection/timeout_option.h"

#include "platform/core/record_text.h"

namespace bc::backend {

std::string TimeoutOption::ToString() const {
  return core::RecordText("TimeoutOption").Member("retryCount", retryCount).Member("timeoutSec", timeoutSec).Finish();
}

}  // namespace bc::backend
