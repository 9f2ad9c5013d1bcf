#include "sim/sections/section_patterns.h"
#include "sim/sections/section_rules.h"
#include "sim/sections/turn_sections.h"
#include "sim/skills/event_system_container.h"
#include "sim/state/battle_frame.h"
#include "sim/state/battle_rules.h"
#include "sim/state/events.h"

namespace bc::sim {
namespace {

constexpr EGameTurnSection kSection = EGameTurnSection::TimeOutSection;

}  // namespace

void TimeOutSection::OnTimeOutSection_Init(fw::Frame& f) {
  auto& b = BattleFrame::Of(f);
  auto& g = b.Globals();
  // The id goes first: a penalty that kills the hero moves the battle to the
  // end of the turn, and nothing here may undo that.
  g.TurnSection = kSection;
  const PlayerRef player = b.GetCurrentPlayerRef();
  const int slot = player.Slot();
  const EntityRef hero = b.GetCurrentCharacterEntity();
  g.IsCanControl = false;
  f.RaiseEvent(EventTurnTimeout{.CharacterEntityRef = hero});
  b.SetCharacterIgnoreDamage(hero, false);

  const auto mode = SectionRules::Current().ModeRow(g.ModeId);
  if (mode && slot >= 0 && slot < kPlayerSlots) {
    const FP damage = mode->PeneltyDamageAmount * b.GetTotalStat(player, ETotalStat::MaxHealth);
    BattleRules::Current().CharacterTakeDamage(f, damage, hero, EntityRef::None(), true);
    if (g.TurnSection != kSection) return;  // the penalty ended the turn

    // From the PenaltyStartCount-th time-out on the turn time shrinks by
    // PenaltyTime per further time-out, never below TurnMinTime.
    const std::int32_t count = ++g.PlayerPeneltyCount[slot];
    if (FP(count) >= mode->PenaltyStartCount) g.PlayerTurnTime[slot] = mode->TurnMaxTime - mode->PenaltyTime * FP(count - 1);
    if (g.PlayerTurnTime[slot] <= mode->TurnMinTime) g.PlayerTurnTime[slot] = mode->TurnMinTime;
  }

  b.Section<TimeOutSectionComponent>().EffectTimer = FP::_1;
  EventSystemContainer::UpdateAll_TimeOutSectionInit(f, player);
}

void TimeOutSection::OnTimeOutSection_Update(fw::Frame& f) {
  auto& b = BattleFrame::Of(f);
  auto& c = b.Section<TimeOutSectionComponent>();
  c.EffectTimer -= f.DeltaTime;
  SectionPatterns::EnemiesAfterControl(f);
  if (b.Globals().TurnSection != kSection) return;
  if (c.EffectTimer <= FP::_0) b.MoveSection(EGameTurnSection::EnemyBattleSection);
}

}  // namespace bc::sim
