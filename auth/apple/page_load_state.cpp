/*
 * Draws 16 random bytes and spells each as two hex digits.
 */
#include "auth/apple/page_load_state.h"

#include "platform/crypto/random.h"

namespace bc::auth::apple {

std::string GeneratePageLoadState() {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string state;
  for (const std::uint8_t byte : crypto::RandomBytes(16)) {
    // High half first: byte 0xA7 gives "a7".
    state += kHex[byte >> 4];
    state += kHex[byte & 15];
  }
  return state;
}

}  // namespace bc::auth::apple
