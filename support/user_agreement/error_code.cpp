/*
 * Turns error codes and start-up outcomes into text for people to read.
 */
#include "support/user_agreement/error_code.h"

#include "platform/core/format.h"

namespace bc::support::user_agreement {

std::string_view ErrorCodeName(ErrorCode code) {
  switch (code) {
    case ErrorCode::None:
      return "None";
    case ErrorCode::Fatal:
      return "Fatal";
    case ErrorCode::Cancelled:
      return "Cancelled";
    case ErrorCode::NetworkNotConnected:
      return "NetworkNotConnected";
    case ErrorCode::Timeout:
      return "Timeout";
  }
  // Reached by a value outside the enumeration, such as one cast from an integer.
  return "Unknown";
}

std::string InitResult::ToString() const {
  std::string name(ErrorCodeName(errorCode));
  // An unnamed code is shown by its number: 7 gives "Success: False, ErrorCode: 7".
  if (name == "Unknown") name = std::to_string(static_cast<std::int32_t>(errorCode));
  return core::Format("{0}: {1}, {2}: {3}", "Success", Success() ? "True" : "False", "ErrorCode", name);
}

}  // namespace bc::support::user_agreement
