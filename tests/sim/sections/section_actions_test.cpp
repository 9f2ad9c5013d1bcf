/*
 * Checks the timed action lists that the turn sections play, and the tutorial steps built on them.
 * A list is read from JSON into an asset that indexes its actions by name;
 * SectionPatterns::RunActions then plays them in order, with a cursor marking the current one and
 * a timer in the section's component measuring its wait. The tutorial tests use rules that create
 * bare enemies and record what is asked of them, then compare positions, stat changes and raised
 * events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/sections/section_patterns.h"
#include "sim/sections/tutorial_setup.h"
#include "sim/state/asset_getter.h"
#include "sim/state/tools.h"
#include "tests/sim/sections/turn_fixture.h"

namespace bc::sim::testing {
namespace {

using S = EGameTurnSection;

// Builds an asset from name and duration pairs through the same JSON reading that authored lists
// go through, so a bad list throws from here.
template <typename T>
T Asset(std::vector<std::pair<std::string, float>> actions) {
  T asset;
  core::Json body = {{"type", std::string(T::kClassName)}, {"sectionActions", core::Json::array()}};
  for (const auto& [name, duration] : actions) body["sectionActions"].push_back({{"eventName", name}, {"duration", duration}});
  asset.ReadActions(body);
  return asset;
}

TEST(SectionActions, EveryAuthoredTimingAssetLoadsUnderItsClassName) {
  TurnFixture t;
  fw::AssetStore sections;  // the battle data holds other families' assets too
  RegisterSectionDataTypes(sections);
  EXPECT_EQ(sections.LoadDirectory(std::string(BC_SOURCE_DIR) + "/content/sim/Resources/AssetObject/TurnSection"), 18);
  // The lookups go through the fixture's frame, not through the store filled above.
  const auto* before = AssetGetter::GetTurnSectionData<BeforeMoveSectionData>(*t.frame);
  ASSERT_NE(before, nullptr);
  ASSERT_EQ(before->sectionActions.size(), 2u);
  // idx counts from 1, so the entry at position 1 has idx 2.
  EXPECT_EQ(before->sectionActions[1].idx, 2);
  EXPECT_NE(AssetGetter::GetTurnSectionData<EndTutorialSectionData>(*t.frame), nullptr);
  EXPECT_NE(AssetGetter::GetTurnSectionData<SpawnSectionData>(*t.frame), nullptr);
  EXPECT_EQ(AssetGetter::GetTurnSectionData<SpawnSectionData>(*t.frame)->delayTimeMonsterAlert, 1.0f);
}

TEST(SectionActions, NameIndexKeepsTheFirstEntryAndUnknownNamesAnswerNotDone) {
  TurnFixture t;
  auto asset = Asset<LevelUpSectionData>({{"WaitSeconds", 0.5f}, {"WaitSeconds", 3.0f}});
  EXPECT_EQ(asset.eventDict.size(), 1u);
  // Both entries share a name; idx 1 shows that the index kept the 0.5 s entry and not the later 3
  // s one.
  EXPECT_EQ(asset.FindAction("WaitSeconds")->idx, 1);
  EXPECT_FALSE(asset.PlayAction(*t.frame, "ShowTurnAlert")) << "not in the index";
  // In the index but no operation of the class: an edited list.
  asset.eventDict["MoveToTarget"] = SectionAction{.eventName = "MoveToTarget"};
  EXPECT_FALSE(asset.PlayAction(*t.frame, "MoveToTarget"));
  EXPECT_FALSE(asset.HasOperation("SendTutorialComplete"));
  EXPECT_FALSE(Asset<EndTurnSectionData>({}).HasOperation("SendTutorialComplete")) << "it takes no frame and cannot be played";
}

TEST(SectionActions, ListNamingAnActionItsClassLacksIsRefused) {
  EXPECT_THROW(Asset<BeforeMoveSectionData>({{"WaitSeconds", 1.0f}}), core::FormatException);
  // WaitSeconds is a valid action for this class, as the name index test shows, so it is the
  // negative duration that is refused.
  EXPECT_THROW(Asset<LevelUpSectionData>({{"WaitSeconds", -1.0f}}), core::FormatException);
}

TEST(SectionActions, ZeroDurationStartsAndFinishesInOneTickAndTheNextActionStartsAfter) {
  TurnFixture t;
  const auto asset = Asset<BeforeMoveSectionData>({{"ShowTurnAlert", 0.0f}, {"MoveToTarget", 0.0f}});
  // The cursor is the test's own, while the timer is the one in the section component.
  std::int32_t cursor = 0;
  auto& timer = t.F().Section<BeforeMoveSectionComponent>().SectionTimer;
  t.Step();
  EXPECT_FALSE(SectionPatterns::RunActions(*t.frame, &asset, cursor));
  EXPECT_EQ(cursor, 1);
  EXPECT_FALSE(timer.IsSet()) << "unset again in the tick the action is done";
  EXPECT_FALSE(SectionPatterns::RunActions(*t.frame, &asset, cursor));
  EXPECT_EQ(cursor, 2);
  // Two actions take three calls: the first two each finish one action and still answer false, and
  // only the call that finds the cursor past the end answers true.
  EXPECT_TRUE(SectionPatterns::RunActions(*t.frame, &asset, cursor));
}

TEST(SectionActions, TurnAlertIsRaisedOnceWhilePlayedEveryTickOfItsWait) {
  TurnFixture t;
  t.G().PlayerWeaponStats[0].WeaponId = 4;
  t.StepUntil(S::BeforeMoveSection);
  int alerts = 0;
  int cameras = 0;
  // Events are counted after every step of the section, so an alert raised again during the wait
  // would push the total above 1.
  while (t.Section() == S::BeforeMoveSection) {
    t.Step();
    for (const auto& e : t.Raised<EventSendCurrentTurnPlayer>()) {
      ++alerts;
      EXPECT_EQ(e.CurrentPlayer, t.G().Players[0]);
      EXPECT_EQ(e.CurrentEntity, t.G().Characters[0]);
      EXPECT_EQ(e.LeftStageTurn, FP(1));
      EXPECT_EQ(e.CurPlayerWeaponStat.WeaponId, 4);
    }
    cameras += static_cast<int>(t.Raised<EventMoveCameraToEntity>().size());
  }
  EXPECT_EQ(alerts, 1);
  EXPECT_EQ(cameras, 1);
}

// A tutorial enemy is a bare entity with a transform here.
struct TutorialRules : TurnSectionTestRules {
  std::vector<FPVector2> points;
  int destroyed = 0;
  std::vector<std::pair<EStat, FP>> stats;
  std::vector<FP> heals;
  std::vector<EntityRef> made;
  EntityRef CreateTutorialEnemy(fw::Frame& f) override {
    const EntityRef e = f.Create();
    // No lesson places an enemy at (99, 99), so one still standing there was never moved.
    f.Add(e, fw::Transform2D::Create(FPVector2(FP(99), FP(99))));
    made.push_back(e);
    return e;
  }
  void DestroyAllEnemies(fw::Frame& f) override {
    // Only entities that Destroy reports as removed are counted, so a handle that is already gone
    // does not raise the total.
    for (const EntityRef e : made) destroyed += f.Destroy(e) ? 1 : 0;
    made.clear();
  }
  // The change is recorded but not applied, so a test reads it from stats and not from the
  // globals.
  void AddPlayerWeaponStat(fw::Frame&, PlayerRef, FP value, EStat stat) override { stats.emplace_back(stat, value); }
  void HealValue(fw::Frame&, EntityRef, FP amount) override { heals.push_back(amount); }
};

FPVector2 PositionOf(TurnFixture& t, EntityRef e) { return t.F().Get<fw::Transform2D>(e).Position; }

TEST(TutorialSetup, LessonEnemiesStandOnThePlayersSide) {
  TurnFixture t;
  auto rules = std::make_shared<TutorialRules>();
  SectionRules::Install(rules);
  struct Case {
    int slot;
    bool skill;
    std::vector<FPVector2> points;
  };
  const std::vector<Case> cases{
      {0, false, {FPVector2(FP(-7), FP(7))}},
      {1, false, {FPVector2(FP(7), FP(7))}},
      {0, true, {FPVector2(FP(-8), FP(1)), FPVector2(FP(-9), FP(0)), FPVector2(FP(-8), FP(-1))}},
      {1, true, {FPVector2(FP(7), FP(5)), FPVector2(FP(9), FP(0)), FPVector2(FP(7), FP(-5))}},
  };
  for (const auto& c : cases) {
    // The cases share one frame. Clearing forgets the earlier enemies without destroying them, so
    // made holds just the ones this case creates.
    rules->made.clear();
    const PlayerRef p = PlayerRef::FromSlot(c.slot);
    c.skill ? TutorialSetup::SpawnSkillTutorialMonster(t.F(), p) : TutorialSetup::SpawnAttackTutorialMonster(t.F(), p);
    ASSERT_EQ(rules->made.size(), c.points.size());
    for (std::size_t i = 0; i < c.points.size(); ++i) {
      EXPECT_EQ(PositionOf(t, rules->made[i]), c.points[i]) << "slot " << c.slot << " skill " << c.skill;
      // Placing an enemy must also mark the move as a teleport in the current tick; setting the
      // position alone would not pass.
      EXPECT_TRUE(t.F().Get<fw::Transform2D>(rules->made[i]).IsPositionTeleported(t.F().Number));
    }
  }
  rules->made.clear();
  TutorialSetup::SpawnAttackTutorialMonster(t.F(), PlayerRef{5});
  ASSERT_EQ(rules->made.size(), 1u);
  EXPECT_EQ(PositionOf(t, rules->made[0]), FPVector2(FP(99), FP(99))) << "another player's enemy stays where it was made";
  // For a player outside the two slots the attack lesson still creates an enemy, but the skill
  // lesson creates none, so the count stays at 1.
  TutorialSetup::SpawnSkillTutorialMonster(t.F(), PlayerRef{5});
  EXPECT_EQ(rules->made.size(), 1u);
}

TEST(TutorialSetup, FailedAttackRestoresHealthAndTakesBackTheMovesMana) {
  TurnFixture t;
  auto rules = std::make_shared<TutorialRules>();
  SectionRules::Install(rules);
  t.G().GameStartState = EGameStartState::Tutorial;
  TutorialSetup::SpawnAttackTutorialMonster(t.F(), t.G().Players[0]);
  // The expected calls follow from these numbers: 60 health needs a heal of 40 to reach 100, and
  // the 3 mana gained by the move comes back as a change of -3.
  t.G().PlayerWeaponStats[0].CurHealth = FP(60);
  t.G().CurPlayerMoveMana = FP(3);
  t.F().Get<fw::Transform2D>(t.G().Characters[0]).Position = FPVector2(FP(4), FP(4));
  TutorialSetup::RestartAttackTutorial(t.F());
  EXPECT_EQ(rules->destroyed, 1);
  ASSERT_EQ(rules->made.size(), 1u);
  EXPECT_EQ(PositionOf(t, rules->made[0]), FPVector2(FP(-7), FP(7)));
  EXPECT_EQ(PositionOf(t, t.G().Characters[0]), FPVector2(FP(-1), FP(0)));
  EXPECT_EQ(rules->stats, (std::vector<std::pair<EStat, FP>>{{EStat::CurMana, FP(-3)}}));
  EXPECT_EQ(rules->heals, std::vector<FP>{FP(40)});
  EXPECT_EQ(t.Raised<EventShowAttackFailTutorial>().size(), 1u);
}

TEST(TutorialSetup, HeroesGoBackToTheirPlacesOnlyInTheTutorial) {
  TurnFixture t;
  const EntityRef hero = t.G().Characters[1];
  t.F().Get<fw::Transform2D>(hero).Position = FPVector2(FP(5), FP(5));
  // Outside the tutorial the call must leave the hero at (5, 5). Once the state is set, the same
  // call puts slot 1 at (1, 0), the mirror of slot 0's (-1, 0).
  TutorialSetup::SetCharacterTutorialPos(t.F());
  EXPECT_EQ(PositionOf(t, hero), FPVector2(FP(5), FP(5)));
  t.G().GameStartState = EGameStartState::Tutorial;
  TutorialSetup::SetCharacterTutorialPos(t.F());
  EXPECT_EQ(PositionOf(t, hero), FPVector2(FP(1), FP(0)));
}

}  // namespace
}  // namespace bc::sim::testing

namespace bc::sim::testing {
namespace {

TEST(TutorialActions, MoveLessonHandsThePartnersHeroToTheControlSection) {
  TurnFixture t;
  t.G().GameStartState = EGameStartState::Tutorial;
  // With the turn on slot 1, the camera must go to Characters[1].
  t.G().PlayerTurn = 1;
  const auto* lesson = AssetGetter::GetTurnSectionData<MoveTutorialSectionData>(*t.frame);
  ASSERT_NE(lesson, nullptr);
  // This refers to the component's own cursor, so RunActions advances the stored value and the
  // check after the loop reads it there.
  auto& cursor = t.F().Section<MoveTutorialSectionComponent>().CurrentActionIdx;
  int weapons = 0;
  int hidden = 0;
  int cameras = 0;
  // The test plays the list itself after each step, and the loop ends when one of the actions
  // moves on to the control section.
  while (t.Section() != EGameTurnSection::ControlSection) {
    t.Step();
    SectionPatterns::RunActions(*t.frame, lesson, cursor);
    weapons += static_cast<int>(t.Raised<EventSpawnTutorialWeapon>().size());
    hidden += static_cast<int>(t.Raised<EventCharacterHide>().size());
    for (const auto& e : t.Raised<EventMoveCameraToEntity>()) {
      EXPECT_EQ(e.TargetEntityRef, t.G().Characters[1]);
      ++cameras;
    }
  }
  EXPECT_EQ(cursor, 4) << "the cursor moves past the action that left";
  EXPECT_EQ(weapons, 2);
  EXPECT_EQ(hidden, 2);
  EXPECT_EQ(cameras, 1);
  EXPECT_EQ(t.Raised<EventShowMoveTutorial>().size(), 1u);
  EXPECT_TRUE(t.G().IsTutorialControl);
  EXPECT_TRUE(t.G().IsCanControl) << "the control section's entry ran inside the action";
}

TEST(TutorialActions, EndLessonEndsTheTutorialWithoutATimer) {
  TurnFixture t;
  // The 5 s duration must have no effect: the very first PlayAction call answers done and raises
  // the event.
  const auto asset = Asset<EndTutorialSectionData>({{"SendTutorialEnd", 5.0f}});
  t.Step();
  EXPECT_TRUE(asset.PlayAction(*t.frame, "SendTutorialEnd"));
  EXPECT_EQ(t.Raised<EventTutorialEnd>().size(), 1u);
}

}  // namespace
}  // namespace bc::sim::testing
