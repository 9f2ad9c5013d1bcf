#include "backend/core/protocol/utils.h"

#include <algorithm>

#include "platform/core/errors.h"
#include "platform/crypto/base64.h"
#include "platform/crypto/guid.h"

namespace bc::backend {

std::string Utils::MakeGuid() {
  auto text = crypto::Guid::NewGuid().ToString();
  std::erase(text, '-');
  return text;
}

crypto::Bytes Utils::Base64Decode(std::string_view text) {
  std::string standard(text);
  std::replace(standard.begin(), standard.end(), '-', '+');
  std::replace(standard.begin(), standard.end(), '_', '/');
  standard.append((4 - text.size() % 4) % 4, '=');
  auto bytes = crypto::Base64Decode(standard);
  if (!bytes) {
    throw core::FormatException(
        "The input is not a valid Base-64 string as it contains a non-base 64 character, more than two padding "
        "characters, or an illegal character among the padding characters.");
  }
  return std::move(*bytes);
}

}  // namespace bc::backend
