/*
 * Cuts a received byte stream back into length-prefixed frames, and supplies the prefix and the
 * size check for the sending side. Feed keeps its place between calls in headerFill_, length_ and
 * payload_, so chunks may be cut anywhere but must arrive in stream order.
 */
#include "platform/relay/tcp_frame_reader.h"

#include <algorithm>
#include <stdexcept>

#include "platform/relay/link.h"

namespace bc::relay {

// The cast keeps the low eight bits of each shift: 300 (0x12C) becomes 00 00 01 2C.
std::array<std::byte, 4> EncodeFrameLength(std::uint32_t length) {
  return {std::byte(length >> 24), std::byte(length >> 16), std::byte(length >> 8), std::byte(length)};
}

void RequireSendableFrame(const std::vector<std::byte>& frame) {
  if (frame.empty()) throw std::invalid_argument("an empty frame can't be sent: it is the link's keep-alive");
  if (frame.size() > kMaxFrameBytes) throw std::invalid_argument("frame longer than the link's cap");
}

TcpFrameReader::Result TcpFrameReader::Feed(std::span<const std::byte> bytes,
                                            std::vector<std::vector<std::byte>>& frames) {
  if (failed_) return Result::Oversize;
  while (!bytes.empty()) {
    if (headerFill_ < header_.size()) {
      const std::size_t take = std::min(header_.size() - headerFill_, bytes.size());
      std::copy_n(bytes.begin(), take, header_.begin() + static_cast<std::ptrdiff_t>(headerFill_));
      headerFill_ += take;
      bytes = bytes.subspan(take);
      if (headerFill_ < header_.size()) break;
      length_ = std::to_integer<std::uint32_t>(header_[0]) << 24 | std::to_integer<std::uint32_t>(header_[1]) << 16 |
                std::to_integer<std::uint32_t>(header_[2]) << 8 | std::to_integer<std::uint32_t>(header_[3]);
      if (length_ > kMaxFrameBytes) {
        failed_ = true;
        return Result::Oversize;
      }
      payload_.reserve(length_);
    }
    // With a length of zero, take is 0 and the sizes already match, so a keep-alive completes in
    // this pass even if its header used up the input.
    const std::size_t take = std::min<std::size_t>(length_ - payload_.size(), bytes.size());
    payload_.insert(payload_.end(), bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(take));
    bytes = bytes.subspan(take);
    if (payload_.size() == length_) {
      frames.push_back(std::move(payload_));
      payload_ = {};
      // Makes the next byte start a new header, and MidFrame false.
      headerFill_ = 0;
    }
  }
  return Result::Ok;
}

}  // namespace bc::relay
