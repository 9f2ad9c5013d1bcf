/*
 * Opens a hero's turn and prepares it for the move. Init runs the turn-start hooks, pushes nearby
 * enemies away, heals the heroes and rewinds the progress counters. Update then runs the section's
 * actions to their end before it steps through the skills, and leaves for the next section when
 * those are finished too.
 */
#include "platform/sim_framework/physics2d/physics2d.h"
#include "platform/sim_framework/physics2d/transform2d.h"
#include "sim/sections/section_data_assets.h"
#include "sim/sections/section_patterns.h"
#include "sim/sections/section_rules.h"
#include "sim/sections/turn_sections.h"
#include "sim/skills/event_system_container.h"
#include "sim/state/asset_getter.h"
#include "sim/state/battle_frame.h"
#include "sim/state/tools.h"

namespace bc::sim {
namespace {

constexpr EGameTurnSection kSection = EGameTurnSection::BeforeMoveSection;

// An entity without a CharacterModel counts as not dead.
bool IsDead(fw::Frame& f, EntityRef hero) {
  const auto* model = f.TryGet<CharacterModel>(hero);
  return model != nullptr && model->MCharacterState == ECharacterState::Death;
}

// Enemies close to the hero at its turn start are pushed away from it.
void TurnStartPush(fw::Frame& f, EntityRef hero) {
  const auto* t = f.TryGet<fw::Transform2D>(hero);
  if (t == nullptr) return;
  const FPVector2 center = t->Position;
  for (const auto& hit : fw::Physics2D::OverlapCircle(f, center, FP::_2, Tools::GetMask(MaskType::Enemy))) {
    SectionRules::Current().SetKnockBackInfo(f, hit.Entity, FP(5), center);
  }
}

}  // namespace

void BeforeMoveSection::OnBeforeMoveSection_Init(fw::Frame& f) {
  auto& b = BattleFrame::Of(f);
  auto& g = b.Globals();
  auto& c = b.Section<BeforeMoveSectionComponent>();
  g.TurnSection = kSection;
  EventSystemContainer::UpdateAll_EveryTurnStart(f);
  EventSystemContainer::UpdateAll_PlayerTurnStart(f, b.GetCurrentPlayerRef());
  if (g.TurnSection != kSection) return;  // a hook ended the turn

  // The first turn and the tutorial get neither the ghost change nor the push.
  if (g.StageTurn > 1 && g.GameStartState != EGameStartState::Tutorial) {
    const EntityRef hero = b.GetCurrentCharacterEntity();
    b.SetCharacterGhost(hero, false);
    // The flag is read before it is updated, so the turn that first finds the partner dead still
    // pushes.
    if (!c.IsKnockBackOff) TurnStartPush(f, hero);
    // Once the partner has fallen the push stays off for the battle.
    if (IsDead(f, b.GetCharacterEntity(b.GetNextPlayerRef()))) c.IsKnockBackOff = true;
  }

  for (int slot = 0; slot < kPlayerSlots; ++slot) {
    const auto& stats = g.PlayerWeaponStats[slot];
    const EntityRef hero = g.Characters[slot];
    if (stats.TurnHpRecoveryRate <= FP::_0 || IsDead(f, hero)) continue;
    // The heal grows with the health lost: 150 of 200 at a rate of 0.1 restores 50 x 0.1 = 5.
    const FP missing = b.GetTotalStat(g.Players[slot], ETotalStat::MaxHealth) - stats.CurHealth;
    SectionRules::Current().HealValue(f, hero, missing * stats.TurnHpRecoveryRate);
  }

  c.CurrentAbilityIndex = 0;
  c.CurrentActionIdx = 0;
  c.ElapsedTime = FP::_0;
}

void BeforeMoveSection::OnBeforeMoveSection_Update(fw::Frame& f) {
  auto& b = BattleFrame::Of(f);
  auto& c = b.Section<BeforeMoveSectionComponent>();
  if (!SectionPatterns::RunActions(f, AssetGetter::GetTurnSectionData<BeforeMoveSectionData>(f), c.CurrentActionIdx)) return;
  if (SectionPatterns::PlaySkillsStepwise(f, c.CurrentAbilityIndex)) b.NextSection(kSection);
}

}  // namespace bc::sim
