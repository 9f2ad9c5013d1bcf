/*
 * Gives the enemies their start-of-turn skills before the section moves on. Init aims each enemy
 * at the current hero and prepares it, then Update is called tick after tick and works through
 * them one at a time, with the enemy in progress kept in the component.
 */
#include "sim/sections/section_patterns.h"
#include "sim/sections/section_rules.h"
#include "sim/sections/turn_sections.h"
#include "sim/state/battle_frame.h"

namespace bc::sim {

void EnemyStartTurnSection::OnEnemyStartTurnSection_Init(fw::Frame& f) {
  auto& b = BattleFrame::Of(f);
  auto& rules = SectionRules::Current();
  b.Globals().TurnSection = EGameTurnSection::EnemyStartTurnSection;
  const EntityRef hero = b.GetCurrentCharacterEntity();
  for (const EntityRef enemy : rules.Enemies(f)) {
    rules.SetEnemyTarget(f, enemy, hero);
    rules.UpdateEnemyStartTurnSectionInit(f, enemy);
  }
  // Clearing the reference stops an enemy from an earlier turn from being taken as still in
  // progress.
  b.Section<EnemyStartTurnSectionComponent>().CurEntityRef = EntityRef::None();
}

void EnemyStartTurnSection::OnEnemyStartTurnSection_Update(fw::Frame& f) {
  auto& b = BattleFrame::Of(f);
  auto& c = b.Section<EnemyStartTurnSectionComponent>();
  const bool done = SectionPatterns::RunEnemiesOneAtATime(
      f, c.CurEntityRef, [&f](EntityRef enemy) { return SectionRules::Current().Skill_EnemyStartTurn(f, enemy); });
  // Until the runner reports done, the section stays and the same call is repeated on the next
  // tick.
  if (done) b.NextSection(EGameTurnSection::EnemyStartTurnSection);
}

}  // namespace bc::sim
