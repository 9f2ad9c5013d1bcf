#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace bc::relay {

// The 4-byte big-endian length that goes before every frame on the wire.
std::array<std::byte, 4> EncodeFrameLength(std::uint32_t length);

// Throws std::invalid_argument for a frame no peer would take: an empty one
// (the wire's keep-alive) or one longer than kMaxFrameBytes.
void RequireSendableFrame(const std::vector<std::byte>& frame);

// Cuts a byte stream into frames. A length above kMaxFrameBytes fails the
// stream before anything is reserved for it; a header may arrive split
// over several reads. Zero-length frames (keep-alives) are handed out too,
// as empty frames, so the owner can tell them apart.
class TcpFrameReader {
 public:
  enum class Result : std::uint8_t { Ok, Oversize };

  // Appends each frame completed by `bytes` to `frames`. After Oversize the
  // reader takes nothing more.
  Result Feed(std::span<const std::byte> bytes, std::vector<std::vector<std::byte>>& frames);

  // Part of a frame was read: the stream ending now cuts it off.
  bool MidFrame() const { return headerFill_ > 0; }
  std::size_t BufferCapacity() const { return payload_.capacity(); }

 private:
  std::array<std::byte, 4> header_{};
  std::size_t headerFill_ = 0;  // 4 once the header is whole, until the frame is
  std::uint32_t length_ = 0;
  std::vector<std::byte> payload_;
  bool failed_ = false;
};

}  // namespace bc::relay
