#pragma once

#include <cstdint>

#include "auth/agent/client/auth_client_dto.h"
#include "platform/core/json.h"

namespace bc::auth {

// The common shape the bearer middleware reads from any answer: the auth
// result code plus the "code" some routes answer with instead.
struct BaseResponseBody : BaseOutputDto {
  std::int32_t code = 0;
  friend bool operator==(const BaseResponseBody&, const BaseResponseBody&) = default;
};

// JSON null reads as the empty record; any other non-object is an error.
void from_json(const core::Json& json, BaseResponseBody& body);

}  // namespace bc::auth
