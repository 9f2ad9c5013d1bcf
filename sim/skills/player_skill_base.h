#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sim_framework/assets/asset_store.h"
#include "platform/sim_framework/ecs/frame.h"
#include "sim/skills/player_skill_data.h"
#include "sim/skills/skill_asset_cache.h"

namespace bc::sim {

// The stateless behaviour of one skill kind; the asset's class name is the
// entries' StringId. Every hook gets the frame and the entry's data and
// does nothing unless a kind overrides it. Declared in slot order.
class PlayerSkillBase : public fw::AssetObject {
 public:
  virtual std::string GetDesc() const { return {}; }
  virtual bool IsActivePossible(fw::Frame&, PlayerSkillData&) const { return false; }
  virtual void OnInitialize(fw::Frame&, PlayerSkillData&) const {}
  virtual void OnStart(fw::Frame&, PlayerSkillData&) const {}
  virtual void OnRunning(fw::Frame&, PlayerSkillData&) const {}
  virtual void OnEnd(fw::Frame&, PlayerSkillData&) const {}
  virtual void UpdateEveryTurnStart(fw::Frame&, PlayerSkillData&) const {}
  virtual void UpdatePlayerTurnStart(fw::Frame&, PlayerSkillData&) const {}
  virtual void UpdateEveryTurnEnd(fw::Frame&, PlayerSkillData&) const {}
  virtual void UpdatePlayerTurnEnd(fw::Frame&, PlayerSkillData&) const {}
  virtual void UpdateEnemyHit(fw::Frame&, PlayerSkillData&, const std::vector<EntityRef>& /*hitEnemyList*/) const {}
  virtual void UpdateNormalAttack(fw::Frame&, PlayerSkillData&, const std::vector<EntityRef>& /*hitEnemyList*/,
                                  const std::vector<EntityRef>& /*hitProjectileList*/, const std::vector<EntityRef>& /*hitCharacterList*/) const {}
  virtual void UpdateEnemyDeath(fw::Frame&, PlayerSkillData&, EntityRef /*enemyRef*/) const {}
  virtual void UpdatePassiveSkill(fw::Frame&, PlayerSkillData&) const {}
  virtual void UpdatePassiveSkillFail(fw::Frame&, PlayerSkillData&) const {}
  virtual void UpdateActiveSkill(fw::Frame&, PlayerSkillData&) const {}
  virtual void UpdateCriticalAttack(fw::Frame&, PlayerSkillData&, EntityRef /*enemyRef*/) const {}
  virtual void UpdateDamagedEnemy(fw::Frame&, PlayerSkillData&, EntityRef /*enemyRef*/) const {}
  virtual void UpdateCharacterMove(fw::Frame&, PlayerSkillData&) const {}
  virtual void UpdateCharacterHit(fw::Frame&, PlayerSkillData&, EntityRef /*attackEntityRef*/) const {}
  virtual void UpdateProjectileHit(fw::Frame&, PlayerSkillData&, std::int32_t /*targetProjectileId*/,
                                   const std::vector<EntityRef>& /*hitEnemyList*/) const {}
  virtual void UpdateBlockAttack(fw::Frame&, PlayerSkillData&) const {}
  virtual void UpdateMoveSectionInit(fw::Frame&, PlayerSkillData&) const {}
};

// The asset of an entry (AssetGetter::GetPlayerSkillData); nothing for a
// kind outside Ability .. Upgrade or an unknown StringId. Lookups are
// remembered per asset store (SkillAssetCache).
const PlayerSkillBase* GetPlayerSkillAsset(const fw::Frame& f, std::string_view stringId, EPlayerSkillType type);
// Whether entries of the kind have an asset: Ability .. Upgrade.
inline bool HasSkillAsset(EPlayerSkillType type) {
  const auto kind = static_cast<int>(type);
  return kind >= 1 && kind <= 4;
}
inline const PlayerSkillBase* GetPlayerSkillAsset(const fw::Frame& f, const fw::String64& stringId, EPlayerSkillType type) {
  return HasSkillAsset(type) ? SkillAssetCache::Find(f.Context().Assets, stringId) : nullptr;
}

}  // namespace bc::sim
