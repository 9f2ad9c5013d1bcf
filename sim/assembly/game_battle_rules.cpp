/*
 * Connects the shared frame operations to heroes, skills, enemies and projectiles, mostly by plain
 * forwarding. The two rules that work on a component look it up first and do nothing when the
 * entity lacks it. Optional results pass through as they are, so an empty answer stays distinct
 * from zero.
 */
#include "sim/assembly/game_battle_rules.h"

#include "sim/enemies/enemy_section_hooks.h"
#include "sim/heroes/character_model_ops.h"
#include "sim/heroes/player_stats.h"
#include "sim/projectiles/projectile_comp.h"
#include "sim/skills/event_system_container.h"
#include "sim/skills/player_skill_data.h"

namespace bc::sim {

// ---- heroes
FP GameBattleRules::GetTotalStat(fw::Frame& f, PlayerRef p, ETotalStat stat) { return PlayerStats::GetTotalStat(f, p, stat); }
void GameBattleRules::CharacterTakeDamage(fw::Frame& f, FP damage, EntityRef hero, EntityRef attacker, bool isConfirmedDamage) {
  // The raw damage and the isConfirmedDamage flag go on untouched; any reduction is up to
  // TakeDamage.
  if (auto* m = f.TryGet<CharacterModel>(hero)) CharacterModelOps::TakeDamage(f, *m, damage, hero, attacker, isConfirmedDamage);
}

// ---- skills
void GameBattleRules::AddPlayerSkillAbility(fw::Frame& f, EntityRef holder, PlayerRef p, std::int32_t abilityId) {
  if (auto* skill = f.TryGet<PlayerSkill>(holder)) skill->AddPlayerSkill_Ability(f, p, abilityId);
}
void GameBattleRules::AllAbilityOnInitialize(fw::Frame& f, PlayerRef p) { EventSystemContainer::AllAbility_OnInitialize(f, p); }

// ---- enemies
std::optional<FP> GameBattleRules::EnemyHitRadius(fw::Frame& f, EntityRef e) { return EnemySectionHooks::HitRadius(f, e); }
// Only the negation of IsDead, with no check here that the entity is an enemy at all.
bool GameBattleRules::IsLivingEnemy(fw::Frame& f, EntityRef e) { return !EnemySectionHooks::IsDead(f, e); }
bool GameBattleRules::AnyBossEnemy(fw::Frame& f) { return EnemySectionHooks::AnyBoss(f); }

// ---- projectiles
std::optional<std::int32_t> GameBattleRules::ProjectileIdx(fw::Frame& f, EntityRef e) { return ProjectileFrame::ProjectileIdx(f, e); }

}  // namespace bc::sim
