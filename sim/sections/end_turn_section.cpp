/*
 * Closes a hero's turn. Init does the one-time bookkeeping, and Update then passes through its
 * gates in a fixed order: the tutorial check, the game-end flag, the boss teleport phase, the
 * dead-hero shortcut and finally the stepwise abilities. Progress between ticks lives in
 * EndTurnSectionComponent, so a gate can return early and be asked again on the next tick. Init
 * has to run first, because it clears the ability index and the two teleport timers left by the
 * previous turn.
 */
#include <vector>

#include "data/tables/column_enums.h"
#include "platform/sim_framework/ecs/frame_timer.h"
#include "platform/sim_framework/physics2d/transform2d.h"
#include "sim/enemies/enemy_frame.h"
#include "sim/enemies/enemy_model.h"
#include "sim/heroes/player_stats.h"
#include "sim/sections/closing_sections.h"
#include "sim/sections/end_turn_tutorial_step.h"
#include "sim/sections/section_patterns.h"
#include "sim/skills/event_system_container.h"
#include "sim/state/battle_frame.h"
#include "sim/state/events.h"

namespace bc::sim {
namespace {

// Raw values are in 1/65536 units: 26216 / 65536 is about 0.4 and 32770 / 65536 about 0.5.
const FP kCameraTime = FP::FromRaw(26216);    // 0.4 s
const FP kTeleportTime = FP::FromRaw(32770);  // 0.5 s

// An entity without a CharacterModel counts as not dead, so the both-dead test below needs two
// models that are both in the Death state.
bool IsDeadHero(BattleFrame& f, EntityRef hero) {
  const auto* m = f.TryGet<CharacterModel>(hero);
  return m != nullptr && m->MCharacterState == ECharacterState::Death;
}

// Runs once per turn, from Init. The death checks follow both event passes, so they judge the
// heroes in the state those passes leave behind.
void TurnEndOfPlayer(BattleFrame& f) {
  const PlayerRef current = f.GetCurrentPlayerRef();
  PlayerStats::DefaultBuffStat(f, current);
  EventSystemContainer::UpdateAll_EveryTurnEnd(f);
  EventSystemContainer::UpdateAll_PlayerTurnEnd(f, current);
  const EntityRef hero = f.GetCurrentCharacterEntity();
  const auto* model = f.TryGet<CharacterModel>(hero);
  // The credit needs both conditions: the hero's IsNonHit and a normal attack that succeeded. The
  // success flag still stands in the battle section's component at this point.
  if (model != nullptr && model->IsNonHit && f.Section<BattleSectionComponent>().IsNormalAttackSuccess) {
    f.AddQuestData(current, FP::_1, data::EQuestType::PerfectAttackCount);
  }
  const EntityRef next = f.GetCharacterEntity(f.GetNextPlayerRef());
  // Only the death of both heroes loses the game. IsGameEnd then makes Update return on every
  // later tick, so the battle stays in this section.
  if (IsDeadHero(f, hero) && IsDeadHero(f, next)) {
    f.RaiseEvent(EventShowGameResult{current, false});
    f.RaiseEvent(EventShowGameResult{f.GetOtherPlayerRef(current), false});
    f.Section<EndTurnSectionComponent>().IsGameEnd = true;
    return;
  }
  // With exactly one hero dead neither branch applies, so a lone survivor is not turned into a
  // ghost.
  if (!IsDeadHero(f, hero) && !IsDeadHero(f, next)) {
    // The hero that just played cannot be hurt while its partner plays.
    f.SetCharacterGhost(hero, true);
    // MoveSection's Init lifts this immunity again when the hero's own next move begins.
    f.SetCharacterIgnoreDamage(hero, true);
  }
}

std::vector<EntityRef> HurtBosses(BattleFrame& f) {
  std::vector<EntityRef> bosses;
  for (const EntityRef e : EnemyFrame::GetFilterEnemy(f)) {
    const auto& m = f.Get<EnemyModel>(e);
    if (m.MEnemyState == EEnemyState::Death || m.MEnemyClass != static_cast<std::uint8_t>(data::EEnemyClass::Boss)) continue;
    // The comparison is strict: a boss at 100 with BeforeCurHealth 100 stays put, one at 99
    // teleports. A boss that is casting or waiting to cast is left where it is.
    if (m.IsEnemySkillCasting || m.IsEnemySkillWaiting || !(m.CurHealth < m.BeforeCurHealth)) continue;
    bosses.push_back(e);
  }
  return bosses;
}

// Accepts a point that is at least 2 away from the old position and from each hero still in play;
// a distance of exactly 2 passes. The zero point is refused outright.
bool FarEnough(BattleFrame& f, FPVector2 point, FPVector2 from) {
  if (point == FPVector2::Zero()) return false;
  if (FPVector2::Distance(point, from) < FP::_2) return false;
  const auto& g = f.Globals();
  for (int slot = 0; slot < kPlayerSlots; ++slot) {
    // A slot marked dead does not block a point, nor does a hero without a transform.
    if (g.PlayData[slot].IsDead) continue;
    const auto* t = f.TryGet<fw::Transform2D>(g.Characters[slot]);
    if (t != nullptr && FPVector2::Distance(point, t->Position) < FP::_2) return false;
  }
  return true;
}

// Draws points in the square from -14 to 14 until one is accepted. Each blocked disc of radius 2
// covers about 12.6 of the square's 784, so redraws are rare. The draws use the frame's generator,
// so changing their number or order shifts the random results that come after them.
void TeleportBoss(BattleFrame& f, EntityRef boss) {
  auto& t = f.Get<fw::Transform2D>(boss);
  FPVector2 point;
  do {
    const FP x = f.RNG.NextInclusive(FP(-14), FP(14));
    const FP y = f.RNG.NextInclusive(FP(-14), FP(14));
    point = FPVector2(x, y);
  } while (!FarEnough(f, point, t.Position));
  t.Teleport(f.Number, point);
  f.RaiseEvent(EventBossTeleport{false, boss});
  f.RaiseEvent(EventSpawnSummonEffect{point});
}

// The boss teleport phase; true once it is over (or there was none).
bool BossTeleport(BattleFrame& f, EndTurnSectionComponent& c) {
  // Once the second timer is set, this block is skipped for the rest of the turn, so no boss
  // teleports twice. Until then the list of bosses is rebuilt on each tick.
  if (!c.BossTeleportTimer.IsSet()) {
    const auto bosses = HurtBosses(f);
    if (!bosses.empty()) {
      // The camera switch and the first boss events are raised once, on the tick that starts the
      // timer; the following ticks only wait.
      if (!c.BossTeleportCameraTimer.IsSet()) {
        f.RaiseEvent(EventMapShowCamera{true});
        for (const EntityRef boss : bosses) f.RaiseEvent(EventBossTeleport{true, boss});
        c.BossTeleportCameraTimer = fw::FrameTimer::FromSeconds(f, kCameraTime);
      }
      if (c.BossTeleportCameraTimer.IsRunning(f)) return false;
      for (const EntityRef boss : bosses) TeleportBoss(f, boss);
      c.BossTeleportTimer = fw::FrameTimer::FromSeconds(f, kTeleportTime);
    }
  }
  // With a hurt boss the phase runs: camera on, 0.4 s wait, teleport, 0.5 s wait, camera off.
  // Without one this timer is unset and the phase is over at once.
  if (c.BossTeleportTimer.IsSet()) {
    if (c.BossTeleportTimer.IsRunning(f)) return false;
    f.RaiseEvent(EventMapShowCamera{false});
  }
  return true;
}

}  // namespace

void EndTurnSection::OnEndTurnSection_Init(fw::Frame& f) {
  auto& b = BattleFrame::Of(f);
  auto& c = b.Section<EndTurnSectionComponent>();
  c.CurrentAbilityIndex = 0;
  // The tutorial gets no turn-end events, quest credit, defeat check or ghosting.
  if (b.Globals().GameStartState != EGameStartState::Tutorial) TurnEndOfPlayer(b);
  c.BossTeleportCameraTimer = {};
  c.BossTeleportTimer = {};
  b.Globals().TurnSection = EGameTurnSection::EndTurnSection;
}

void EndTurnSection::OnEndTurnSection_Update(fw::Frame& f) {
  auto& b = BattleFrame::Of(f);
  auto& c = b.Section<EndTurnSectionComponent>();
  // True means the battle has already moved to another section, so nothing more of this one may
  // run in the tick. On false the ordinary end of turn goes on, in the tutorial too.
  if (b.Globals().GameStartState == EGameStartState::Tutorial && EndTurnTutorialStep::Check(f)) return;
  if (c.IsGameEnd) return;
  if (!BossTeleport(b, c)) return;
  // A dead hero's abilities are not played; the turn passes straight on.
  if (IsDeadHero(b, b.GetCurrentCharacterEntity())) {
    b.NextSection(EGameTurnSection::EndTurnSection);
    return;
  }
  // CurrentAbilityIndex keeps the place in the ability list between ticks; the section is left
  // only when the call reports that it has finished.
  if (SectionPatterns::PlaySkillsStepwise(f, c.CurrentAbilityIndex)) b.NextSection(EGameTurnSection::EndTurnSection);
}

}  // namespace bc::sim
