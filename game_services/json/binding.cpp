#include <string>

#include "game_services/json/binding.h"
#include "platform/core/errors.h"

namespace bc::game_services::json::detail {

core::Json WriteDateTime(const core::DateTime& time) { return time.ToRoundTripString(); }

// Round-trip text with "Z" or an offset; a text without either is taken as
// UTC, since every time the server sends is one.
bool ReadDateTime(const core::Json& json, core::DateTime& out) {
  if (!json.is_string()) return false;
  const std::string& text = json.get_ref<const std::string&>();
  auto parsed = core::DateTime::ParseIso8601Utc(text);
  if (!parsed) parsed = core::DateTime::ParseIso8601Utc(text + "Z");
  if (!parsed) return false;
  out = *parsed;
  return true;
}

core::Json ParseUnquoted(std::string_view text) {
  try {
    return core::ParseJson(text);
  } catch (const core::FormatException& error) {
    throw core::FormatException(core::WithoutQuotedInput(error.what()));
  }
}

}  // namespace bc::game_services::json::detail
