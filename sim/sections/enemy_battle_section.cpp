/*
 * Plays the enemies' battle skills and, on boss stages, strengthens the bosses at intervals. Init
 * aims the enemies at the current hero; Update waits for casts to end, runs the skills one enemy
 * at a time, then handles the stat-up and goes out through Leave. The component's timers and count
 * carry the place between ticks and, for the count, between turns.
 */
#include "sim/sections/section_patterns.h"
#include "sim/sections/section_rules.h"
#include "sim/sections/turn_sections.h"
#include "sim/state/battle_frame.h"
#include "sim/state/events.h"

namespace bc::sim {
namespace {

constexpr EGameTurnSection kSection = EGameTurnSection::EnemyBattleSection;

// Both timers are cleared on the way out, so the next visit finds them unset. keepCount holds the
// turn count while the interval is still filling up.
void Leave(BattleFrame& b, EnemyBattleSectionComponent& c, bool keepCount) {
  if (!keepCount) c.StatUpCount = FP::_0;
  c.StatUpCameraTimer.Reset();
  c.StatUpTimer.Reset();
  b.NextSection(kSection);
}

}  // namespace

void EnemyBattleSection::OnEnemyBattleSection_Init(fw::Frame& f) {
  auto& b = BattleFrame::Of(f);
  auto& rules = SectionRules::Current();
  b.Globals().TurnSection = kSection;
  const EntityRef hero = b.GetCurrentCharacterEntity();
  for (const EntityRef enemy : rules.Enemies(f)) {
    // The target is set first, so the enemy's own init already finds the current hero there.
    rules.SetEnemyTarget(f, enemy, hero);
    rules.UpdateEnemyBattleSectionInit(f, enemy);
  }
  b.Section<EnemyBattleSectionComponent>().CurEntityRef = EntityRef::None();
}

void EnemyBattleSection::OnEnemyBattleSection_Update(fw::Frame& f) {
  auto& b = BattleFrame::Of(f);
  auto& g = b.Globals();
  auto& c = b.Section<EnemyBattleSectionComponent>();
  auto& rules = SectionRules::Current();

  SectionPatterns::EnemiesAfterControl(f);
  // The call above can change the section; going on would run enemy skills for a section that has
  // been left.
  if (g.TurnSection != kSection) return;
  for (const EntityRef enemy : rules.Enemies(f)) {
    // One living enemy in mid-cast holds back the whole section until a later tick.
    if (f.Exists(enemy) && !rules.IsEnemyDead(f, enemy) && rules.IsEnemySkillCasting(f, enemy)) return;
  }
  const bool enemiesDone =
      SectionPatterns::RunEnemiesOneAtATime(f, c.CurEntityRef, [&](EntityRef enemy) { return rules.Skill_EnemyBattle(f, enemy); });
  if (!enemiesDone || g.TurnSection != kSection) return;

  if (!g.IsBossStage) {
    Leave(b, c, false);
    return;
  }
  // Bosses grow stronger once every StatUpTurnCount turns of a boss stage.
  if (!c.StatUpTimer.IsSet()) {
    // With a StatUpTurnCount of 3, counts 1 and 2 leave with the count kept; the third strengthens
    // the bosses and the last Leave sets the count to zero. Without a mode row the limit is 0, so
    // each boss-stage turn strengthens them.
    c.StatUpCount += FP::_1;
    const auto mode = rules.ModeRow(g.ModeId);
    if (c.StatUpCount < FP(mode ? mode->StatUpTurnCount : 0)) {
      Leave(b, c, true);
      return;
    }
    if (!c.StatUpCameraTimer.IsSet()) c.StatUpCameraTimer = fw::FrameTimer::FromSeconds(f, FP::_0);
    if (c.StatUpCameraTimer.IsRunning(f)) return;
    for (const EntityRef enemy : rules.Enemies(f)) {
      if (!f.Exists(enemy) || rules.IsEnemyDead(f, enemy) || !rules.IsBossEnemy(f, enemy)) continue;
      rules.EnemyStatUp(f, enemy);
      f.RaiseEvent(EventEnemyStatUp{.EnemyRef = enemy});
    }
    // 13108 / 65536 is about 0.2 s. The set timer also keeps the block above from running again
    // during the wait.
    c.StatUpTimer = fw::FrameTimer::FromSeconds(f, FP::FromRaw(13108));
  }
  if (c.StatUpTimer.IsRunning(f)) return;
  Leave(b, c, false);
}

}  // namespace bc::sim
