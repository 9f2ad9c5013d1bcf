#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "platform/relay/tcp_frame_reader.h"

namespace bc::relay::testing {

inline std::vector<std::byte> Bytes(std::initializer_list<int> values) {
  std::vector<std::byte> bytes;
  for (int v : values) bytes.push_back(std::byte(v));
  return bytes;
}

// A frame as it travels: its length (which may lie), then the payload.
inline std::vector<std::byte> Wire(std::uint32_t length, const std::vector<std::byte>& payload) {
  std::vector<std::byte> wire;
  for (std::byte b : EncodeFrameLength(length)) wire.push_back(b);
  for (std::byte b : payload) wire.push_back(b);
  return wire;
}

}  // namespace bc::relay::testing
