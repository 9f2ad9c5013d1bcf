#include "backend/core/log/log_event.h"

#include <fmt/format.h>

#include <string_view>

namespace bc::backend {

std::optional<std::string> LogEvent::CallerTag() const {
  const std::string_view path = location.file_name() == nullptr ? std::string_view{} : location.file_name();
  if (path.empty()) return std::nullopt;
  const auto slash = path.find_last_of("/\\");
  const std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
  return fmt::format("{}:{}", file, location.line());
}

}  // namespace bc::backend
