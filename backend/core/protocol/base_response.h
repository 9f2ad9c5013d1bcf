#pragma once

#include <cstdint>

#include "backend/core/protocol/nimbrel_error_code.h"
#include "platform/core/json.h"

namespace bc::backend {

// The base of every response record. errorCode 0 is a success; any other
// value is a failure whose other members are not to be trusted. It is a plain
// integer because a game service may answer with its own codes.
struct BaseResponse {
  std::int32_t errorCode = 0;

  BaseResponse() = default;
  explicit BaseResponse(NimbrelErrorCode code) : errorCode(static_cast<std::int32_t>(code)) {}

  bool IsSuccess() const { return errorCode == 0; }
  std::string ToString() const;
  friend bool operator==(const BaseResponse&, const BaseResponse&) = default;
};

// A derived response's own to_json/from_json call these first, so that every
// response reads from the bare {"errorCode": n} a local failure makes; one
// without members of its own uses them as they are.
void to_json(core::Json& json, const BaseResponse& response);
void from_json(const core::Json& json, BaseResponse& response);

}  // namespace bc::backend
