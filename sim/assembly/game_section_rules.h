/*
 * Gives the turn sections a single object, used through SectionRules, for everything they need
 * from the other families, so section code does not include those families. The table lookups take
 * no frame, while the other rules receive it by reference and work on the battle in it. The class
 * is final and has no fields, so one instance carries nothing from one call to the next.
 */
#pragma once

#include "sim/sections/section_rules.h"

namespace bc::sim {

// What the turn sections ask of the battle's families, each rule handed to
// the family that owns it. One line per rule: a family that joins the
// battle replaces the line of its rule with a call into its own code.
class GameSectionRules final : public SectionRules {
 public:
  // ---- tables
  std::optional<ModeTurnTimes> ModeRow(std::int32_t modeId) override;
  // Empty means that no value was found, which is different from a maximum of zero.
  std::optional<FP> FirstMaxExp() override;
  std::optional<WeaponActiveSkill> ActiveSkillOf(std::int32_t weaponId) override;

  // ---- spawner
  EntityRef CreatePatternSpawner(fw::Frame& f) override;
  void SetStagePattern(fw::Frame& f, const SpawnSectionData& data, std::int32_t stage) override;
  // The name is a view that owns no text, so it must stay valid for the whole call, and code that
  // keeps it longer has to copy it.
  std::optional<bool> PlaySpawnAction(fw::Frame& f, const SpawnSectionData& data, std::string_view name) override;

  // ---- enemies
  std::vector<EntityRef> Enemies(fw::Frame& f) override;
  bool IsEnemyDead(fw::Frame& f, EntityRef e) override;
  bool IsBossEnemy(fw::Frame& f, EntityRef e) override;
  bool IsEnemySkillCasting(fw::Frame& f, EntityRef e) override;
  void SetEnemyTarget(fw::Frame& f, EntityRef enemy, EntityRef hero) override;
  // Both entities have the same type, so the compiler accepts a swapped call: the enemy comes
  // first and the hero second, as in SetEnemyTarget.
  void RetargetEnemyAtTurnStart(fw::Frame& f, EntityRef enemy, EntityRef hero) override;
  void UpdateEnemyStartTurnSectionInit(fw::Frame& f, EntityRef e) override;
  bool Skill_EnemyStartTurn(fw::Frame& f, EntityRef e) override;
  void UpdateEnemyBattleSectionInit(fw::Frame& f, EntityRef e) override;
  bool Skill_EnemyBattle(fw::Frame& f, EntityRef e) override;
  void Skill_AfterControlSection(fw::Frame& f, EntityRef e) override;
  void EnemyStatUp(fw::Frame& f, EntityRef e) override;
  void SetKnockBackInfo(fw::Frame& f, EntityRef enemy, FP strength, FPVector2 from) override;
  EntityRef CreateTutorialEnemy(fw::Frame& f) override;
  void DestroyAllEnemies(fw::Frame& f) override;

  // ---- minions
  void MinionsOnInit_MoveSection(fw::Frame& f) override;
  void MinionsOnUpdate_MoveSection(fw::Frame& f) override;
  void MinionsOnEnd_MoveSection(fw::Frame& f) override;

  // ---- heroes
  void UpdateCharacterInput(fw::Frame& f, EntityRef hero, const Input& input) override;
  bool UpdateWaitForMoveStart(fw::Frame& f, EntityRef hero) override;
  bool UpdateMoveCharacter(fw::Frame& f, EntityRef hero) override;
  void HealValue(fw::Frame& f, EntityRef hero, FP amount) override;
  // Returned by value, so the caller owns the list and it does not change while entities are
  // created or destroyed.
  std::vector<EntityRef> CheckProjectile(fw::Frame& f, EntityRef hero) override;
  std::vector<EntityRef> CheckCharacter(fw::Frame& f, EntityRef hero) override;
  void AddPlayerWeaponStat(fw::Frame& f, PlayerRef p, FP value, EStat stat) override;

  // ---- weapons
  void InitSkillState(fw::Frame& f, std::int32_t weaponId) override;
  bool PlaySkill(fw::Frame& f, std::int32_t weaponId) override;
  bool PlayAttack(fw::Frame& f, std::int32_t weaponId) override;
};

}  // namespace bc::sim
