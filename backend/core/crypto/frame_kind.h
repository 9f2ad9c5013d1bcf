#pragma once

#include <cstdint>
#include <string_view>

namespace bc::backend {

// The two WebSocket message forms of an envelope: ciphered Base64 text, or
// ciphered Brotli in a binary message.
enum class FrameKind { Text, Binary };

// Text below the threshold, binary at or above it, the JSON text measured in
// UTF-16 code units (what the server counts). A threshold of 0 or less sends
// everything binary.
FrameKind ChooseFrameKind(std::string_view json, std::int32_t threshold);

}  // namespace bc::backend
