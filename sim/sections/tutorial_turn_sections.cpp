#include "sim/sections/closing_sections.h"
#include "sim/sections/section_data_assets.h"
#include "sim/sections/section_patterns.h"
#include "sim/state/asset_getter.h"
#include "sim/state/battle_frame.h"

// The tutorial's own sections: each is entered once per battle, passes the
// turn (but the last) and plays its timing asset, whose actions hand
// control back or end the tutorial. Their cursors are never reset.
namespace bc::sim {
namespace {

void PassTurnAndEnter(fw::Frame& f, EGameTurnSection id) {
  auto& g = BattleFrame::Of(f).Globals();
  g.PlayerTurn = (g.PlayerTurn + 1) % kPlayerSlots;
  g.TurnSection = id;
}

template <typename Data, typename Component>
void RunTimingAsset(fw::Frame& f) {
  auto& c = BattleFrame::Of(f).Section<Component>();
  SectionPatterns::RunActions(f, AssetGetter::GetTurnSectionData<Data>(f), c.CurrentActionIdx);
}

}  // namespace

void MoveTutorialSection::OnMoveTutorialSection_Init(fw::Frame& f) { PassTurnAndEnter(f, EGameTurnSection::MoveTutorialSection); }
void MoveTutorialSection::OnMoveTutorialSection_Update(fw::Frame& f) {
  RunTimingAsset<MoveTutorialSectionData, MoveTutorialSectionComponent>(f);
}
void AttackTutorialSection::OnAttackTutorialSection_Init(fw::Frame& f) { PassTurnAndEnter(f, EGameTurnSection::AttackTutorialSection); }
void AttackTutorialSection::OnAttackTutorialSection_Update(fw::Frame& f) {
  RunTimingAsset<AttackTutorialSectionData, AttackTutorialSectionComponent>(f);
}
void SkillTutorialSection::OnSkillTutorialSection_Init(fw::Frame& f) { PassTurnAndEnter(f, EGameTurnSection::SkillTutorialSection); }
void SkillTutorialSection::OnSkillTutorialSection_Update(fw::Frame& f) {
  RunTimingAsset<SkillTutorialSectionData, SkillTutorialSectionComponent>(f);
}
void EndTutorialSection::OnEndTutorialSection_Init(fw::Frame& f) {
  BattleFrame::Of(f).Globals().TurnSection = EGameTurnSection::EndTutorialSection;
}
void EndTutorialSection::OnEndTutorialSection_Update(fw::Frame& f) {
  RunTimingAsset<EndTutorialSectionData, EndTutorialSectionComponent>(f);
}

}  // namespace bc::sim
