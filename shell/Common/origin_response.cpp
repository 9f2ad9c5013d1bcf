/*
 * Writes a response's code for logs: the JSON form gives GameErrorCode as the plain number, the
 * text form as its name.
 */
#include "shell/Common/origin_response.h"

namespace bc::shell {

core::Json OriginResponse::ToJson() const {
  return core::Json{{"errorCode", errorCode}, {"Ok", Ok()}, {"GameErrorCode", errorCode}};
}

std::string OriginResponse::ToString() const {
  return "OriginResponse { errorCode = " + std::to_string(errorCode) +
         ", GameErrorCode = " + core::EnumToString(GameErrorCode()) + " }";
}

}  // namespace bc::shell
