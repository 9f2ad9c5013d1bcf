#include "backend/services/resource/download_fail_exception.h"

#include <fmt/format.h>

#include <utility>

namespace bc::backend {

DownloadFailException::DownloadFailException(LoadTarget target, std::exception_ptr innerException)
    : core::Exception(fmt::format("'{}' download fail", target.Category)),
      target_(std::move(target)),
      innerException_(std::move(innerException)) {}

}  // namespace bc::backend
