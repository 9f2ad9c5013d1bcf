#include "platform/core/errors.h"

namespace bc::core {

ArgumentNullException ArgumentNullException::ForParameter(std::string_view parameter) {
  std::string message = "Value cannot be null. (Parameter '";
  message += parameter;
  message += "')";
  return ArgumentNullException(message);
}

std::string_view ExceptionTypeName(const std::exception& e) noexcept {
  if (auto* own = dynamic_cast<const Exception*>(&e)) return own->TypeName();
  return "Exception";
}

}  // namespace bc::core
