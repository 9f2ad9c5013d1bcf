#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace bc::relay {

// A serialised verified frame handed from a playing device to one joining
// a run in progress, cut into chunks small enough for one relay event.
inline constexpr std::uint32_t kFrameChunkBytes = 64 * 1024;
// Larger frames are refused before anything is allocated for them.
inline constexpr std::uint32_t kMaxTransferFrameBytes = 8 * 1024 * 1024;

struct FrameChunkHeader {
  std::uint32_t Index = 0;
  std::uint32_t Count = 0;
  std::uint32_t TotalBytes = 0;
};

// The chunks of a frame, in order: each a header then its part of the bytes.
// Throws core::ArgumentException for an empty frame or one over the cap.
std::vector<std::vector<std::byte>> EncodeFrameChunks(std::span<const std::byte> frame);

// The header of a chunk, or none when it is cut short, announces a size over
// the cap, or its index or payload length does not fit the announced size.
std::optional<FrameChunkHeader> DecodeFrameChunkHeader(std::span<const std::byte> chunk);

// Joins the chunks of one frame. A chunk out of order, of another transfer or
// malformed abandons the transfer with a log line; a later first chunk starts
// a new one.
class FrameAssembler {
 public:
  enum class State : std::uint8_t { Idle, Receiving, Complete, Abandoned };

  State Add(std::span<const std::byte> chunk);
  State GetState() const { return state_; }
  // The whole frame once complete (then idle again); none before.
  std::optional<std::vector<std::byte>> Take();

 private:
  void Abandon(const char* why);

  State state_ = State::Idle;
  FrameChunkHeader first_;
  std::uint32_t next_ = 0;
  std::vector<std::byte> bytes_;
};

}  // namespace bc::relay
