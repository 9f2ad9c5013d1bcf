#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace bc::fw {

class ByteWriter;
class ByteReader;
class Hasher;

// Storage of one component type, addressed by entity index: pages of 64
// slots with a presence mask each. A component never moves while it exists,
// so a reference to it stays valid until it is removed. Free slots are kept
// zero, so copying, hashing and serialising whole pages is deterministic.
class ComponentStorage {
 public:
  static constexpr int kPageBits = 6;
  static constexpr int kPageSize = 1 << kPageBits;

  explicit ComponentStorage(std::uint32_t elementSize) : size_(elementSize) {}
  ComponentStorage(const ComponentStorage& other) : size_(other.size_) { CopyFrom(other); }
  ComponentStorage& operator=(const ComponentStorage&) = delete;

  std::uint32_t ElementSize() const { return size_; }
  int Count() const { return count_; }

  bool Has(std::int32_t index) const {
    const auto page = static_cast<std::size_t>(index) >> kPageBits;
    return page < masks_.size() && (masks_[page] >> (index & (kPageSize - 1)) & 1u);
  }
  void* Find(std::int32_t index) { return Has(index) ? Slot(index) : nullptr; }
  const void* Find(std::int32_t index) const { return Has(index) ? Slot(index) : nullptr; }
  // A zeroed slot for a new component; the caller checked it is absent.
  void* Add(std::int32_t index);
  void Remove(std::int32_t index);

  // Lowest index above `after` (or >= 0 when after is -1) holding a
  // component, or -1.
  std::int32_t NextIndex(std::int32_t after) const;

  void CopyFrom(const ComponentStorage& other);
  void Write(ByteWriter& w) const;
  void Read(ByteReader& r, std::int32_t entityCapacity);
  void Hash(Hasher& h) const;
  std::size_t ByteSize() const;

 private:
  std::byte* Slot(std::int32_t index) const {
    return pages_[static_cast<std::size_t>(index) >> kPageBits].get() + static_cast<std::size_t>(index & (kPageSize - 1)) * size_;
  }
  std::byte* EnsurePage(std::size_t page);

  std::uint32_t size_;
  std::int32_t count_ = 0;
  std::vector<std::uint64_t> masks_;
  std::vector<std::unique_ptr<std::byte[]>> pages_;
};

}  // namespace bc::fw
