#include "backend/core/protocol/record_json.h"

namespace bc::backend {

std::string DumpJson(const core::Json& json) { return json.dump(-1, ' ', false, core::Json::error_handler_t::replace); }

std::optional<core::Json> TryParseJson(std::string_view text) {
  auto json = core::Json::parse(text.begin(), text.end(), nullptr, false);
  if (json.is_discarded()) return std::nullopt;
  return json;
}

}  // namespace bc::backend
