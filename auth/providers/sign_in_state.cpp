#include "auth/providers/sign_in_state.h"

#include "platform/crypto/random.h"

namespace bc::auth {

std::string GenerateSignInState() {
  static constexpr char kDigits[] = "0123456789abcdef";
  const auto bytes = crypto::RandomBytes(16);
  std::string text;
  text.reserve(bytes.size() * 2);
  for (const auto byte : bytes) {
    text.push_back(kDigits[static_cast<unsigned>(byte) >> 4]);
    text.push_back(kDigits[static_cast<unsigned>(byte) & 0xF]);
  }
  return text;
}

}  // namespace bc::auth
