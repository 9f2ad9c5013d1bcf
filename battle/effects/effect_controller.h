#pragma once

#include <cstdint>
#include <string_view>

#include "battle/effects/ps_object.h"
#include "battle/scene/base_view.h"
#include "platform/engine/scene/quaternion.h"
#include "platform/engine/scene/vector3.h"
#include "platform/sim_framework/ecs/frame.h"
#include "sim/state/events.h"

namespace bc::battle {

// Turns the battle's spawn, hit, death, pick-up, buff, lightning,
// projectile and wave events into pooled effects and hit sounds. It keeps
// no state: each handler looks up the entity's view or the table row it
// needs when its event arrives, and does nothing when there is none.
class EffectController : public BaseView {
 public:
  // How long each effect stays out before it goes back to its pool.
  static constexpr double kSpawnFlashSeconds = 3;
  static constexpr double kHitSeconds = 1;
  static constexpr double kManaSeconds = 2;
  // The flash and summon sizes are the entity's scale times this.
  static constexpr float kSpawnFlashScale = 6;

  void EnRollEvent() override;

  // The end of a chain-lightning bolt: the hit where it arrived, its sound,
  // and the bolt back to its pool at once.
  void ReturnChainLightningEffect(PSObject& bolt);
  // The hit sound of a weapon, chosen by the low byte of its id.
  static void PlayHitEffectSfx(std::int32_t weaponId);

 private:
  void MinionSpawned(const sim::EventMinionSpawned& event);
  void EnemyHitWeaponAttack(const sim::EventEnemyHitWeaponAttack& event);
  void EnemySpawned(const sim::EventEnemySpawned& event);
  void EnemyExecution(const sim::EventEnemyExecution& event);
  void CharacterGetMana(const sim::EventCharacterGetMana& event);
  void CharacterDeath(const sim::EventCharacterDeath& event);
  void EnemyDeath(const sim::EventEnemyDeath& event);
  void EnemyStatUp(const sim::EventEnemyStatUp& event);
  void SpawnChainLightningEffect(const sim::EventSpawnChainLightningEffect& event);
  void SpawnElecDotEffect(const sim::EventSpawnElecDotEffect& event);
  void ProjectileHitEffect(const sim::EventProjectileHit& event);
  void ProjectileSpawnEffect(const sim::EventProjectileSpawnEffect& event);
  void EnemyBuffE12(const sim::EventEnemyBuffE12& event);
  void EnemyAttackEffect(const sim::EventEnemyAttackEffect& event);
  void SpawnSummonEffect(const sim::EventSpawnSummonEffect& event);
  void SpawnCriticalWaveEffect(const sim::EventSpawnCriticalWaveEffect& event);

  // Subscribes `handler` for events of type E for the life of this view.
  template <typename E>
  void Handle(void (EffectController::*handler)(const E&));
};

// Spawns `key` from the battle's pools with the billboard turn; a `scale`
// of 0 keeps the template's. None without pools or for a key without a pool.
PSObject* SpawnEffect(std::string_view key, const engine::Vector3& position, float scale = 0,
                      const engine::Quaternion& rotation = kNoRotation);

// Lets object templates carry "EffectController".
void RegisterEffectControllerComponent();

}  // namespace bc::battle
