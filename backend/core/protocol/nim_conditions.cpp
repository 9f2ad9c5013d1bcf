#include "backend/core/protocol/nim_conditions.h"

#include "backend/core/log/nim_log.h"
#include "platform/core/errors.h"

namespace bc::backend {

void NimConditions::Fail(std::string_view param_name, const std::string& type_name, std::source_location location) {
  std::string message(param_name);
  message += '(';
  message += type_name;
  message += ") is null!";
  NimLog::InternalError(message, std::nullopt, nullptr, location);
  std::string error = "Value cannot be null. (Parameter '";
  error += param_name;
  error += "')";
  throw core::ArgumentNullException(error);
}

}  // namespace bc::backend
