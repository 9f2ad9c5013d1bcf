#include "platform/core/errors.h"

namespace bc::core {

std::string_view ExceptionTypeName(const std::exception& e) noexcept {
  if (auto* own = dynamic_cast<const Exception*>(&e)) return own->TypeName();
  return "Exception";
}

}  // namespace bc::core
