#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/sim_framework/ecs/frame.h"
#include "sim/state/state_enums.h"
#include "sim/state/value_types.h"

namespace bc::sim {

// The tables whose rows turn an int id into a StringId for asset paths.
enum class BattleTable { Weapon, Enemy, Aoe, Status, Projectile, Minion };

// What the shared frame operations and commands need of the battle's
// families (stats, hero damage, skills, enemies, projectiles) and of the
// data tables. Each family installs its part by overriding; the defaults
// stand for a battle without that family: no stats, no enemies, no rows.
// The rules are stateless: every answer depends only on the frame and the
// read-only tables, so every device gets the same.
class BattleRules {
 public:
  virtual ~BattleRules() = default;

  // Stats (player spawn and weapon stats).
  virtual FP GetTotalStat(fw::Frame&, PlayerRef, ETotalStat) { return FP::_0; }
  // Hero damage (CharacterModel.TakeDamage).
  virtual void CharacterTakeDamage(fw::Frame&, FP /*damage*/, EntityRef /*hero*/, EntityRef /*attacker*/, bool /*isConfirmedDamage*/) {}
  // Skills (PlayerSkill.AddPlayerSkill_Ability, EventSystemContainer.AllAbility_OnInitialize).
  virtual void AddPlayerSkillAbility(fw::Frame&, EntityRef /*playerSkillHolder*/, PlayerRef, std::int32_t /*abilityId*/) {}
  virtual void AllAbilityOnInitialize(fw::Frame&, PlayerRef) {}
  // Enemies: the hit radius of an enemy that has an EnemyModel and is not
  // dead (nullopt otherwise); whether an entity is such a living enemy;
  // whether any entity has an EnemyModel of class Boss.
  virtual std::optional<FP> EnemyHitRadius(fw::Frame&, EntityRef) { return std::nullopt; }
  virtual bool IsLivingEnemy(fw::Frame&, EntityRef) { return false; }
  virtual bool AnyBossEnemy(fw::Frame&) { return false; }
  // Projectiles: the ProjectileInfo.Idx of an entity with a ProjectileComp.
  virtual std::optional<std::int32_t> ProjectileIdx(fw::Frame&, EntityRef) { return std::nullopt; }
  // Tables: the StringId of a row by id (nothing without such a row); the
  // number of StageTable rows whose GroupIdx is the mode.
  virtual std::optional<std::string> StringIdOf(BattleTable table, std::int32_t id);
  virtual std::int32_t StageCount(std::int32_t modeId);

  // The installed rules (the defaults until a family installs its own).
  static BattleRules& Current();
  static void Install(std::shared_ptr<BattleRules> rules);
};

}  // namespace bc::sim
