/*
 * Checks a typed buffer that owns one native block, through its whole life: the size check on
 * construction, access by index, span, iterator and copy, release by Dispose, and transfer by
 * move. After Dispose or a move the old holder reads as null, and the tests pin down which
 * exception and message each misuse gives.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/errors.h"
#include "support/native_buffer/native_alloc.h"

namespace bc::support {
namespace {

using Bytes = NativeAlloc<std::uint8_t>;

// The limit itself, 2147483647, is already refused, so the largest accepted size is one less. Zero
// and negative sizes give the general argument error with a different message.
TEST(NativeAlloc, SizesAtOrAboveTheLimitAreOutOfRangeAndNonPositiveSizesInvalid) {
  const std::string out_of_range = "Specified argument was out of the range of valid values. (Parameter 'size')";
  const std::string invalid = "Value does not fall within the expected range. (Parameter 'size')";
  const std::vector<std::int64_t> too_large = {2147483647, 2147483648, std::int64_t{1} << 40, INT64_MAX};
  for (const auto size : too_large) {
    try {
      Bytes buffer(size);
      // Reached when no exception came; it records the failure and lets the loop go on with the
      // other sizes.
      ADD_FAILURE() << size;
    } catch (const core::ArgumentOutOfRangeException& e) {
      EXPECT_EQ(e.what(), out_of_range) << size;
    }
  }
  EXPECT_THROW(Bytes(std::int32_t{2147483647}), core::ArgumentOutOfRangeException);
  for (const std::int64_t size : std::vector<std::int64_t>{0, -1, INT64_MIN}) {
    try {
      Bytes buffer(size);
      ADD_FAILURE() << size;
    } catch (const core::ArgumentOutOfRangeException&) {
      // The out-of-range kind is caught ahead of the general handler, so it can't pass as the
      // plain argument error expected here.
      ADD_FAILURE() << "wrong kind " << size;
    } catch (const core::ArgumentException& e) {
      EXPECT_EQ(e.what(), invalid) << size;
    }
  }
}

TEST(NativeAlloc, LengthIndexingSpanAndCopy) {
  Bytes buffer(16);
  EXPECT_FALSE(buffer.IsNull());
  ASSERT_EQ(buffer.Length(), 16);
  // Names use Byte, Int32 and Single for the element types, not the C++ names, followed by the
  // length.
  EXPECT_EQ(buffer.DebugName(), "Byte[16]");
  for (int i = 0; i < 16; ++i) buffer[i] = static_cast<std::uint8_t>(i * 3);
  EXPECT_EQ(buffer[15], 45);
  EXPECT_EQ(buffer.AsSpan().size(), 16u);
  EXPECT_EQ(buffer.ToPointer(), buffer.AsSpan().data());
  const auto copy = buffer.ToArray();
  ASSERT_EQ(copy.size(), 16u);
  EXPECT_EQ(copy[5], 15);
  int sum = 0;
  for (const auto value : buffer) sum += value;
  // 0 + 1 + ... + 15 is 120, and each element holds three times its index, so the sum is 360.
  EXPECT_EQ(sum, 3 * 120);
  // 1 << 33 would turn into 0 if cut to 32 bits and look like a valid index, so the bounds check
  // has to use all 64 bits.
  for (const std::int64_t index : std::vector<std::int64_t>{-1, 16, std::int64_t{1} << 33}) {
    try {
      (void)buffer[index];
      ADD_FAILURE() << index;
    } catch (const core::ArgumentOutOfRangeException& e) {
      EXPECT_EQ(std::string(e.what()),
                "Specified argument was out of the range of valid values. (Parameter 'index')");
    }
  }
  EXPECT_EQ(NativeAlloc<std::int32_t>(2).DebugName(), "Int32[2]");
  EXPECT_EQ(NativeAlloc<float>(std::int64_t{3}).DebugName(), "Single[3]");
}

// The second Dispose does nothing. Length still reports 16 afterwards, so callers must ask IsNull,
// not Length, whether the block is there.
TEST(NativeAlloc, DisposeTwiceKeepsTheLengthAndEveryAccessFailsCleanly) {
  Bytes buffer(16);
  buffer.Dispose();
  buffer.Dispose();
  EXPECT_TRUE(buffer.IsNull());
  EXPECT_EQ(buffer.Length(), 16);
  EXPECT_EQ(buffer.DebugName(), "Empty");
  // The message names the member that failed. begin() reports "AsSpan" because iteration goes
  // through the span, and the index operator reports "Item".
  const std::vector<std::pair<std::string, std::function<void()>>> accesses = {
      {"ToArray", [&] { (void)buffer.ToArray(); }},
      {"AsSpan", [&] { (void)buffer.AsSpan(); }},
      {"AsSpan", [&] { (void)buffer.begin(); }},
      {"Item", [&] { (void)buffer[0]; }},
  };
  for (const auto& [message, access] : accesses) {
    try {
      access();
      ADD_FAILURE() << message;
    } catch (const core::NullReferenceException& e) {
      EXPECT_EQ(e.what(), message);
    }
  }
}

TEST(NativeAlloc, OwnershipMovesAndTheBlockIsFreedOnce) {
  Bytes first(4);
  auto* block = first.ToPointer();
  Bytes second = std::move(first);
  EXPECT_TRUE(first.IsNull());
  EXPECT_EQ(second.ToPointer(), block);
  Bytes third(8);
  // The target already owns a block of 8 and takes over both pointer and length of the source,
  // ending with 4. Equal pointers show that the block was handed on and not copied.
  third = std::move(second);
  EXPECT_EQ(third.Length(), 4);
  EXPECT_EQ(third.ToPointer(), block);
}

}  // namespace
}  // namespace bc::support
