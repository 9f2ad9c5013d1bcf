#pragma once

#include <optional>
#include <string>

#include "platform/crypto/bytes.h"

namespace bc::crypto {

// Standard Base64 with "=" padding, no line breaks.
std::string Base64Encode(ByteView data);

// Strict decoding of standard padded Base64: none for a length that is not a
// multiple of four, a character outside the alphabet or misplaced padding.
std::optional<Bytes> Base64Decode(std::string_view text);

}  // namespace bc::crypto
