/*
 * Keeps the frame's collections as byte blocks named by integer handles instead of pointers, so a
 * copied or restored heap resolves the same handles. Allocate reuses the most recently freed
 * block, and Free advances that block's generation so that its next handle differs. The free list
 * is therefore state like the blocks themselves: CopyFrom, Write, Read and Hash all carry it in
 * order.
 */
#include "platform/sim_framework/ecs/frame_heap.h"

#include "platform/sim_framework/ecs/byte_stream.h"
#include "platform/sim_framework/ecs/hasher.h"

namespace bc::fw {
namespace {
// The low bits hold the block number plus one and the top 8 bits the generation, so block 4 at
// generation 2 gives 0x02000005. The plus one keeps block 0 at generation 0 from producing handle
// 0, the value a freed list is reset to.
std::uint32_t MakeHandle(std::uint32_t block, std::uint32_t generation) { return (block + 1) | ((generation & 0xFF) << 24); }
}  // namespace

std::uint32_t FrameHeap::Allocate(std::uint32_t elementSize, std::uint32_t capacity) {
  if (elementSize == 0) throw core::ArgumentException("element size 0");
  std::uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    if (blocks_.size() >= kMaxBlocks) throw core::InvalidOperationException("frame heap is full");
    index = static_cast<std::uint32_t>(blocks_.size());
    blocks_.emplace_back();
  }
  Block& b = blocks_[index];
  b.ElementSize = elementSize;
  b.Live = 1;
  b.Bytes.clear();
  // Capacity is only a hint: one above the block limit is ignored, not refused. The product is
  // taken in 64 bits because 0x40000000 elements of 8 bytes would wrap to 0 in 32.
  if (static_cast<std::uint64_t>(capacity) * elementSize <= kMaxBlockBytes) b.Bytes.reserve(static_cast<std::size_t>(capacity) * elementSize);
  return MakeHandle(index, b.Generation);
}

void FrameHeap::Free(std::uint32_t handle) {
  // A handle that finds no block is ignored, so its index cannot enter the free list a second
  // time.
  if (Find(handle) == nullptr) return;
  const std::uint32_t index = (handle & kIndexMask) - 1;
  Block& b = blocks_[index];
  b.Live = 0;
  b.Bytes.clear();
  b.Generation = (b.Generation + 1) & 0xFF;
  free_.push_back(index);
}

void FrameHeap::ThrowUnresolved(std::uint32_t handle, const Block* found) {
  if (found == nullptr) throw core::InvalidOperationException("frame collection handle " + std::to_string(handle) + " is not live");
  throw core::InvalidOperationException("frame collection handle of another element type");
}

std::size_t FrameHeap::LiveCount() const {
  std::size_t n = 0;
  for (const auto& b : blocks_) n += b.Live;
  return n;
}

void FrameHeap::CopyFrom(const FrameHeap& other) {
  // Element-wise assignment keeps each block's capacity, so repeated
  // rollbacks between the same frames stop allocating.
  if (blocks_.size() > other.blocks_.size()) blocks_.resize(other.blocks_.size());
  for (std::size_t i = 0; i < other.blocks_.size(); ++i) {
    if (i < blocks_.size()) {
      Block& d = blocks_[i];
      const Block& s = other.blocks_[i];
      d.ElementSize = s.ElementSize;
      d.Generation = s.Generation;
      d.Live = s.Live;
      d.Bytes.assign(s.Bytes.begin(), s.Bytes.end());
    } else {
      blocks_.push_back(other.blocks_[i]);
    }
  }
  free_ = other.free_;
}

void FrameHeap::Write(ByteWriter& w) const {
  w.WriteInt<std::uint32_t>(static_cast<std::uint32_t>(blocks_.size()));
  for (const auto& b : blocks_) {
    w.WriteInt<std::uint32_t>(b.ElementSize);
    w.WriteInt<std::uint8_t>(static_cast<std::uint8_t>(b.Generation));
    w.WriteInt<std::uint8_t>(static_cast<std::uint8_t>(b.Live));
    // Dead blocks store no bytes but keep their generation, so handles issued after a restore
    // continue the same sequence.
    if (b.Live) w.WriteBlock(b.Bytes);
  }
  w.WriteInt<std::uint32_t>(static_cast<std::uint32_t>(free_.size()));
  for (auto f : free_) w.WriteInt<std::uint32_t>(f);
}

// Reads the fields in the order Write emits them, into local lists. Any exception leaves the heap
// as it was, since the members are replaced only at the end.
void FrameHeap::Read(ByteReader& r) {
  const auto count = r.ReadInt<std::uint32_t>();
  // Each block takes at least one byte, so a count above the remaining bytes is rejected before
  // memory is allocated for it.
  if (count > kMaxBlocks || count > r.Remaining()) throw core::FormatException("heap block count out of range");
  std::vector<Block> blocks(count);
  std::size_t dead = 0;
  for (auto& b : blocks) {
    b.ElementSize = r.ReadInt<std::uint32_t>();
    b.Generation = r.ReadInt<std::uint8_t>();
    b.Live = r.ReadInt<std::uint8_t>();
    if (b.Live > 1) throw core::FormatException("heap block flag out of range");
    if (b.Live) {
      if (b.ElementSize == 0) throw core::FormatException("heap block of element size 0");
      auto bytes = r.ReadBlock(kMaxBlockBytes);
      if (bytes.size() % b.ElementSize != 0) throw core::FormatException("heap block size is not a whole number of elements");
      b.Bytes.assign(bytes.begin(), bytes.end());
    } else {
      ++dead;
    }
  }
  const auto freeCount = r.ReadInt<std::uint32_t>();
  if (freeCount != dead) throw core::FormatException("heap free list does not match the dead blocks");
  std::vector<std::uint32_t> freeList(freeCount);
  std::vector<bool> seen(count, false);
  for (auto& f : freeList) {
    f = r.ReadInt<std::uint32_t>();
    // With the count already matched, these tests make the list name each dead block exactly once.
    // If blocks 1 and 3 are dead, [3, 1] passes and [1, 1] fails; a repeated entry would let two
    // Allocate calls share one block.
    if (f >= count || blocks[f].Live || seen[f]) throw core::FormatException("heap free list entry out of range");
    seen[f] = true;
  }
  blocks_ = std::move(blocks);
  free_ = std::move(freeList);
}

void FrameHeap::Hash(Hasher& h) const {
  h.AddInt(blocks_.size());
  for (const auto& b : blocks_) {
    // Generation stays below 256 and Live is 0 or 1, so the three fields do not overlap.
    h.AddInt((static_cast<std::uint64_t>(b.ElementSize) << 16) | (b.Generation << 8) | b.Live);
    h.AddInt(b.Bytes.size());
    h.Add(b.Bytes.data(), b.Bytes.size());
  }
  for (auto f : free_) h.AddInt(f);
}

std::size_t FrameHeap::ByteSize() const {
  std::size_t n = 0;
  for (const auto& b : blocks_) n += 12 + b.Bytes.size();
  return n + free_.size() * 4;
}

}  // namespace bc::fw
