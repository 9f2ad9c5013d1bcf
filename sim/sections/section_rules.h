#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sim_framework/ecs/frame.h"
#include "sim/state/input.h"
#include "sim/state/state_enums.h"
#include "sim/state/value_types.h"

namespace bc::sim {

class SpawnSectionData;

// The numbers of a game mode that the turn sections read, already in FP.
struct ModeTurnTimes {
  FP TurnMaxTime;
  FP TurnMinTime;
  FP PenaltyTime;
  FP PenaltyStartCount;
  FP PeneltyDamageAmount;  // share of the maximum health a time-out costs
  std::int32_t StatUpTurnCount = 0;
};

// The active skill of a weapon, as the move and battle sections need it.
struct WeaponActiveSkill {
  std::string StringId;
  bool IsMoveSkill = false;
};

// What the turn sections need of the families that act inside a turn
// (heroes, weapons, enemies, minions, the spawner) and of the mode and
// weapon tables. Each family installs its part by overriding; the defaults
// stand for a battle without that family: no rows, no enemies, a hero whose
// every step is done at once. Stateless: every answer depends only on the
// frame and the read-only tables.
class SectionRules {
 public:
  virtual ~SectionRules() = default;

  // ---- tables
  virtual std::optional<ModeTurnTimes> ModeRow(std::int32_t /*modeId*/) { return std::nullopt; }
  // MaxExp of the first experience row, in table order.
  virtual std::optional<FP> FirstMaxExp() { return std::nullopt; }
  virtual std::optional<WeaponActiveSkill> ActiveSkillOf(std::int32_t /*weaponId*/) { return std::nullopt; }

  // ---- spawner
  // A new entity carrying the pattern spawner in its starting state.
  virtual EntityRef CreatePatternSpawner(fw::Frame& f) { return f.Create(); }
  virtual void SetStagePattern(fw::Frame&, const SpawnSectionData&, std::int32_t /*stage*/) {}
  // Plays a spawn action by name; nothing when the spawner has no such action.
  virtual std::optional<bool> PlaySpawnAction(fw::Frame&, const SpawnSectionData&, std::string_view /*name*/) { return std::nullopt; }

  // ---- enemies, in entity order (dead ones included)
  virtual std::vector<EntityRef> Enemies(fw::Frame&) { return {}; }
  virtual bool IsEnemyDead(fw::Frame&, EntityRef) { return false; }
  virtual bool IsBossEnemy(fw::Frame&, EntityRef) { return false; }
  virtual bool IsEnemySkillCasting(fw::Frame&, EntityRef) { return false; }
  virtual void SetEnemyTarget(fw::Frame&, EntityRef /*enemy*/, EntityRef /*hero*/) {}
  // Target = hero and the health at the turn start remembered.
  virtual void RetargetEnemyAtTurnStart(fw::Frame&, EntityRef /*enemy*/, EntityRef /*hero*/) {}
  virtual void UpdateEnemyStartTurnSectionInit(fw::Frame&, EntityRef) {}
  virtual bool Skill_EnemyStartTurn(fw::Frame&, EntityRef) { return true; }
  virtual void UpdateEnemyBattleSectionInit(fw::Frame&, EntityRef) {}
  virtual bool Skill_EnemyBattle(fw::Frame&, EntityRef) { return true; }
  virtual void Skill_AfterControlSection(fw::Frame&, EntityRef) {}
  virtual void EnemyStatUp(fw::Frame&, EntityRef) {}
  virtual void SetKnockBackInfo(fw::Frame&, EntityRef /*enemy*/, FP /*strength*/, FPVector2 /*from*/) {}
  // A new enemy of EnemyTable id 1 in its default state, for the tutorial.
  virtual EntityRef CreateTutorialEnemy(fw::Frame&) { return EntityRef::None(); }
  // Destroys every entity that has an EnemyModel.
  virtual void DestroyAllEnemies(fw::Frame&) {}

  // ---- minions
  virtual void MinionsOnInit_MoveSection(fw::Frame&) {}
  virtual void MinionsOnUpdate_MoveSection(fw::Frame&) {}
  virtual void MinionsOnEnd_MoveSection(fw::Frame&) {}

  // ---- heroes and weapons
  virtual void UpdateCharacterInput(fw::Frame&, EntityRef /*hero*/, const Input&) {}
  virtual bool UpdateWaitForMoveStart(fw::Frame&, EntityRef /*hero*/) { return true; }
  virtual bool UpdateMoveCharacter(fw::Frame&, EntityRef /*hero*/) { return true; }
  virtual void HealValue(fw::Frame&, EntityRef /*hero*/, FP /*amount*/) {}
  virtual std::vector<EntityRef> CheckProjectile(fw::Frame&, EntityRef /*hero*/) { return {}; }
  virtual std::vector<EntityRef> CheckCharacter(fw::Frame&, EntityRef /*hero*/) { return {}; }
  virtual void AddPlayerWeaponStat(fw::Frame&, PlayerRef, FP /*value*/, EStat) {}
  virtual void InitSkillState(fw::Frame&, std::int32_t /*weaponId*/) {}
  virtual bool PlaySkill(fw::Frame&, std::int32_t /*weaponId*/) { return true; }
  virtual bool PlayAttack(fw::Frame&, std::int32_t /*weaponId*/) { return true; }

  // The installed rules (the defaults until a family installs its own).
  static SectionRules& Current();
  static void Install(std::shared_ptr<SectionRules> rules);
};

}  // namespace bc::sim
