#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "backend/services/resource/load_target.h"

namespace bc::backend {

// Told the bytes received so far of one category's archive; runs on the main thread.
using DownloadProgressDelegate =
    std::function<void(const std::string& category, std::int64_t bytesTransferred, std::int64_t totalByteCount)>;

// The progress receiver of one target's storage download.
class ProgressHandler {
 public:
  ProgressHandler(LoadTarget target, DownloadProgressDelegate progress)
      : target_(std::move(target)), progress_(std::move(progress)) {}

  const LoadTarget& Target() const { return target_; }

  // Called from whatever thread the storage client reports on: posts the
  // delegate's call to the main thread without waiting, or drops the report
  // when no main thread is known yet. Calls run in the order posted, possibly
  // after the download has ended.
  void Report(std::int64_t bytesTransferred, std::int64_t totalByteCount) const;
  void operator()(std::int64_t bytesTransferred, std::int64_t totalByteCount) const {
    Report(bytesTransferred, totalByteCount);
  }

 private:
  LoadTarget target_;
  DownloadProgressDelegate progress_;
};

}  // namespace bc::backend
