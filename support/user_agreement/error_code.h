#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace bc::support::user_agreement {

enum class ErrorCode : std::int32_t { None = 0, Fatal = 1, Cancelled = 2, NetworkNotConnected = 3, Timeout = 4 };

std::string_view ErrorCodeName(ErrorCode code);

// The outcome of the agreement package's start-up.
struct InitResult {
  ErrorCode errorCode = ErrorCode::None;

  bool Success() const { return errorCode == ErrorCode::None; }
  // "Success: True, ErrorCode: None"
  std::string ToString() const;
  friend bool operator==(const InitResult&, const InitResult&) = default;
};

}  // namespace bc::support::user_agreement
