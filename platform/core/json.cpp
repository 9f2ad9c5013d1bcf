#include "platform/core/json.h"

#include "platform/core/errors.h"

namespace bc::core {

Json ParseJson(std::string_view text) {
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const Json::parse_error& e) {
    throw FormatException(e.what());
  }
}

std::string WithoutQuotedInput(std::string message) {
  if (const auto quote = message.find("; last read:"); quote != std::string::npos) message.erase(quote);
  return message;
}

}  // namespace bc::core
