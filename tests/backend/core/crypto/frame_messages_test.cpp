/*
 * Checks the path of a message from JSON text to frame content and back. ChooseFrameKind picks the
 * form by length: short messages become text frames, the others are Brotli-compressed and then
 * enciphered by TEACrypto. The task-returning and the direct functions must give identical bytes,
 * and decoding undoes the layers in reverse, each layer failing with its own exception type.
 */
#include "backend/core/crypto/frame_messages.h"

#include <gtest/gtest.h>

#include <string>

#include "backend/core/crypto/nim_compressor.h"
#include "backend/core/crypto/tea_crypto.h"
#include "platform/compress/brotli_codec.h"
#include "platform/compress/compress_error.h"
#include "platform/core/errors.h"

namespace bc::backend {
namespace {

// The fixed parts take 9 + 2 = 11 bytes, so a smaller size still gives 11: for 10 the loop never
// runs. From 11 up the result has exactly the asked size, all ASCII, so bytes and UTF-16 units
// agree.
std::string JsonOfSize(std::size_t size) {
  std::string json = R"({"text":")";
  while (json.size() + 2 < size) json += static_cast<char>('a' + json.size() % 26);
  return json + "\"}";
}

// A frame is text only while its unit count is below the threshold: 49 against 50 is text, 50 is
// binary. With a threshold of zero or less even the empty string is binary.
TEST(FrameKind, ThresholdCountsUtf16UnitsNotBytes) {
  const std::string e_acute = "\xC3\xA9";
  const std::string emoji = "\xF0\x9F\x98\x80";
  const struct {
    std::string json;
    std::int32_t threshold;
    FrameKind kind;
  } rows[] = {
      {std::string(49, 'x'), 50, FrameKind::Text},
      {std::string(50, 'x'), 50, FrameKind::Binary},
      {std::string(48, 'x') + e_acute, 50, FrameKind::Text},  // 50 bytes, 49 units
      {std::string(48, 'x') + emoji, 50, FrameKind::Binary},  // a surrogate pair: 50 units
      {std::string(47, 'x') + emoji, 50, FrameKind::Text},
      {"", 0, FrameKind::Binary},
      {"x", -5, FrameKind::Binary},
  };
  for (const auto& row : rows) EXPECT_EQ(ChooseFrameKind(row.json, row.threshold), row.kind) << row.json;
}

TEST(FrameMessages, BothFormsRoundTripThroughTheirDecoders) {
  // Against the threshold of 400 these give one text frame (11 bytes), one exactly on the limit,
  // which is already binary, and one far above it. Threshold 0 forces the binary form for each.
  for (std::size_t size : {10u, 400u, 100000u}) {
    const std::string json = JsonOfSize(size);
    const auto text = EncodeFrameAsync(json, 400).Result();
    const auto binary = EncodeFrameAsync(json, 0).Result();
    ASSERT_EQ(text.kind, size < 400 ? FrameKind::Text : FrameKind::Binary);
    ASSERT_EQ(binary.kind, FrameKind::Binary);
    if (text.kind == FrameKind::Text) {
      EXPECT_EQ(crypto::AsText(text.content), EncodeTextFrame(json));
      EXPECT_EQ(DecodeTextFrame(text.content), json);
    }
    EXPECT_TRUE(DecodeBinaryFrameAsync(binary.content).Result() == json) << size;
    // The binary content is a flushed stream, not a finished one.
    const auto compressed = TEACrypto::DecryptBytes(binary.content);
    // The plain decompressor insists on a finished stream, while DecodeBinaryFrameAsync has just
    // accepted the same bytes.
    EXPECT_THROW(compress::BrotliDecompress(compressed), compress::CompressionException);
  }
  // Empty content answers no value, which differs from an empty message.
  EXPECT_EQ(DecodeTextFrame({}), std::nullopt);
}

// The direct forms the connection calls give the tasks' frames, also for text
// frames on either side of the size laid out on the stack.
TEST(FrameMessages, DirectFormsGiveTheTasksFrames) {
  for (std::size_t size : {2u, 1010u, 1019u, 1020u, 1030u, 5000u}) {
    const std::string json = JsonOfSize(size);
    // Threshold 0 makes each size binary; with 4000 only the 5000-byte message is, so both
    // branches below are taken.
    for (std::int32_t threshold : {0, 4000}) {
      const OutgoingFrame frame = EncodeFrame(json, threshold);
      const auto task = EncodeFrameAsync(json, threshold).Result();
      EXPECT_EQ(frame.kind, task.kind) << size;
      EXPECT_EQ(frame.content, task.content) << size;
      if (frame.kind == FrameKind::Text) {
        EXPECT_EQ(crypto::AsText(frame.content), EncodeTextFrame(json)) << size;
        EXPECT_EQ(DecodeTextFrame(frame.content), json) << size;
      } else {
        // Builds the expected frame by hand. The bytes match only while the encoder uses this
        // level and a flushed stream, so changing either breaks this check though decoding would
        // still work.
        const auto compressed = compress::BrotliCompressFlushed(crypto::AsBytes(json), compress::CompressionLevel::Fastest);
        EXPECT_EQ(frame.content, TEACrypto::EncryptBytes(compressed)) << size;
        EXPECT_EQ(frame.content, EncodeBinaryFrameAsync(json).Result()) << size;
        EXPECT_EQ(DecodeBinaryFrame(frame.content), json) << size;
      }
    }
  }
  // Seven bytes are fewer than the smallest frame, which is 8 even for an empty payload.
  EXPECT_THROW(DecodeBinaryFrame(crypto::Bytes(7, 1)), core::FormatException);
}

TEST(FrameMessages, ACompleteStreamFromElsewhereDecodesToo) {
  const std::string json = JsonOfSize(5000);
  // This stream is finished and made at another quality, so the decoder may not rely on our
  // encoder's settings.
  const auto complete = compress::BrotliCompress(crypto::AsBytes(json), 5);
  EXPECT_TRUE(NimCompressor::DecompressAsync(complete).Result() == json);
  EXPECT_TRUE(DecodeBinaryFrameAsync(TEACrypto::EncryptBytes(complete)).Result() == json);
}

TEST(FrameMessages, BadContentFailsWithItsDocumentedError) {
  const std::string not_base64 = "%%%%";
  EXPECT_THROW(DecodeTextFrame(crypto::AsBytes(not_base64)), core::FormatException);
  EXPECT_THROW(DecodeBinaryFrameAsync(crypto::Bytes(7, 1)).Result(), core::FormatException);
  // Enciphered properly, so the marker check passes and the failure comes from the decompressor.
  const std::string garbage = "\xFF\xFF\xFF\xFF not a brotli stream";
  EXPECT_THROW(DecodeBinaryFrameAsync(TEACrypto::EncryptBytes(crypto::AsBytes(garbage))).Result(),
               compress::CompressionException);
}

TEST(FrameMessages, DecompressionStopsAtSixteenMebibytes) {
  // One byte over the cap. Spaces pack tightly, so the input stays small and only a limit on the
  // output can stop it.
  const std::string bomb(NimCompressor::kMaxDecompressedBytes + 1, ' ');
  const auto packed = NimCompressor::CompressAsync(bomb, compress::CompressionLevel::Fastest).Result();
  ASSERT_LT(packed.size(), 100000u);
  const auto decoded = NimCompressor::DecompressAsync(packed);
  // The failure is stored in the task; the call itself does not throw.
  ASSERT_TRUE(decoded.IsFaulted());
  EXPECT_THROW(decoded.Result(), compress::CompressionException);
  // Exactly at the cap still passes, so the limit is inclusive.
  const std::string at_cap(NimCompressor::kMaxDecompressedBytes, ' ');
  const auto fits = NimCompressor::CompressAsync(at_cap, compress::CompressionLevel::Fastest).Result();
  EXPECT_EQ(NimCompressor::DecompressAsync(fits).Result().size(), at_cap.size());
}

}  // namespace
}  // namespace bc::backend
