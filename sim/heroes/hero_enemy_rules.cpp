/*
 * Answers the battle rules' questions about heroes and enemies by forwarding to PlayerStats and
 * CharacterModelOps or by reading EnemyModel, and keeps no state of its own.
 */
#include "sim/heroes/hero_enemy_rules.h"

#include "data/tables/column_enums.h"
#include "sim/enemies/enemy_model.h"
#include "sim/heroes/character_model_ops.h"
#include "sim/heroes/player_stats.h"

namespace bc::sim {

FP HeroEnemyRules::GetTotalStat(fw::Frame& f, PlayerRef p, ETotalStat stat) { return PlayerStats::GetTotalStat(f, p, stat); }

void HeroEnemyRules::CharacterTakeDamage(fw::Frame& f, FP damage, EntityRef hero, EntityRef attacker, bool isConfirmedDamage) {
  // An entity without a CharacterModel takes no damage and raises nothing.
  if (auto* model = f.TryGet<CharacterModel>(hero)) CharacterModelOps::TakeDamage(f, *model, damage, hero, attacker, isConfirmedDamage);
}

std::optional<FP> HeroEnemyRules::EnemyHitRadius(fw::Frame& f, EntityRef e) {
  const auto* m = f.TryGet<EnemyModel>(e);
  // An empty result covers both an entity that is no enemy and one already dead.
  if (m == nullptr || m->MEnemyState == EEnemyState::Death) return std::nullopt;
  return m->HitColliderRange;
}

bool HeroEnemyRules::IsLivingEnemy(fw::Frame& f, EntityRef e) {
  const auto* m = f.TryGet<EnemyModel>(e);
  return m != nullptr && m->MEnemyState != EEnemyState::Death;
}

bool HeroEnemyRules::AnyBossEnemy(fw::Frame& f) {
  for (auto [e, m] : f.Filter<EnemyModel>()) {
    (void)e;
    // Only the class is tested, so a boss in the Death state still counts while its component
    // exists.
    if (m.MEnemyClass == static_cast<std::uint8_t>(data::EEnemyClass::Boss)) return true;
  }
  return false;
}

}  // namespace bc::sim
