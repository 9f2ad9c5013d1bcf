#pragma once

#include <cstdint>
#include <string>

#include "backend/core/protocol/base_response.h"
#include "platform/core/json.h"
#include "shell/Common/game_error_code.h"

namespace bc::shell {

// The base of every game-call response: the backend's result code, 0 for
// success, with the game's reading of it. Codes 1 to 1000 are the backend
// connection's own; the game's codes are negative or above 1000.
// Responses with more fields override ToJson so log lines show them whole.
class OriginResponse : public backend::BaseResponse {
 public:
  OriginResponse() = default;
  explicit OriginResponse(std::int32_t code) { errorCode = code; }
  explicit OriginResponse(shell::GameErrorCode code) : OriginResponse(static_cast<std::int32_t>(code)) {}
  virtual ~OriginResponse() = default;
  OriginResponse(const OriginResponse&) = default;
  OriginResponse& operator=(const OriginResponse&) = default;
  OriginResponse(OriginResponse&&) = default;
  OriginResponse& operator=(OriginResponse&&) = default;

  bool Ok() const { return errorCode == 0; }
  shell::GameErrorCode GameErrorCode() const { return static_cast<shell::GameErrorCode>(errorCode); }

  // {"errorCode", "Ok", "GameErrorCode"} then a derived response's members;
  // the two computed members are written for readers of logs, never read.
  virtual core::Json ToJson() const;
  // The line form: "OriginResponse { errorCode = 2001, GameErrorCode = NotEnoughResource }".
  virtual std::string ToString() const;
};

}  // namespace bc::shell
