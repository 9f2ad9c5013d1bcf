#include "backend/services/resource/download_progress.h"

#include "backend/core/connection/nimbrel_callback.h"

namespace bc::backend {

void ProgressHandler::Report(std::int64_t bytesTransferred, std::int64_t totalByteCount) const {
  auto* main = NimbrelCallback::MainThreadContext();
  if (main == nullptr || !progress_) return;
  main->Post([progress = progress_, category = target_.Category, bytesTransferred, totalByteCount] {
    progress(category, bytesTransferred, totalByteCount);
  });
}

}  // namespace bc::backend
