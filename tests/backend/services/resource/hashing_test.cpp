/*
 * Checks SHA-256 hashing of byte ranges and streams against known digests written as Base64. It
 * also checks that a failed read leaves nothing behind for the next hash on the same thread, and
 * that two threads hashing at the same time do not mix their data.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>
#include <string>
#include <thread>
#include <vector>

#include "backend/services/resource/hashing.h"
#include "platform/core/errors.h"

namespace bc::backend {
namespace {

using crypto::Bytes;

// Gives `size` bytes, then fails the read.
class FailingBuffer : public std::streambuf {
 public:
  // The get area covers all of `data_`, so reads succeed until it is used up, and only then is
  // underflow called.
  explicit FailingBuffer(std::size_t size) : data_(size, 'x') { setg(data_.data(), data_.data(), data_.data() + size); }

 protected:
  // Reading through std::istream turns this exception into a bad stream state, so the hasher has
  // to check the stream to notice that its input is incomplete.
  int_type underflow() override { throw std::runtime_error("device gone"); }

 private:
  std::string data_;
};

TEST(Hashing, Base64OfTheSha256Digest) {
  const struct {
    std::string input;
    std::string text;
  } cases[] = {
      {"", "47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU="},
      {"abc", "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0="},
      {std::string(1'000'000, 'a'), "zcduXJkU+5KBocfihNc+Z/GAmkiklyAOBG05zMcRLNA="},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Hashing::ComputeHashString(crypto::AsBytes(c.input)), c.text);
    EXPECT_EQ(Hashing::ComputeHash(crypto::AsBytes(c.input)).size(), 32u);
    std::istringstream stream(c.input);
    EXPECT_EQ(Hashing::ComputeHashString(stream), c.text);
    // Base64 writes 4 characters for each started group of 3 bytes: 32 bytes make 11 groups, so 44
    // characters.
    EXPECT_EQ(c.text.size(), 44u);
  }
  // The stream form reads from the stream's position.
  std::istringstream stream("skip:abc");
  // "skip:" is five characters long, so hashing starts at "abc".
  stream.seekg(5);
  EXPECT_EQ(Hashing::ComputeHashString(stream), "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0=");
}

TEST(Hashing, AReadErrorFailsAndLeavesTheThreadsHasherClean) {
  FailingBuffer buffer(100'000);
  std::istream failing(&buffer);
  EXPECT_THROW(Hashing::ComputeHash(failing), core::IOException);
  std::istringstream closed;
  // A stream that has failed before the first read must not be hashed as if it were empty.
  closed.setstate(std::ios::failbit);
  EXPECT_THROW(Hashing::ComputeHash(closed), core::IOException);
  // Bytes taken in before the failure would change this digest if they were still in the hasher.
  EXPECT_EQ(Hashing::ComputeHashString(crypto::AsBytes(std::string("abc"))),
            "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0=");
}

TEST(Hashing, TwoThreadsHashAlike) {
  Bytes shared(256 * 1024);
  for (std::size_t i = 0; i < shared.size(); ++i) shared[i] = static_cast<std::uint8_t>(i % 251);
  const std::string expected = Hashing::ComputeHashString(shared);
  // Each thread also hashes its own input in between, so shared state would show.
  auto work = [&](std::uint8_t own_byte, std::vector<std::string>& out) {
    // Length and content differ by thread: 4097 bytes of 1 and 4098 bytes of 2.
    const Bytes own(4096 + own_byte, own_byte);
    for (int i = 0; i < 40; ++i) {
      out.push_back(Hashing::ComputeHashString(shared));
      out.push_back(Hashing::ComputeHashString(own));
    }
  };
  std::vector<std::string> first, second;
  std::thread a(work, std::uint8_t{1}, std::ref(first));
  std::thread b(work, std::uint8_t{2}, std::ref(second));
  a.join();
  b.join();
  // Each list alternates the shared input at even places and the thread's own input at odd ones.
  // Both threads have been joined, so the lists can be read without a lock.
  for (std::size_t i = 0; i < first.size(); i += 2) {
    EXPECT_EQ(first[i], expected);
    EXPECT_EQ(second[i], expected);
    EXPECT_EQ(first[i + 1], Hashing::ComputeHashString(Bytes(4097, 1)));
    EXPECT_EQ(second[i + 1], Hashing::ComputeHashString(Bytes(4098, 2)));
  }
}

}  // namespace
}  // namespace bc::backend
