/*
 * Hashes data as it arrives: Add mixes whole 32-byte stripes into the lanes and keeps a tail of
 * under 32 bytes in a buffer, which Value folds in at the end. Value works on a local copy, so it
 * can be read midway and feeding can continue.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace bc::fw {

// 64-bit checksum over a byte sequence: four independent multiply-rotate
// lanes over 32-byte stripes (so the work pipelines), merged at the end
// with the total length. The value depends only on the bytes fed, in
// order, never on how they were split into calls or on the machine.
class Hasher {
 public:
  void Add(const void* data, std::size_t size) {
    if (size == 0) return;
    const auto* p = static_cast<const unsigned char*>(data);
    total_ += size;
    // A partly filled buffer is topped up first, so stripe boundaries fall at the same offsets
    // however the input is split. With 20 bytes buffered, adding 50 takes 12 to complete a stripe,
    // 32 in the loop below, and buffers the last 6.
    if (buffered_ > 0) {
      const std::size_t take = size < 32 - buffered_ ? size : 32 - buffered_;
      std::memcpy(buffer_ + buffered_, p, take);
      buffered_ += take;
      p += take;
      size -= take;
      // Still short of a stripe, so all the input is already in the buffer.
      if (buffered_ < 32) return;
      Stripe(buffer_);
      buffered_ = 0;
    }
    if (size >= 32) {
      // Locals let the lanes stay in registers through the loop; as a byte pointer, p could
      // otherwise alias the members.
      std::uint64_t v0 = lanes_[0], v1 = lanes_[1], v2 = lanes_[2], v3 = lanes_[3];
      while (size >= 32) {
        std::uint64_t w[4];
        std::memcpy(w, p, 32);
        v0 = Round(v0, w[0]);
        v1 = Round(v1, w[1]);
        v2 = Round(v2, w[2]);
        v3 = Round(v3, w[3]);
        p += 32;
        size -= 32;
      }
      lanes_[0] = v0;
      lanes_[1] = v1;
      lanes_[2] = v2;
      lanes_[3] = v3;
    }
    // The buffer is empty here and size is below 32, so the tail fits and starts at offset 0.
    std::memcpy(buffer_, p, size);
    buffered_ = size;
  }
  void AddInt(std::uint64_t value) { Add(&value, sizeof value); }

  std::uint64_t Value() const {
    std::uint64_t h = Rotl(lanes_[0], 1) + Rotl(lanes_[1], 7) + Rotl(lanes_[2], 12) + Rotl(lanes_[3], 18);
    for (std::uint64_t lane : lanes_) h = (h ^ Round(0, lane)) * kPrime1 + kPrime4;
    h += total_;
    std::size_t i = 0;
    // Whole words first, then single bytes: a 20-byte tail gives two words and four bytes.
    for (; i + 8 <= buffered_; i += 8) {
      std::uint64_t w;
      std::memcpy(&w, buffer_ + i, 8);
      h = Rotl(h ^ Round(0, w), 27) * kPrime1 + kPrime4;
    }
    for (; i < buffered_; ++i) h = Rotl(h ^ (buffer_[i] * kPrime5), 11) * kPrime1;
    // The shifts carry high bits down and the multiplications carry low bits up, so the whole
    // result depends on every part of h.
    h ^= h >> 33;
    h *= kPrime2;
    h ^= h >> 29;
    h *= kPrime3;
    h ^= h >> 32;
    return h;
  }

 private:
  static constexpr std::uint64_t kPrime1 = 0x9E3779B185EBCA87ULL;
  static constexpr std::uint64_t kPrime2 = 0xC2B2AE3D27D4EB4FULL;
  static constexpr std::uint64_t kPrime3 = 0x165667B19E3779F9ULL;
  static constexpr std::uint64_t kPrime4 = 0x85EBCA77C2B2AE63ULL;
  static constexpr std::uint64_t kPrime5 = 0x27D4EB2F165667C5ULL;
  // Requires r from 1 to 63; with 0 the right shift would be by 64, which is undefined.
  static constexpr std::uint64_t Rotl(std::uint64_t v, int r) { return (v << r) | (v >> (64 - r)); }
  static constexpr std::uint64_t Round(std::uint64_t acc, std::uint64_t w) { return Rotl(acc + w * kPrime2, 31) * kPrime1; }
  void Stripe(const unsigned char* p) {
    for (int i = 0; i < 4; ++i) {
      std::uint64_t w;
      std::memcpy(&w, p + 8 * i, 8);
      lanes_[i] = Round(lanes_[i], w);
    }
  }

  // Unsigned wraparound is intended here. The different starting values make the same word count
  // differently in each lane.
  std::uint64_t lanes_[4] = {kPrime1 + kPrime2, kPrime2, 0, 0 - kPrime1};
  unsigned char buffer_[32] = {};
  std::size_t buffered_ = 0;
  std::uint64_t total_ = 0;
};

}  // namespace bc::fw
