/*
 * Stores one component type in lazily allocated pages, with a bit mask per page marking the slots
 * in use. The central rule is that free slots hold zero bytes: removal, copying and reading all
 * restore it, and hashing and writing whole pages rely on it. Empty pages are skipped in both, so
 * storages with the same live content give the same bytes whether or not they once held more.
 * Masks and pages grow together and are indexed alike, and the running count must match the bits
 * set.
 */
#include "platform/sim_framework/ecs/component_storage.h"

#include <bit>
#include <cstring>

#include "platform/sim_framework/ecs/byte_stream.h"
#include "platform/sim_framework/ecs/hasher.h"

namespace bc::fw {

// Pages below the requested one may stay null after the growth; their masks are 0, which keeps the
// loops over masks from touching them.
std::byte* ComponentStorage::EnsurePage(std::size_t page) {
  if (page >= pages_.size()) {
    pages_.resize(page + 1);
    masks_.resize(page + 1, 0);
  }
  if (!pages_[page]) {
    pages_[page] = std::make_unique<std::byte[]>(static_cast<std::size_t>(kPageSize) * size_);
    std::memset(pages_[page].get(), 0, static_cast<std::size_t>(kPageSize) * size_);
  }
  return pages_[page].get();
}

// The slot must be free beforehand, since the count rises on every call. With 64-slot pages, index
// 70 lands in page 1, bit 6. The returned component starts as zero bytes.
void* ComponentStorage::Add(std::int32_t index) {
  const auto page = static_cast<std::size_t>(index) >> kPageBits;
  EnsurePage(page);
  masks_[page] |= std::uint64_t{1} << (index & (kPageSize - 1));
  ++count_;
  return Slot(index);
}

void ComponentStorage::Remove(std::int32_t index) {
  if (!Has(index)) return;
  // Wiping the slot keeps old data out of the hash and the snapshot, and lets a later Add hand it
  // out without clearing.
  std::memset(Slot(index), 0, size_);
  masks_[static_cast<std::size_t>(index) >> kPageBits] &= ~(std::uint64_t{1} << (index & (kPageSize - 1)));
  --count_;
}

// Finds the next used index above the given one, or -1 at the end; passing -1 starts from index 0.
// Slots may be removed during such a walk, as the masks are read afresh on each call.
std::int32_t ComponentStorage::NextIndex(std::int32_t after) const {
  std::int32_t start = after + 1;
  auto page = static_cast<std::size_t>(start) >> kPageBits;
  if (page >= masks_.size()) return -1;
  // Clears the bits below the start slot. For start slot 3 and mask 0b10110 only bit 4 is left, so
  // slot 4 is found. Later pages use their full mask.
  std::uint64_t bits = masks_[page] & (~std::uint64_t{0} << (start & (kPageSize - 1)));
  for (;;) {
    if (bits != 0) return static_cast<std::int32_t>((page << kPageBits) + static_cast<std::size_t>(std::countr_zero(bits)));
    if (++page >= masks_.size()) return -1;
    bits = masks_[page];
  }
}

void ComponentStorage::CopyFrom(const ComponentStorage& other) {
  const std::size_t pageBytes = static_cast<std::size_t>(kPageSize) * size_;
  if (pages_.size() < other.pages_.size()) {
    pages_.resize(other.pages_.size());
  }
  masks_.assign(other.masks_.begin(), other.masks_.end());
  // This storage may have more pages than the source; the extra ones get empty masks.
  masks_.resize(pages_.size(), 0);
  for (std::size_t p = 0; p < pages_.size(); ++p) {
    // A source page with an empty mask holds only zeros, so it need not be copied. A page already
    // allocated here is cleared and kept for reuse instead of being freed.
    const bool present = p < other.pages_.size() && other.pages_[p] && other.masks_[p] != 0;
    if (present) {
      if (!pages_[p]) pages_[p] = std::make_unique<std::byte[]>(pageBytes);
      std::memcpy(pages_[p].get(), other.pages_[p].get(), pageBytes);
    } else if (pages_[p]) {
      std::memset(pages_[p].get(), 0, pageBytes);
    }
  }
  count_ = other.count_;
}

void ComponentStorage::Write(ByteWriter& w) const {
  std::uint32_t pages = 0;
  for (auto m : masks_) pages += m != 0;
  // The reader needs the number of used pages first. Each page then follows as its index, its mask
  // and its full bytes, free slots included.
  w.WriteInt<std::uint32_t>(pages);
  for (std::size_t p = 0; p < masks_.size(); ++p) {
    if (masks_[p] == 0) continue;
    w.WriteInt<std::uint32_t>(static_cast<std::uint32_t>(p));
    w.WriteInt<std::uint64_t>(masks_[p]);
    w.WriteBytes(pages_[p].get(), static_cast<std::size_t>(kPageSize) * size_);
  }
}

void ComponentStorage::Read(ByteReader& r, std::int32_t entityCapacity) {
  // Old content goes first, because the data lists only the used pages. If a later check throws,
  // the storage keeps just the pages read up to then.
  for (std::size_t p = 0; p < masks_.size(); ++p) {
    masks_[p] = 0;
    if (pages_[p]) std::memset(pages_[p].get(), 0, static_cast<std::size_t>(kPageSize) * size_);
  }
  count_ = 0;
  // Rounds up, so a partly used last page counts: with 64-slot pages a capacity of 100 allows 2.
  const auto maxPages = static_cast<std::uint32_t>((entityCapacity + kPageSize - 1) / kPageSize);
  const auto pages = r.ReadInt<std::uint32_t>();
  if (pages > maxPages) throw core::FormatException("component pages exceed the entity capacity");
  std::int64_t last = -1;
  for (std::uint32_t i = 0; i < pages; ++i) {
    const auto p = r.ReadInt<std::uint32_t>();
    // Indexes must rise strictly. This rules out a repeated page, which would be counted twice,
    // and bounds the page before EnsurePage allocates it.
    if (p >= maxPages || static_cast<std::int64_t>(p) <= last) throw core::FormatException("component page out of order or range");
    last = p;
    const auto mask = r.ReadInt<std::uint64_t>();
    std::byte* page = EnsurePage(p);
    r.ReadBytes(page, static_cast<std::size_t>(kPageSize) * size_);
    // Free slots must stay zero whatever the data held there.
    for (int slot = 0; slot < kPageSize; ++slot) {
      if (!(mask >> slot & 1u)) std::memset(page + static_cast<std::size_t>(slot) * size_, 0, size_);
    }
    // Set only after the bytes have arrived, so a page cut short is not marked as used.
    masks_[p] = mask;
    count_ += std::popcount(mask);
  }
}

void ComponentStorage::Hash(Hasher& h) const {
  for (std::size_t p = 0; p < masks_.size(); ++p) {
    if (masks_[p] == 0) continue;
    // The page index and mask go in as well, so equal bytes in another page, or a used slot that
    // is all zero, still change the input to the hash.
    h.AddInt(p);
    h.AddInt(masks_[p]);
    h.Add(pages_[p].get(), static_cast<std::size_t>(kPageSize) * size_);
  }
}

// Counts pages with at least one used slot, each with 8 bytes for its mask. Allocated but empty
// pages are left out, so the memory held can be larger.
std::size_t ComponentStorage::ByteSize() const {
  std::size_t n = 0;
  for (std::size_t p = 0; p < masks_.size(); ++p) {
    if (masks_[p] != 0) n += static_cast<std::size_t>(kPageSize) * size_ + 8;
  }
  return n;
}

}  // namespace bc::fw
