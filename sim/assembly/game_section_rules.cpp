/*
 * Answers the turn sections by calling into the tables, spawner, enemies, minions, heroes and
 * weapons. Most rules forward their arguments directly. The rules that take a hero entity first
 * fetch its CharacterModel, and fall back to a fixed answer or to doing nothing when there is
 * none. No state is held here; what a rule changes lives with the family it calls.
 */
#include "sim/assembly/game_section_rules.h"

#include "sim/assembly/section_table_rows.h"
#include "sim/enemies/enemy_frame.h"
#include "sim/enemies/enemy_model_ops.h"
#include "sim/enemies/enemy_section_hooks.h"
#include "sim/heroes/character_model_ops.h"
#include "sim/heroes/player_stats.h"
#include "sim/minions/minion_frame.h"
#include "sim/spawn/spawner_hooks.h"
#include "sim/weapons/weapon_base.h"

namespace bc::sim {
namespace {

// The enemy of the tutorial's lessons.
constexpr std::int32_t kTutorialEnemyId = 1;

// Runs a hero operation on the hero's model; `otherwise` without one.
template <typename R, typename Op>
R OnHero(fw::Frame& f, EntityRef hero, R otherwise, Op&& op) {
  // R is deduced from the fallback alone, so passing true makes the result a bool and the
  // operation's result is converted to that. The operation runs at most once and before this
  // returns, which is why the callers' lambdas may capture the frame by reference.
  auto* model = f.TryGet<CharacterModel>(hero);
  return model != nullptr ? op(*model) : otherwise;
}

}  // namespace

// ---- tables
std::optional<ModeTurnTimes> GameSectionRules::ModeRow(std::int32_t modeId) { return SectionTableRows::ModeRow(modeId); }
// Each table lookup hands an empty optional on, so the section that asks has to decide what a
// missing row means.
std::optional<FP> GameSectionRules::FirstMaxExp() { return SectionTableRows::FirstMaxExp(); }
std::optional<WeaponActiveSkill> GameSectionRules::ActiveSkillOf(std::int32_t weaponId) { return SectionTableRows::ActiveSkillOf(weaponId); }

// ---- spawner
EntityRef GameSectionRules::CreatePatternSpawner(fw::Frame& f) { return SpawnerHooks::CreatePatternSpawner(f); }
void GameSectionRules::SetStagePattern(fw::Frame& f, const SpawnSectionData& data, std::int32_t stage) {
  SpawnerHooks::SetStagePattern(f, data, stage);
}
// The answer has three cases: true, false and empty. Test for a value before reading it, since
// empty is not the same as false.
std::optional<bool> GameSectionRules::PlaySpawnAction(fw::Frame& f, const SpawnSectionData& data, std::string_view name) {
  return SpawnerHooks::PlaySpawnAction(f, data, name);
}

// ---- enemies
std::vector<EntityRef> GameSectionRules::Enemies(fw::Frame& f) { return EnemyFrame::GetFilterEnemy(f); }
// The list from Enemies can still contain dead ones: the launch aim walks the same GetFilterEnemy
// list and skips those in the Death state. A walk that must act on living enemies only has to ask
// this for each entry.
bool GameSectionRules::IsEnemyDead(fw::Frame& f, EntityRef e) { return EnemySectionHooks::IsDead(f, e); }
bool GameSectionRules::IsBossEnemy(fw::Frame& f, EntityRef e) { return EnemySectionHooks::IsBoss(f, e); }
bool GameSectionRules::IsEnemySkillCasting(fw::Frame& f, EntityRef e) { return EnemySectionHooks::IsSkillCasting(f, e); }
void GameSectionRules::SetEnemyTarget(fw::Frame& f, EntityRef enemy, EntityRef hero) { EnemySectionHooks::SetTarget(f, enemy, hero); }
void GameSectionRules::RetargetEnemyAtTurnStart(fw::Frame& f, EntityRef enemy, EntityRef hero) {
  EnemySectionHooks::RetargetAtTurnStart(f, enemy, hero);
}
void GameSectionRules::UpdateEnemyStartTurnSectionInit(fw::Frame& f, EntityRef e) { EnemySectionHooks::UpdateEnemyStartTurnSectionInit(f, e); }
bool GameSectionRules::Skill_EnemyStartTurn(fw::Frame& f, EntityRef e) { return EnemySectionHooks::Skill_EnemyStartTurn(f, e); }
void GameSectionRules::UpdateEnemyBattleSectionInit(fw::Frame& f, EntityRef e) { EnemySectionHooks::UpdateEnemyBattleSectionInit(f, e); }
bool GameSectionRules::Skill_EnemyBattle(fw::Frame& f, EntityRef e) { return EnemySectionHooks::Skill_EnemyBattle(f, e); }
void GameSectionRules::Skill_AfterControlSection(fw::Frame& f, EntityRef e) { EnemySectionHooks::Skill_AfterControlSection(f, e); }
// Stat growth and knockback go to the enemy model's operations rather than the section hooks, and
// the model is not looked up here.
void GameSectionRules::EnemyStatUp(fw::Frame& f, EntityRef e) { EnemyModelOps::StatUp(f, e); }
void GameSectionRules::SetKnockBackInfo(fw::Frame& f, EntityRef enemy, FP strength, FPVector2 from) {
  EnemyModelOps::SetKnockBackInfo(f, enemy, strength, from);
}
// Uses creation by table id with the fixed id 1, so renumbering the enemy table changes what the
// tutorial gets.
EntityRef GameSectionRules::CreateTutorialEnemy(fw::Frame& f) { return EnemySectionHooks::CreateTableEnemy(f, kTutorialEnemyId); }
void GameSectionRules::DestroyAllEnemies(fw::Frame& f) { EnemySectionHooks::DestroyAll(f); }

// ---- minions
void GameSectionRules::MinionsOnInit_MoveSection(fw::Frame& f) { MinionFrame::OnInit_MoveSection(f); }
// The minion rules take no entity; MinionFrame is given the frame alone.
void GameSectionRules::MinionsOnUpdate_MoveSection(fw::Frame& f) { MinionFrame::OnUpdate_MoveSection(f); }
void GameSectionRules::MinionsOnEnd_MoveSection(fw::Frame& f) { MinionFrame::OnEnd_MoveSection(f); }

// ---- heroes
void GameSectionRules::UpdateCharacterInput(fw::Frame& f, EntityRef hero, const Input&) {
  // The Input parameter is unnamed because it is not used: the operation receives only the frame
  // and the model.
  if (auto* m = f.TryGet<CharacterModel>(hero)) CharacterModelOps::UpdateCharacterInput(f, *m);
}
bool GameSectionRules::UpdateWaitForMoveStart(fw::Frame& f, EntityRef hero) {
  // A hero without a model answers true, here and in UpdateMoveCharacter, whereas the heal and
  // input rules simply do nothing for it.
  return OnHero(f, hero, true, [&](CharacterModel& m) { return CharacterModelOps::UpdateWaitForMoveStart(f, m); });
}
bool GameSectionRules::UpdateMoveCharacter(fw::Frame& f, EntityRef hero) {
  return OnHero(f, hero, true, [&](CharacterModel& m) { return CharacterModelOps::UpdateMoveCharacter(f, m); });
}
void GameSectionRules::HealValue(fw::Frame& f, EntityRef hero, FP amount) {
  if (auto* m = f.TryGet<CharacterModel>(hero)) CharacterModelOps::Heal_Value(f, *m, amount);
}
std::vector<EntityRef> GameSectionRules::CheckProjectile(fw::Frame& f, EntityRef hero) {
  // A hero without a model gives an empty list, which the caller cannot tell from a hero that
  // found nothing.
  return OnHero(f, hero, std::vector<EntityRef>{}, [&](CharacterModel& m) { return CharacterModelOps::CheckProjectile(f, m); });
}
std::vector<EntityRef> GameSectionRules::CheckCharacter(fw::Frame& f, EntityRef hero) {
  return OnHero(f, hero, std::vector<EntityRef>{}, [&](CharacterModel& m) { return CharacterModelOps::CheckCharacter(f, m); });
}
// Keyed by player and not by entity, so this is the one hero rule that needs no CharacterModel.
void GameSectionRules::AddPlayerWeaponStat(fw::Frame& f, PlayerRef p, FP value, EStat stat) { PlayerStats::AddPlayerWeaponStat(f, p, value, stat); }

// ---- weapons
void GameSectionRules::InitSkillState(fw::Frame& f, std::int32_t weaponId) { WeaponPlay::InitSkillState(f, weaponId); }
// Only the weapon id is passed, with no hero or player.
bool GameSectionRules::PlaySkill(fw::Frame& f, std::int32_t weaponId) { return WeaponPlay::PlaySkill(f, weaponId); }
bool GameSectionRules::PlayAttack(fw::Frame& f, std::int32_t weaponId) { return WeaponPlay::PlayAttack(f, weaponId); }

}  // namespace bc::sim
