/*
 * Cuts one byte buffer into chunks that each describe themselves, and joins them again on the
 * receiving side. Encoder and decoder share the arithmetic for chunk count and payload size, so an
 * accepted header fixes exactly how many bytes follow it. The assembler decodes a chunk before
 * comparing it with the transfer in progress; its caller feeds Add until the state is Complete,
 * then calls Take.
 */
#include "platform/relay/frame_transfer.h"

#include <fmt/format.h>

#include "platform/core/errors.h"
#include "platform/engine/log_console.h"
#include "platform/sim_framework/ecs/byte_stream.h"

namespace bc::relay {
namespace {

constexpr std::size_t kHeaderBytes = 3 * sizeof(std::uint32_t);

// Rounds up: 65,536 bytes need one chunk, 65,537 need two. The sum would wrap near the top of the
// 32-bit range, so the total is checked against the cap first.
std::uint32_t ChunkCountFor(std::uint32_t totalBytes) { return (totalBytes + kFrameChunkBytes - 1) / kFrameChunkBytes; }

// Chunks before the last are full. With 65,537 bytes in two chunks, the last carries 65,537 -
// 65,536 = 1. Count must already match TotalBytes, or the subtraction could wrap.
std::size_t PayloadBytes(const FrameChunkHeader& h) {
  return h.Index + 1 < h.Count ? kFrameChunkBytes : h.TotalBytes - std::size_t{kFrameChunkBytes} * (h.Count - 1);
}

}  // namespace

std::vector<std::vector<std::byte>> EncodeFrameChunks(std::span<const std::byte> frame) {
  if (frame.empty() || frame.size() > kMaxTransferFrameBytes) {
    throw core::ArgumentException(fmt::format("a frame of {} bytes cannot be handed over", frame.size()));
  }
  const auto total = static_cast<std::uint32_t>(frame.size());
  const std::uint32_t count = ChunkCountFor(total);
  std::vector<std::vector<std::byte>> chunks;
  chunks.reserve(count);
  for (std::uint32_t index = 0; index < count; ++index) {
    const FrameChunkHeader header{index, count, total};
    fw::ByteWriter w;
    w.WriteInt<std::uint32_t>(header.Index);
    w.WriteInt<std::uint32_t>(header.Count);
    w.WriteInt<std::uint32_t>(header.TotalBytes);
    std::vector<std::byte> chunk = w.Take();
    const auto part = frame.subspan(std::size_t{index} * kFrameChunkBytes, PayloadBytes(header));
    chunk.insert(chunk.end(), part.begin(), part.end());
    chunks.push_back(std::move(chunk));
  }
  return chunks;
}

std::optional<FrameChunkHeader> DecodeFrameChunkHeader(std::span<const std::byte> chunk) {
  if (chunk.size() < kHeaderBytes) return std::nullopt;
  fw::ByteReader r(chunk.first(kHeaderBytes));
  FrameChunkHeader h;
  h.Index = r.ReadInt<std::uint32_t>();
  h.Count = r.ReadInt<std::uint32_t>();
  h.TotalBytes = r.ReadInt<std::uint32_t>();
  if (h.TotalBytes == 0 || h.TotalBytes > kMaxTransferFrameBytes) return std::nullopt;
  if (h.Count != ChunkCountFor(h.TotalBytes) || h.Index >= h.Count) return std::nullopt;
  if (chunk.size() - kHeaderBytes != PayloadBytes(h)) return std::nullopt;
  return h;
}

FrameAssembler::State FrameAssembler::Add(std::span<const std::byte> chunk) {
  const auto header = DecodeFrameChunkHeader(chunk);
  if (header && header->Index == 0) {
    // A first chunk starts a new transfer, whatever came before.
    if (state_ == State::Receiving) Abandon("a new frame began before the last one ended");
    // Control then falls through to the common path below, which appends this chunk's own payload,
    // so a one-chunk frame completes within the same call.
    first_ = *header;
    next_ = 0;
    bytes_.clear();
    bytes_.reserve(header->TotalBytes);  // within the cap, checked by the decoder
    state_ = State::Receiving;
  }
  if (!header) {
    // Cut short, or announcing a frame over the cap: refused before any
    // room is made for it.
    if (state_ != State::Abandoned) Abandon("a malformed or oversize frame chunk");
    return state_;
  }
  // Idle and Complete return here too: a stray later chunk neither starts a transfer nor touches a
  // finished frame waiting for Take.
  if (state_ != State::Receiving) return state_;  // the rest of an abandoned transfer
  if (header->Index != next_ || header->Count != first_.Count || header->TotalBytes != first_.TotalBytes) {
    Abandon("a frame chunk out of order or of another frame");
  } else {
    const auto payload = chunk.subspan(kHeaderBytes);
    bytes_.insert(bytes_.end(), payload.begin(), payload.end());
    if (++next_ == first_.Count) state_ = State::Complete;
  }
  return state_;
}

std::optional<std::vector<std::byte>> FrameAssembler::Take() {
  if (state_ != State::Complete) return std::nullopt;
  state_ = State::Idle;
  return std::move(bytes_);
}

void FrameAssembler::Abandon(const char* why) {
  engine::LogConsole::LogWarning(fmt::format("late join frame abandoned after {} of {} chunks: {}", next_, first_.Count, why));
  state_ = State::Abandoned;
  bytes_ = {};
}

}  // namespace bc::relay
