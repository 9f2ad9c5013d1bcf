#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/crypto/bytes.h"

namespace bc::crypto {

// Standard Base64 with "=" padding, no line breaks.
std::string Base64Encode(ByteView data);
// The same text as bytes, in `out` (replaced).
void Base64EncodeTo(ByteView data, Bytes& out);

// Strict decoding of standard padded Base64: none for a length that is not a
// multiple of four, a character outside the alphabet or misplaced padding.
std::optional<Bytes> Base64Decode(std::string_view text);
// The same decoding into `out` (replaced; empty on failure): false where
// Base64Decode gives none.
bool Base64DecodeTo(std::string_view text, std::string& out);

}  // namespace bc::crypto
