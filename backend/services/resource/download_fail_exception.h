#pragma once

#include <exception>
#include <string_view>

#include "backend/services/resource/load_target.h"
#include "platform/core/errors.h"

namespace bc::backend {

// The download of one category failed: "'<category>' download fail", with the
// failure that ended it as the inner error.
class DownloadFailException : public core::Exception {
 public:
  DownloadFailException(LoadTarget target, std::exception_ptr innerException);

  const LoadTarget& Target() const noexcept { return target_; }
  const std::exception_ptr& InnerException() const noexcept { return innerException_; }
  std::string_view TypeName() const noexcept override { return "DownloadFailException"; }

 private:
  LoadTarget target_;
  std::exception_ptr innerException_;
};

}  // namespace bc::backend
