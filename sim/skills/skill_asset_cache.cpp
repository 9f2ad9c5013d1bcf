#include "sim/skills/skill_asset_cache.h"

#include <cstring>

#include "platform/core/statics.h"
#include "sim/skills/player_skill_base.h"
#include "sim/state/asset_getter.h"

namespace bc::sim {
namespace {

constexpr std::size_t kFirstSlots = 64;
constexpr int kFirstShift = 64 - 6;

SkillAssetCache& TheCache() {
  static SkillAssetCache cache;
  return cache;
}

const core::StaticReset kReset{"SkillAssetCache", [] { TheCache() = SkillAssetCache(); }};

// Skill ids are short: their first 16 bytes spread them well enough, and
// the whole key is compared on a hit. Slots are picked by the top bits of
// the product, which depend on every bit of the two words.
std::uint64_t HashOf(const fw::String64& key) {
  std::uint64_t a = 0;
  std::uint64_t b = 0;
  std::memcpy(&a, key.Bytes, sizeof a);
  std::memcpy(&b, key.Bytes + sizeof a, sizeof b);
  return ((a * 0x9E3779B97F4A7C15ull) ^ (b * 0xC2B2AE3D27D4EB4Full)) | 1u;  // never 0, the mark of a free slot
}

}  // namespace

const PlayerSkillBase* SkillAssetCache::Find(const fw::AssetStore* store, const fw::String64& stringId) {
  if (store == nullptr) return nullptr;
  return TheCache().Lookup(store, stringId);
}

const PlayerSkillBase* SkillAssetCache::Lookup(const fw::AssetStore* store, const fw::String64& stringId) {
  if (store != store_ || store->Revision() != revision_) Reset(store);
  const std::uint64_t hash = HashOf(stringId);
  const std::size_t mask = hashes_.size() - 1;
  for (std::size_t i = hash >> shift_; hashes_[i] != 0; i = (i + 1) & mask) {
    if (hashes_[i] == hash && keys_[i] == stringId) return assets_[i];
  }
  // First sight of this id: ask the store by the asset's path, then remember.
  const auto* asset = dynamic_cast<const PlayerSkillBase*>(
      store->Find(AssetGetter::PathPlayerSkillData(stringId.View(), data::EPlayerSkillType::Ability)));
  if (2 * (used_ + 1) > hashes_.size()) Grow();
  Put(hash, stringId, asset);
  return asset;
}

void SkillAssetCache::Reset(const fw::AssetStore* store) {
  store_ = store;
  revision_ = store->Revision();
  hashes_.assign(kFirstSlots, 0);
  shift_ = kFirstShift;
  assets_.assign(kFirstSlots, nullptr);
  keys_.assign(kFirstSlots, fw::String64());
  used_ = 0;
}

void SkillAssetCache::Put(std::uint64_t hash, const fw::String64& key, const PlayerSkillBase* asset) {
  const std::size_t mask = hashes_.size() - 1;
  std::size_t i = hash >> shift_;
  while (hashes_[i] != 0) i = (i + 1) & mask;
  hashes_[i] = hash;
  assets_[i] = asset;
  keys_[i] = key;
  ++used_;
}

void SkillAssetCache::Grow() {
  const auto hashes = std::move(hashes_);
  const auto assets = std::move(assets_);
  const auto keys = std::move(keys_);
  hashes_.assign(hashes.size() * 2, 0);
  --shift_;
  assets_.assign(hashes.size() * 2, nullptr);
  keys_.assign(hashes.size() * 2, fw::String64());
  used_ = 0;
  for (std::size_t i = 0; i < hashes.size(); ++i) {
    if (hashes[i] != 0) Put(hashes[i], keys[i], assets[i]);
  }
}

}  // namespace bc::sim
