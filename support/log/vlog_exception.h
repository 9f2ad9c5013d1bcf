#pragma once

#include <cstdint>
#include <exception>
#include <string>

#include "platform/core/errors.h"

namespace bc::support {

// The log package's own exception; `SkipFrames` says how many frames a
// shortened stack trace leaves out.
class VLogException : public core::Exception {
 public:
  VLogException() : core::Exception("Exception of type 'VLogException' was thrown.") {}
  explicit VLogException(const std::string& message) : core::Exception(message) {}
  VLogException(const std::string& message, std::exception_ptr inner)
      : core::Exception(message), inner_(std::move(inner)) {}

  std::string_view TypeName() const noexcept override { return "VLogException"; }

  std::int32_t SkipFrames = 0;
  const std::exception_ptr& InnerException() const { return inner_; }

 private:
  std::exception_ptr inner_;
};

}  // namespace bc::support
