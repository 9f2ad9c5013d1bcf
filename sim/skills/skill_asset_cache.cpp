/*
 * Holds the slow paths of the skill asset memo: a probe that ends on a free slot lands in Miss,
 * which asks the store, grows the table if needed and puts the answer in, null included.
 */
#include "sim/skills/skill_asset_cache.h"

#include "platform/core/statics.h"
#include "sim/skills/player_skill_base.h"
#include "sim/state/asset_getter.h"

namespace bc::sim {
namespace {

constexpr std::size_t kFirstSlots = 64;
// 64 slots need the top 6 bits of the hash, so the shift is 58; both constants must change
// together.
constexpr int kFirstShift = 64 - 6;

}  // namespace

SkillAssetCache SkillAssetCache::instance_;

namespace {
const core::StaticReset kReset{"SkillAssetCache", [] { SkillAssetCache::ResetInstance(); }};
}  // namespace

const PlayerSkillBase* SkillAssetCache::Miss(const fw::AssetStore* store, std::uint64_t hash, const fw::String64& stringId) {
  // First sight of this id: ask the store by the asset's path, then remember.
  const auto* asset = dynamic_cast<const PlayerSkillBase*>(
      store->Find(AssetGetter::PathPlayerSkillData(stringId.View(), data::EPlayerSkillType::Ability)));
  // Growing comes before Put and keeps the table at most half full, so probing always meets a free
  // slot: 64 slots hold 32 entries, the 33rd doubles them.
  if (2 * (used_ + 1) > slots_.size()) Grow();
  Put(hash, stringId, asset);
  return asset;
}

void SkillAssetCache::Reset(const fw::AssetStore* store) {
  store_ = store;
  revision_ = store->Revision();
  slots_.assign(kFirstSlots, Slot{});
  mask_ = kFirstSlots - 1;
  shift_ = kFirstShift;
  used_ = 0;
}

void SkillAssetCache::Put(std::uint64_t hash, const fw::String64& key, const PlayerSkillBase* asset) {
  std::size_t i = hash >> shift_;
  while (slots_[i].Hash != 0) i = (i + 1) & mask_;
  slots_[i] = Slot{hash, asset, key};
  ++used_;
}

void SkillAssetCache::Grow() {
  const auto old = std::move(slots_);
  slots_.assign(old.size() * 2, Slot{});
  mask_ = slots_.size() - 1;
  // One more hash bit picks the slot, so the old entries must be put in anew.
  --shift_;
  used_ = 0;
  for (const Slot& s : old) {
    if (s.Hash != 0) Put(s.Hash, s.Key, s.Asset);
  }
}

}  // namespace bc::sim
