#pragma once

#include <string>
#include <string_view>

#include "platform/crypto/bytes.h"

namespace bc::backend {

struct Utils {
  // A new random GUID as 32 lower-case hex digits, no separators.
  static std::string MakeGuid();
  // URL-safe Base64 whose trailing "=" were left off. Raises FormatException
  // for text that is not Base64 even so (a length of 4n+1, say).
  static crypto::Bytes Base64Decode(std::string_view text);
};

}  // namespace bc::backend
