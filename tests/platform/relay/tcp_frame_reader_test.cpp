/*
 * Checks the framing that relay links put on a byte stream: a four-byte length, then the payload.
 * Most tests build bytes with Wire, pass slices of them to Feed, and compare the returned Result
 * and the frames gathered in the caller's vector. The reader carries unfinished input, and a
 * failure, from one Feed to the next, so a new reader starts every case.
 */
#include "platform/relay/tcp_frame_reader.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/relay/link.h"
#include "tests/platform/relay/tcp_test_wire.h"

namespace bc::relay {
namespace {

using testing::Bytes;
using testing::Wire;

TEST(TcpFrameReaderTest, LengthIsBigEndian) {
  EXPECT_EQ(EncodeFrameLength(0x01020304), (std::array{std::byte(1), std::byte(2), std::byte(3), std::byte(4)}));
}

// However the stream is cut into reads, the same frames come out, keep-alives
// included as empty frames.
TEST(TcpFrameReaderTest, FramesSurviveAnySplitOfTheStream) {
  std::vector<std::byte> stream = Wire(3, Bytes({7, 8, 9}));
  const auto keepAlive = Wire(0, {});
  stream.insert(stream.end(), keepAlive.begin(), keepAlive.end());
  const auto last = Wire(2, Bytes({0, 255}));
  stream.insert(stream.end(), last.begin(), last.end());
  const std::vector<std::vector<std::byte>> expected{Bytes({7, 8, 9}), {}, Bytes({0, 255})};

  // The stream is 7 + 4 + 6 = 17 bytes. Chunks of 5 cut the first frame after one payload byte,
  // chunks of 1 split every header, and the full size hands over three frames in one Feed.
  for (std::size_t chunk : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{5}, stream.size()}) {
    TcpFrameReader reader;
    std::vector<std::vector<std::byte>> frames;
    for (std::size_t at = 0; at < stream.size(); at += chunk) {
      const auto piece = std::span(stream).subspan(at, std::min(chunk, stream.size() - at));
      ASSERT_EQ(reader.Feed(piece, frames), TcpFrameReader::Result::Ok);
    }
    EXPECT_EQ(frames, expected) << "chunk " << chunk;
    EXPECT_FALSE(reader.MidFrame());
  }
}

TEST(TcpFrameReaderTest, PartOfAHeaderOrPayloadIsMidFrame) {
  const auto wire = Wire(4, Bytes({1, 2, 3, 4}));
  // Of the 8 bytes, 1 stops inside the header, 4 right after it with no payload yet, and 6 halfway
  // through the payload.
  for (std::size_t cut : {std::size_t{1}, std::size_t{4}, std::size_t{6}}) {
    TcpFrameReader reader;
    std::vector<std::vector<std::byte>> frames;
    reader.Feed(std::span(wire).first(cut), frames);
    EXPECT_TRUE(frames.empty());
    EXPECT_TRUE(reader.MidFrame()) << "cut at " << cut;
  }
}

// A hostile length must not make the reader reserve it: the stream fails on
// the header alone, and stays failed.
TEST(TcpFrameReaderTest, LengthAboveTheCapFailsBeforeAnyAllocation) {
  TcpFrameReader reader;
  std::vector<std::vector<std::byte>> frames;
  const auto header = EncodeFrameLength(kMaxFrameBytes + 1);
  // Half a header does not give the length yet, so the verdict has to wait for the other two
  // bytes.
  EXPECT_EQ(reader.Feed(std::span(header).first(2), frames), TcpFrameReader::Result::Ok);
  EXPECT_EQ(reader.Feed(std::span(header).subspan(2), frames), TcpFrameReader::Result::Oversize);
  EXPECT_EQ(reader.BufferCapacity(), 0u);
  // This frame is valid by itself, so a second Oversize can only come from the remembered failure.
  const auto next = Wire(1, Bytes({1}));
  EXPECT_EQ(reader.Feed(next, frames), TcpFrameReader::Result::Oversize);
  EXPECT_TRUE(frames.empty());
}

TEST(TcpFrameReaderTest, FrameExactlyAtTheCapIsTaken) {
  TcpFrameReader reader;
  std::vector<std::vector<std::byte>> frames;
  const auto wire = Wire(kMaxFrameBytes, std::vector<std::byte>(kMaxFrameBytes, std::byte{0x5a}));
  ASSERT_EQ(reader.Feed(wire, frames), TcpFrameReader::Result::Ok);
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].size(), kMaxFrameBytes);
}

TEST(TcpFrameReaderTest, UnsendableFramesAreRefused) {
  // A zero length on the wire is a keep-alive, so an empty frame could not be told from one.
  EXPECT_THROW(RequireSendableFrame({}), std::invalid_argument);
  EXPECT_THROW(RequireSendableFrame(std::vector<std::byte>(kMaxFrameBytes + 1)), std::invalid_argument);
  EXPECT_NO_THROW(RequireSendableFrame(std::vector<std::byte>(kMaxFrameBytes)));
}

}  // namespace
}  // namespace bc::relay
