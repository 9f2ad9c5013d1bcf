#pragma once

#include <cstdint>
#include <vector>

#include "platform/sim_framework/assets/asset_store.h"
#include "platform/sim_framework/ecs/fixed_string.h"

namespace bc::sim {

class PlayerSkillBase;

// Skill assets by StringId, remembered for one asset store, so that the
// hub's walks neither build an asset path nor search the store for every
// entry they visit. Assets do not change while a run is stepped; a store
// that changed, or another store, starts the memo afresh. A StringId the
// store lacks is remembered as having no asset.
class SkillAssetCache {
 public:
  // The skill asset of "Resources/AssetObject/Ability/" + stringId, or
  // nullptr; store may be null (then nothing is found).
  static const PlayerSkillBase* Find(const fw::AssetStore* store, const fw::String64& stringId);

 private:
  const PlayerSkillBase* Lookup(const fw::AssetStore* store, const fw::String64& stringId);
  void Reset(const fw::AssetStore* store);
  void Put(std::uint64_t hash, const fw::String64& key, const PlayerSkillBase* asset);
  void Grow();

  const fw::AssetStore* store_ = nullptr;
  std::uint64_t revision_ = 0;
  // Open addressing with linear probing over three parallel arrays, the
  // probed hashes kept apart from the long keys; hash 0 marks a free slot.
  std::vector<std::uint64_t> hashes_;
  std::vector<const PlayerSkillBase*> assets_;
  std::vector<fw::String64> keys_;
  int shift_ = 0;  // 64 - log2 of the slot count
  std::size_t used_ = 0;
};

}  // namespace bc::sim
