#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

#include "platform/core/errors.h"

namespace bc::fw {

class ByteWriter;
class ByteReader;
class Hasher;

// Handles of collections in the frame's heap, stored in components and
// globals. 0 is the null handle (a new, zeroed record holds no collection).
template <typename T>
struct List {
  std::uint32_t Handle = 0;
  bool IsNull() const { return Handle == 0; }
  friend bool operator==(List, List) = default;
};

template <typename T>
struct HashSet {
  std::uint32_t Handle = 0;
  bool IsNull() const { return Handle == 0; }
  friend bool operator==(HashSet, HashSet) = default;
};

// The frame's heap: blocks of elements behind 32-bit handles (low 24 bits
// the block number + 1, high 8 bits a generation that makes a freed handle
// stale). Copied, rolled back, hashed and serialised with the frame.
class FrameHeap {
 public:
  static constexpr std::uint32_t kMaxBlocks = (1u << 24) - 1;
  static constexpr std::uint32_t kMaxBlockBytes = 64u << 20;

  std::uint32_t Allocate(std::uint32_t elementSize, std::uint32_t capacity);
  void Free(std::uint32_t handle);
  bool IsLive(std::uint32_t handle) const { return Find(handle) != nullptr; }

  struct Block {
    std::uint32_t ElementSize = 0;
    std::uint32_t Generation = 0;
    std::uint32_t Live = 0;
    std::vector<std::byte> Bytes;
  };
  // The live block of a handle; raises InvalidOperationException for a null,
  // freed or foreign handle, or one of another element size. Inline: every
  // list access resolves its handle.
  Block& Resolve(std::uint32_t handle, std::uint32_t elementSize) {
    const Block* b = Find(handle);
    if (b == nullptr || b->ElementSize != elementSize) ThrowUnresolved(handle, b);
    return const_cast<Block&>(*b);
  }
  const Block* Find(std::uint32_t handle) const {
    const std::uint32_t number = handle & kIndexMask;
    if (number == 0 || number > blocks_.size()) return nullptr;
    const Block& b = blocks_[number - 1];
    if (!b.Live || b.Generation != (handle >> 24)) return nullptr;
    return &b;
  }
  std::size_t LiveCount() const;

  void CopyFrom(const FrameHeap& other);
  void Write(ByteWriter& w) const;
  void Read(ByteReader& r);
  void Hash(Hasher& h) const;
  std::size_t ByteSize() const;

 private:
  static constexpr std::uint32_t kIndexMask = (1u << 24) - 1;
  [[noreturn]] static void ThrowUnresolved(std::uint32_t handle, const Block* found);

  std::vector<Block> blocks_;
  std::vector<std::uint32_t> free_;  // reused last-freed first
};

// Access to a list in the heap. Valid while the frame lives; it looks the
// block up on every call, so growth of any collection never invalidates it.
template <typename T>
class ListView {
  static_assert(std::is_trivially_copyable_v<T>);

 public:
  ListView(FrameHeap& heap, std::uint32_t handle) : heap_(&heap), handle_(handle) { Block(); }

  int Count() const { return static_cast<int>(Block().Bytes.size() / sizeof(T)); }
  T Get(int i) const {
    T value;
    std::memcpy(&value, At(i), sizeof(T));
    return value;
  }
  T operator[](int i) const { return Get(i); }
  void Set(int i, const T& value) { std::memcpy(At(i), &value, sizeof(T)); }
  void Add(const T& value) {
    auto& bytes = Block().Bytes;
    const auto* p = reinterpret_cast<const std::byte*>(&value);
    if (bytes.size() + sizeof(T) > FrameHeap::kMaxBlockBytes) throw core::InvalidOperationException("frame list is full");
    bytes.insert(bytes.end(), p, p + sizeof(T));
  }
  void Insert(int i, const T& value) {
    if (i < 0 || i > Count()) throw core::ArgumentOutOfRangeException("index");
    auto& bytes = Block().Bytes;
    const auto* p = reinterpret_cast<const std::byte*>(&value);
    bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(i * sizeof(T)), p, p + sizeof(T));
  }
  void RemoveAt(int i) {
    At(i);
    auto& bytes = Block().Bytes;
    auto first = bytes.begin() + static_cast<std::ptrdiff_t>(i * sizeof(T));
    bytes.erase(first, first + sizeof(T));
  }
  int IndexOf(const T& value) const {
    const int n = Count();
    for (int i = 0; i < n; ++i) {
      if (Get(i) == value) return i;
    }
    return -1;
  }
  bool Contains(const T& value) const { return IndexOf(value) >= 0; }
  // Removes the first equal element.
  bool Remove(const T& value) {
    const int i = IndexOf(value);
    if (i < 0) return false;
    RemoveAt(i);
    return true;
  }
  void Clear() { Block().Bytes.clear(); }
  std::vector<T> ToVector() const {
    std::vector<T> out;
    for (int i = 0; i < Count(); ++i) out.push_back(Get(i));
    return out;
  }

 private:
  FrameHeap::Block& Block() const { return heap_->Resolve(handle_, sizeof(T)); }
  std::byte* At(int i) const {
    auto& bytes = Block().Bytes;
    if (i < 0 || static_cast<std::size_t>(i) * sizeof(T) >= bytes.size()) throw core::ArgumentOutOfRangeException("index");
    return bytes.data() + static_cast<std::size_t>(i) * sizeof(T);
  }
  FrameHeap* heap_;
  std::uint32_t handle_;
};

// A set in insertion order: iteration runs from the oldest element that is
// still present; removal keeps the order of the rest.
template <typename T>
class HashSetView {
 public:
  HashSetView(FrameHeap& heap, std::uint32_t handle) : list_(heap, handle) {}
  int Count() const { return list_.Count(); }
  bool Contains(const T& value) const { return list_.Contains(value); }
  // False when the value was present already.
  bool Add(const T& value) {
    if (list_.Contains(value)) return false;
    list_.Add(value);
    return true;
  }
  bool Remove(const T& value) { return list_.Remove(value); }
  void Clear() { list_.Clear(); }
  T operator[](int i) const { return list_.Get(i); }
  std::vector<T> ToVector() const { return list_.ToVector(); }

 private:
  ListView<T> list_;
};

}  // namespace bc::fw
