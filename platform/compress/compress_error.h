#pragma once

#include "platform/core/errors.h"

namespace bc::compress {

// Damaged or truncated compressed data, or output beyond the caller's cap.
class CompressionException : public core::IOException {
 public:
  using core::IOException::IOException;
  std::string_view TypeName() const noexcept override { return "CompressionException"; }
};

}  // namespace bc::compress
