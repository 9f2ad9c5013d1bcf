/*
 * Checks that a frame cut by EncodeFrameChunks is rebuilt exactly by FrameAssembler, and that
 * damaged sequences yield nothing. Chunks go in one by one through Add, whose state moves from
 * Receiving to Complete or Abandoned. Take then gives the frame once, or no value. An assembler
 * can be used again after a broken sequence, provided the next one begins with its first chunk.
 */
#include "platform/relay/frame_transfer.h"

#include <gtest/gtest.h>

#include "platform/core/errors.h"
#include "platform/engine/capture_sink.h"

namespace bc::relay {
namespace {

// Neighbouring bytes differ (0, 16, 32, 49, ...), so shifted or swapped data shows up in a
// comparison.
std::vector<std::byte> Pattern(std::size_t size) {
  std::vector<std::byte> bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::byte>((i * 131) >> 3);
  return bytes;
}

// Frames at the chunk boundaries and at the cap come back whole, in the
// number of chunks their size needs.
TEST(FrameTransfer, ChunksJoinBackIntoTheFrame) {
  for (const std::size_t size : {std::size_t{1}, std::size_t{kFrameChunkBytes}, std::size_t{kFrameChunkBytes} + 1,
                                 std::size_t{kMaxTransferFrameBytes}}) {
    const auto frame = Pattern(size);
    const auto chunks = EncodeFrameChunks(frame);
    // Division rounded up: one byte needs one chunk, and a single byte over a full chunk needs
    // two.
    EXPECT_EQ(chunks.size(), (size + kFrameChunkBytes - 1) / kFrameChunkBytes) << size;
    FrameAssembler assembler;
    for (std::size_t i = 0; i + 1 < chunks.size(); ++i) ASSERT_EQ(assembler.Add(chunks[i]), FrameAssembler::State::Receiving);
    ASSERT_EQ(assembler.Add(chunks.back()), FrameAssembler::State::Complete) << size;
    EXPECT_EQ(assembler.Take(), frame) << size;
    EXPECT_FALSE(assembler.Take().has_value());  // handed over once
  }
}

TEST(FrameTransfer, EmptyOrOversizeFramesAreNotCut) {
  EXPECT_THROW(EncodeFrameChunks({}), core::ArgumentException);
  EXPECT_THROW(EncodeFrameChunks(Pattern(kMaxTransferFrameBytes + 1)), core::ArgumentException);
}

// A broken sequence is abandoned with a log line and yields no frame; a
// fresh first chunk after it starts over.
TEST(FrameTransfer, BrokenSequencesAreAbandoned) {
  // Three full chunks and a remainder of 10 bytes, so four chunks with indexes 0 to 3.
  const auto frame = Pattern(3 * kFrameChunkBytes + 10);
  const auto chunks = EncodeFrameChunks(frame);
  auto cut = chunks[1];
  cut.pop_back();
  auto oversize = chunks[0];
  oversize[8] = std::byte{0xff};  // total size far over the cap
  oversize[9] = std::byte{0xff};
  oversize[10] = std::byte{0xff};
  const struct {
    const char* name;
    std::vector<std::vector<std::byte>> sequence;
  } cases[] = {
      {"out of order", {chunks[0], chunks[2], chunks[1], chunks[3]}},
      {"missing chunk", {chunks[0], chunks[1], chunks[3]}},
      {"repeated chunk", {chunks[0], chunks[1], chunks[1], chunks[2], chunks[3]}},
      {"cut short", {chunks[0], cut, chunks[2], chunks[3]}},
      {"oversize announced", {oversize}},
      {"header cut short", {std::vector<std::byte>(5)}},
      {"of another frame", {chunks[0], chunks[1], EncodeFrameChunks(Pattern(5 * kFrameChunkBytes))[2], chunks[3]}},
  };
  for (const auto& c : cases) {
    engine::LogCapture console;
    FrameAssembler assembler;
    // Add is called for the rest of the sequence too: valid chunks after the break must not revive
    // the frame.
    for (const auto& chunk : c.sequence) assembler.Add(chunk);
    EXPECT_EQ(assembler.GetState(), FrameAssembler::State::Abandoned) << c.name;
    EXPECT_FALSE(assembler.Take().has_value()) << c.name;
    EXPECT_TRUE(console.Contains("frame abandoned")) << c.name;

    // The same assembler is used on purpose, to show that nothing of the broken sequence leaks
    // into the next frame.
    for (const auto& chunk : chunks) assembler.Add(chunk);
    EXPECT_EQ(assembler.Take(), frame) << c.name;
  }
}

}  // namespace
}  // namespace bc::relay
