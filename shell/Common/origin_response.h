#pragma once

#include <cstdint>
#include <string>

#include "platform/core/json.h"
#include "shell/Common/game_error_code.h"

namespace bc::shell {

// The base of every game-call response: the result code, 0 for success.
// Responses with more fields extend ToJson so log lines show them whole.
class OriginResponse {
 public:
  OriginResponse() = default;
  explicit OriginResponse(std::int32_t code) : errorCode(code) {}
  virtual ~OriginResponse() = default;
  OriginResponse(const OriginResponse&) = default;
  OriginResponse& operator=(const OriginResponse&) = default;

  std::int32_t errorCode = 0;

  bool Ok() const { return errorCode == 0; }
  shell::GameErrorCode GameErrorCode() const { return static_cast<shell::GameErrorCode>(errorCode); }

  virtual core::Json ToJson() const;
  // The line form: "OriginResponse { errorCode = 2001, GameErrorCode = NotEnoughResource }".
  virtual std::string ToString() const;
};

}  // namespace bc::shell
