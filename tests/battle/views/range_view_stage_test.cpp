/*
 * Runs the range view and the hero's view on a stage with a live simulation, to check that they
 * react to frames and events as they do in a battle. The fixture writes the skill data before the
 * start, then keeps imposing the turn, weapon and drag values held in its members. A test
 * therefore changes a member, runs some frames and reads the views. Skill indicators are an
 * exception: they keep their size until a range event asks for a rebuild.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "battle/effects/ps_object.h"
#include "battle/views/base_range_controller.h"
#include "battle/views/character_view.h"
#include "battle/views/range_view.h"
#include "platform/engine/render/line_renderer.h"
#include "platform/engine/render/material.h"
#include "platform/engine/render/sprite_renderer.h"
#include "platform/sim_framework/physics2d/transform2d.h"
#include "sim/sections/section_components.h"
#include "sim/skills/player_skill_data.h"
#include "sim/state/components.h"
#include "sim/state/events.h"
#include "tests/battle/views/view_stage.h"
#include "tests/sim/battle_fixture.h"

namespace bc::battle {
namespace {

using fw::FP;
using fw::FPVector2;
using sim::testing::Fp;

// The range view as the updater makes it for player 1's range entity, with
// player 1 aiming on its turn as the simulation carries the partner's drag
// (this device plays player 2), its hero at (-1, 0), reach 1 to 4, and an
// active skill entry "WST_000002" of ValueA 2 at the scale rate 1.5.
class RangeViewStageTest : public ::testing::Test {
 protected:
  RangeViewStageTest() {
    // This callback runs during Start in SetUp, when the fixture's members already have their
    // initial values. It has to create the skill holder and range entity before the views are made
    // from them.
    stage.BeforeStart([this](sim::BattleFrame& f) {
      auto& g = f.Globals();
      const fw::EntityRef holder = f.Create();
      sim::PlayerSkill skills;
      skills.PlayerSkillDataList = f.AllocateList<fw::EntityRef>(4);
      f.Add(holder, skills);
      g.PlayerSkillArray[0] = holder;
      const fw::EntityRef entry = f.Create();
      sim::PlayerSkillData data;
      data.StringId = fw::String64(std::string(skillId));
      data.MPlayerRef = g.Players[0];
      data.MPlayerSkillType = sim::EPlayerSkillType::Active;
      data.ValueA = FP(2);
      f.Add(entry, data);
      f.ResolveList(f.Get<sim::PlayerSkill>(holder).PlayerSkillDataList).Add(entry);
      rangeEntity = f.Create();
      f.Add(rangeEntity, sim::RangeComponent{1, g.Players[0], g.Characters[0]});
    });
    // The callback reads the members anew whenever it runs, which is what lets a test steer a
    // running battle by assigning section, turn, scaleRate or drag.
    stage.Keep([this](sim::BattleFrame& f) {
      auto& g = f.Globals();
      g.TurnSection = section;
      g.PlayerTurn = turn;
      g.PlayerWeaponStats[0].MinDistance = FP(1);
      g.PlayerWeaponStats[0].MaxDistance = FP(4);
      g.PlayerWeaponStats[0].ActiveSkillScaleRate = scaleRate;
      auto& model = f.Get<sim::CharacterModel>(g.Characters[0]);
      model.DragStartPos = {};
      model.DragCurrentPos = drag;
    });
  }

  // The assertions stand here and not in the constructor because a fatal gtest assertion returns
  // from its function, which a constructor cannot do. A failure here also skips the test body, so
  // the tests may use view and hero without checking them again.
  void SetUp() override {
    ASSERT_TRUE(stage.Start());
    // The local player is set before the views are initialised, so they start out with player 1 as
    // the partner.
    stage.Scene().PlayerRef.SetValue(fw::PlayerRef::FromSlot(1));
    stage.InitViews();
    view = stage.ViewOf<RangeView>(rangeEntity);
    hero = stage.ViewOf<CharacterView>(stage.Hero(0));
    ASSERT_NE(view, nullptr);
    ASSERT_NE(hero, nullptr);
    stage.Frames(2);
  }

  // A missing line or material yields -1, which no expected alpha equals, so the comparison fails
  // cleanly without a null dereference.
  float AimLineAlpha() const {
    if (!hero->moveRange || !hero->moveRange->material()) return -1;
    return hero->moveRange->material()->GetColor("_Color").a;
  }

  // The list must not be empty, so callers assert its size first. The object is looked up on every
  // call because a rebuild may replace the list's entry.
  engine::GameObject& SkillIndicator() const { return view->skillRangeControllerList.front()->gameObject(); }

  testing::ViewStage stage;
  std::string_view skillId = "WST_000002";
  sim::EGameTurnSection section = sim::EGameTurnSection::ControlSection;
  std::int32_t turn = 0;
  FP scaleRate = Fp(1.5);
  // Its length of 2 lies inside the weapon's reach of 1 to 4, so the aim is neither hidden nor
  // clamped.
  FPVector2 drag{FP::_0, FP(-2)};
  fw::EntityRef rangeEntity;
  RangeView* view = nullptr;
  CharacterView* hero = nullptr;
};

TEST_F(RangeViewStageTest, TheUpdatersViewIsBoundAndBuildsItsIndicatorsAtActivation) {
  EXPECT_TRUE(view->normalAttackRangeGroup);
  EXPECT_TRUE(view->skillRangeGroup);
  EXPECT_TRUE(view->attackRangeController);
  ASSERT_EQ(view->skillRangeControllerList.size(), 1u);
  // The width is ValueA times the scale rate: 2 × 1.5 = 3.
  EXPECT_FLOAT_EQ(SkillIndicator().transform().localScale.x, 3);
}

// The partner aims down from the hero at (-1, 0): the aim line runs from
// the hero to the aim's end and dims behind a wall; the hero faces the aim.
TEST_F(RangeViewStageTest, TheHerosAimLineFollowsTheDragAndDimsBehindAWall) {
  ASSERT_TRUE(hero->objRangeLink);
  EXPECT_TRUE(hero->objRangeLink->activeSelf());
  ASSERT_TRUE(hero->moveRange);
  ASSERT_EQ(hero->moveRange->positionCount(), 2);
  // Point 1 is the aim's end: the hero at (-1, 0) plus the drag (0, -2) gives (-1, -2).
  EXPECT_FLOAT_EQ(hero->moveRange->GetPosition(1).x, -1);
  EXPECT_FLOAT_EQ(hero->moveRange->GetPosition(1).y, -2);
  EXPECT_FLOAT_EQ(AimLineAlpha(), 1);

  // The wall's centre at (-1, -1.5) lies on the aim line, between the hero and the end at y = -2.
  stage.AddWall(FPVector2(FP(-1), Fp(-1.5)), FPVector2(Fp(0.5), Fp(0.1)));
  stage.Frames(2);
  EXPECT_FLOAT_EQ(AimLineAlpha(), 0.2f);

  ASSERT_TRUE(hero->characterSprite);
  struct Case {
    FPVector2 drag;
    bool flipped;
  };
  // Facing follows the horizontal sign of the drag. The last case comes after a rightward aim and
  // has a vertical part too, so the sprite has to flip back and cannot pass on a leftover state.
  for (const Case& c : {Case{{FP(-2), FP::_0}, true}, Case{{FP(2), FP::_0}, false}, Case{{FP(-2), Fp(-0.5)}, true}}) {
    drag = c.drag;
    stage.Frames(2);
    EXPECT_EQ(hero->characterSprite->flipX, c.flipped) << drag.X.Raw() << "," << drag.Y.Raw();
  }

  turn = 1;  // the other player's turn hides this player's aim
  stage.Frames(2);
  EXPECT_FALSE(hero->objRangeLink->activeSelf());
  EXPECT_FALSE(view->normalAttackRangeGroup->activeSelf());
}

// The stat update's event, handed over by the dispatcher, rebuilds this
// player's skill indicator from the verified frame; another player's
// leaves it.
TEST_F(RangeViewStageTest, ACheckSkillRangeEventRebuildsTheSkillIndicatorFromTheVerifiedFrame) {
  // The new rate alone must not resize the indicator. It stays at 3 through these frames and the
  // other player's event, and becomes 2 × 2 = 4 once this player's event arrives.
  scaleRate = FP(2);
  stage.Frames(2);
  ASSERT_EQ(view->skillRangeControllerList.size(), 1u);
  // The component's address is kept to recognise the same pooled object after the rebuild.
  const PSObject* pooled = SkillIndicator().GetComponent<PSObject>();
  sim::EventCheckSkillRange other;
  other.MPlayerRef = fw::PlayerRef::FromSlot(1);
  stage.Raise(other, testing::FrameKind::Verified);
  ASSERT_EQ(view->skillRangeControllerList.size(), 1u);
  EXPECT_FLOAT_EQ(SkillIndicator().transform().localScale.x, 3);

  sim::EventCheckSkillRange mine;
  mine.MPlayerRef = fw::PlayerRef::FromSlot(0);
  stage.Raise(mine, testing::FrameKind::Verified);
  ASSERT_EQ(view->skillRangeControllerList.size(), 1u);
  EXPECT_FLOAT_EQ(SkillIndicator().transform().localScale.x, 4);
  EXPECT_EQ(view->skillRangeGroup->children().size(), 1u) << "the previous indicator went back to its pool";
  EXPECT_EQ(SkillIndicator().GetComponent<PSObject>(), pooled) << "and was reused";
}

// In the battle section the fan's range stays on screen around the hero's
// view while the skill strikes, following it as it moves.
TEST_F(RangeViewStageTest, TheFansRangeFollowsTheHeroThroughTheSkillAttack) {
  skillId = "WST_000006";
  // The entry was written before the start, so its id has to be replaced in the running frame; the
  // event below then makes the view build the fan.
  stage.Edit([](sim::BattleFrame& f) {
    auto& holder = f.Get<sim::PlayerSkill>(f.Globals().PlayerSkillArray[0]);
    const fw::EntityRef entry = f.ResolveList(holder.PlayerSkillDataList).Get(0);
    f.Get<sim::PlayerSkillData>(entry).StringId = fw::String64("WST_000006");
  });
  stage.Frames(2);
  sim::EventCheckSkillRange mine;
  mine.MPlayerRef = fw::PlayerRef::FromSlot(0);
  stage.Raise(mine, testing::FrameKind::Verified);
  ASSERT_EQ(view->skillRangeControllerList.size(), 1u);

  section = sim::EGameTurnSection::BattleSection;
  // This joins the fixture's own callback, which still supplies the section. State, strike flag
  // and position are imposed together because the range stays visible only during an unfinished
  // skill attack.
  stage.Keep([](sim::BattleFrame& f) {
    auto& g = f.Globals();
    f.Get<sim::CharacterModel>(g.Characters[0]).MCharacterState = sim::ECharacterState::SkillAttack;
    f.Get<sim::BattleSectionComponent>(g.SectionEntity).IsSkillAttackEnd = false;
    f.Get<fw::Transform2D>(g.Characters[0]).Position = FPVector2(FP(2), FP(1));
  });
  stage.Frames(3);
  EXPECT_TRUE(view->skillRangeGroup->activeSelf());
  EXPECT_TRUE(SkillIndicator().activeSelf());
  const engine::Vector3 at = SkillIndicator().transform().localPosition;
  EXPECT_FLOAT_EQ(at.x, hero->gameObject().position().x);
  EXPECT_FLOAT_EQ(at.y, hero->gameObject().position().y);
  // The absolute values back up the comparison with the hero: if neither view had moved, the two
  // checks above would still pass.
  EXPECT_FLOAT_EQ(at.x, 2);
  EXPECT_FLOAT_EQ(at.y, 1);
  EXPECT_FALSE(hero->objRangeLink->activeSelf()) << "no aim line outside the aim";
}

}  // namespace
}  // namespace bc::battle
