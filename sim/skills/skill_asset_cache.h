#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/sim_framework/assets/asset_store.h"
#include "platform/sim_framework/ecs/fixed_string.h"

namespace bc::sim {

class PlayerSkillBase;

// Skill assets by StringId, remembered for one asset store, so that the
// hub's walks neither build an asset path nor search the store for every
// entry they visit. Assets do not change while a run is stepped; a store
// that changed, or another store, starts the memo afresh. A StringId the
// store lacks is remembered as having no asset. The hit path is inline:
// the walks call it for every entry.
class SkillAssetCache {
 public:
  // Lookups in one store, checked against the memo once; valid while that
  // store is unchanged (a walk of the skill hub).
  class Lookup {
   public:
    // The skill asset of "Resources/AssetObject/Ability/" + stringId, or
    // nullptr (always for a null store). A hook may have turned the shared
    // memo to another store, or it was reset, since this Lookup was made:
    // it is taken back before probing.
    const PlayerSkillBase* Find(const fw::String64& stringId) const {
      if (store_ == nullptr) return nullptr;
      instance_.Own(store_);
      return instance_.Probe(store_, stringId);
    }

   private:
    friend class SkillAssetCache;
    explicit Lookup(const fw::AssetStore* store) : store_(store) {}
    const fw::AssetStore* store_;
  };

  // store may be null (then nothing is found).
  static Lookup For(const fw::AssetStore* store) {
    if (store != nullptr) instance_.Own(store);
    return Lookup(store);
  }
  static const PlayerSkillBase* Find(const fw::AssetStore* store, const fw::String64& stringId) { return For(store).Find(stringId); }
  // Forgets every lookup (the process-wide reset between tests).
  static void ResetInstance() { instance_ = SkillAssetCache(); }

 private:
  // Hash, asset and key side by side: a hit reads one slot.
  struct Slot {
    std::uint64_t Hash = 0;  // 0: free
    const PlayerSkillBase* Asset = nullptr;
    fw::String64 Key;
  };

  const PlayerSkillBase* Probe(const fw::AssetStore* store, const fw::String64& stringId) {
    const std::uint64_t hash = HashOf(stringId);
    if (slots_.empty()) Reset(store);  // never probe a table not yet made
    const Slot* slots = slots_.data();
    for (std::size_t i = hash >> shift_;; i = (i + 1) & mask_) {
      if (slots[i].Hash == 0) break;
      if (slots[i].Hash == hash && SameKey(slots[i].Key, stringId)) return slots[i].Asset;
    }
    return Miss(store, hash, stringId);
  }
  // Skill ids are short: their first 16 bytes spread them well enough, and
  // the whole key is compared on a hit. Slots are picked by the top bits of
  // the product, which depend on every bit of the two words.
  static std::uint64_t HashOf(const fw::String64& key) {
    return ((Word(key, 0) * 0x9E3779B97F4A7C15ull) ^ (Word(key, 8) * 0xC2B2AE3D27D4EB4Full)) | 1u;  // never 0, the mark of a free slot
  }
  // Word by word and without early exit, which beats a call to memcmp here.
  static bool SameKey(const fw::String64& a, const fw::String64& b) {
    std::uint64_t diff = 0;
    for (std::size_t i = 0; i < sizeof a.Bytes; i += 8) diff |= Word(a, i) ^ Word(b, i);
    return diff == 0;
  }
  static std::uint64_t Word(const fw::String64& s, std::size_t at) {
    std::uint64_t w;
    std::memcpy(&w, s.Bytes + at, sizeof w);
    return w;
  }

  // Turns the memo to store, afresh, unless it already holds store unchanged.
  void Own(const fw::AssetStore* store) {
    if (store != store_ || store->Revision() != revision_) Reset(store);
  }
  const PlayerSkillBase* Miss(const fw::AssetStore* store, std::uint64_t hash, const fw::String64& stringId);
  void Reset(const fw::AssetStore* store);
  void Put(std::uint64_t hash, const fw::String64& key, const PlayerSkillBase* asset);
  void Grow();

  static SkillAssetCache instance_;

  const fw::AssetStore* store_ = nullptr;
  std::uint64_t revision_ = 0;
  // Open addressing with linear probing; a power-of-two slot count.
  std::vector<Slot> slots_;
  std::size_t mask_ = 0;  // slot count - 1
  int shift_ = 0;         // 64 - log2 of the slot count
  std::size_t used_ = 0;
};

}  // namespace bc::sim
