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
  throw core::ArgumentNullException::ForParameter(param_name);
}

}  // namespace bc::backend
