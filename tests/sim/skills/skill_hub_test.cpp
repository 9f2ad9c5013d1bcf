/*
 * Tests how a player's skill entries are created, looked up, initialised, walked at turn ends and
 * played through. The recording skills, the hub rules and the enemy list are test doubles, and the
 * first two write to one shared log, so the order of calls across players, enemies and areas can
 * be compared as a single list. A typical test adds entries by id, sets their state or ValueJ,
 * calls the walk and then reads the log. Entries are made from the table rows, and their StringId
 * leads to the recording asset.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sim/sections/section_patterns.h"
#include "sim/skills/event_system_container.h"
#include "sim/skills/player_skill_base.h"
#include "sim/skills/skill_hub_rules.h"
#include "sim/skills/skill_tables.h"
#include "sim/state/tools.h"
#include "tests/sim/sections/turn_fixture.h"

namespace bc::sim::testing {
namespace {

using Log = std::vector<std::string>;

// Ability ids n give StringId "CA_00000n"; the value row's A is n.
struct Tables : SkillTables {
  // Overrides by ability id. An id not listed here is of type Ability and class None, and tests
  // fill the maps before adding the entry, because the row is read at creation.
  std::map<int, data::EAbilityClass> classes;
  std::map<int, data::EPlayerSkillType> types;
  std::optional<SkillRow> AbilityRow(std::int32_t id) override {
    // Only 1 to 9 have rows, which keeps the single appended digit within the six-digit form of
    // the id.
    if (id <= 0 || id > 9) return std::nullopt;
    SkillRow r;
    r.StringId = "CA_00000" + std::to_string(id);
    r.PlayerSkillType = types.count(id) ? types[id] : data::EPlayerSkillType::Ability;
    r.AbilityClass = classes.count(id) ? classes[id] : data::EAbilityClass::None;
    r.TotalTime = 1.0f;
    return r;
  }
  std::optional<SkillValueRow> AbilityValueRow(std::int32_t id) override {
    if (id <= 0 || id > 9) return std::nullopt;
    SkillValueRow v;
    v.ConditionValue = id;
    // Quarter steps make each value distinct and exact in binary. For id 1 the seventh is 1 + 6 *
    // 0.25 = 2.5, the figure the creation test expects in ValueG.
    for (std::size_t i = 0; i < v.Values.size(); ++i) v.Values[i] = static_cast<float>(id) + static_cast<float>(i) * 0.25f;
    return v;
  }
  std::optional<SkillRow> WeaponSkillRow(std::int32_t id) override {
    if (id != 1) return std::nullopt;
    SkillRow r;
    r.StringId = "WST_000001";
    return r;
  }
  std::optional<SkillValueRow> WeaponSkillValueRow(std::int32_t id) override {
    return id == 1 ? std::optional<SkillValueRow>(SkillValueRow{}) : std::nullopt;
  }
};

// Records every hook it gets as "<StringId>.<hook>"; the entry's ValueJ
// steers the play-through behaviours.
class RecordingSkill : public PlayerSkillBase {
 public:
  // Tests write one of these numbers into ValueJ after adding the entry. With Plain, OnStart
  // leaves the state as it was, so the next state is up to the play-through.
  enum Behaviour { Plain = 0, IdleOnStart = 1, RunOnStart = 2, AppendOnTurnEnd = 3 };
  explicit RecordingSkill(Log* log) : log_(log) {}
  void OnInitialize(fw::Frame&, PlayerSkillData& d) const override { Note(d, "OnInitialize"); }
  void OnStart(fw::Frame&, PlayerSkillData& d) const override {
    Note(d, "OnStart");
    if (Of(d) == IdleOnStart) d.MState = ESkillDataState::OnIdle;
    if (Of(d) == RunOnStart) d.MState = ESkillDataState::OnRunning;
  }
  // Time is added before the comparison, so a TotalTime of zero ends the run in its first call,
  // while the rows' 1 s takes many ticks.
  void OnRunning(fw::Frame& f, PlayerSkillData& d) const override {
    Note(d, "OnRunning");
    d.ElapsedTime += f.DeltaTime;
    if (d.ElapsedTime >= d.TotalTime) d.MState = ESkillDataState::OnEnd;
  }
  void OnEnd(fw::Frame&, PlayerSkillData& d) const override {
    Note(d, "OnEnd");
    d.MState = ESkillDataState::OnIdle;
  }
  void UpdateEveryTurnEnd(fw::Frame& f, PlayerSkillData& d) const override {
    Note(d, "EveryTurnEnd");
    // The mark in Tmp_CondValue lets an entry append only once, so visiting it again at a later
    // turn end adds nothing more.
    if (Of(d) == AppendOnTurnEnd && d.Tmp_CondValue == FP::_0) {
      d.Tmp_CondValue = FP::_1;
      SkillLookup::GetPlayerSkill(f, d.MPlayerRef)->AddPlayerSkill_Ability(f, d.MPlayerRef, 9);
    }
  }
  void UpdatePlayerTurnEnd(fw::Frame&, PlayerSkillData& d) const override { Note(d, "PlayerTurnEnd"); }

 private:
  static int Of(const PlayerSkillData& d) { return d.ValueJ.AsInt(); }
  void Note(const PlayerSkillData& d, const char* hook) const { log_->push_back(d.StringId.ToString() + "." + hook); }
  Log* log_;
};

// Enemies and statuses are logged by entity index, so tests can pass bare entities without any
// enemy components.
struct HubRules : SkillHubRules {
  Log* log = nullptr;
  void AreasUpdateTurnEnd(fw::Frame&) override { log->push_back("areas.TurnEnd"); }
  void EnemyUpdateTurnEnd(fw::Frame&, EntityRef e) override { log->push_back("enemy" + std::to_string(e.Index) + ".TurnEnd"); }
  void StatusesUpdateTurnEnd(fw::Frame&, EntityRef e) override { log->push_back("statuses" + std::to_string(e.Index) + ".TurnEnd"); }
};

// The list starts empty, so a test that sets no enemies sees none in the turn-end walk.
struct EnemyList : TurnSectionTestRules {
  std::vector<EntityRef> enemies;
  std::vector<EntityRef> Enemies(fw::Frame&) override { return enemies; }
};

class SkillHub : public ::testing::Test {
 protected:
  // The TurnFixture member is complete before this body runs. That order matters, because its
  // constructor installs section rules of its own, which the Install below has to replace.
  SkillHub() {
    SkillTables::Install(tables);
    hub->log = &log;
    SkillHubRules::Install(hub);
    SectionRules::Install(enemyRules);
    for (int id = 1; id <= 9; ++id) {
      t.assets.Add("Resources/AssetObject/Ability/CA_00000" + std::to_string(id), std::make_unique<RecordingSkill>(&log));
    }
    for (int slot = 0; slot < 2; ++slot) {
      // The turn fixture creates heroes but no skill holders, so each slot gets an entity with an
      // empty PlayerSkill here before anything can be added.
      const EntityRef holder = t.F().Create();
      t.F().Add(holder, PlayerSkill{});
      t.G().PlayerSkillArray[slot] = holder;
    }
  }
  PlayerSkill& Holder(int slot) { return t.F().Get<PlayerSkill>(t.G().PlayerSkillArray[slot]); }
  // The index follows the order of adding within the slot, and the entry is resolved afresh on
  // each call.
  PlayerSkillData& Entry(int slot, int index) {
    return t.F().Get<PlayerSkillData>(Holder(slot).Entries(t.F())[static_cast<std::size_t>(index)]);
  }
  void Add(int slot, int id) { Holder(slot).AddPlayerSkill_Ability(t.F(), PlayerRef::FromSlot(slot), id); }

  TurnFixture t;
  Log log;
  std::shared_ptr<Tables> tables = std::make_shared<Tables>();
  std::shared_ptr<HubRules> hub = std::make_shared<HubRules>();
  std::shared_ptr<EnemyList> enemyRules = std::make_shared<EnemyList>();
};

TEST_F(SkillHub, EveryTurnEndWalksSlotsInOrderThenEnemiesWithTheirStatusesThenAreas) {
  // Slot 1 is filled first, so the expected log proves that the walk goes by slot and not by the
  // order of adding.
  Add(1, 3);
  Add(0, 1);
  Add(0, 2);
  const EntityRef e1 = t.F().Create();
  const EntityRef e2 = t.F().Create();
  enemyRules->enemies = {e1, e2};
  EventSystemContainer::UpdateAll_EveryTurnEnd(t.F());
  const std::string a = std::to_string(e1.Index);
  const std::string b = std::to_string(e2.Index);
  EXPECT_EQ(log, (Log{"CA_000001.EveryTurnEnd", "CA_000002.EveryTurnEnd", "CA_000003.EveryTurnEnd", "enemy" + a + ".TurnEnd",
                      "statuses" + a + ".TurnEnd", "enemy" + b + ".TurnEnd", "statuses" + b + ".TurnEnd", "areas.TurnEnd"}));
}

TEST_F(SkillHub, EntryAppendedDuringAWalkIsReachedByTheSameWalk) {
  Add(0, 4);
  // The appended entry, ability 9, has to appear before slot 1's ability 5: the walk must notice
  // that the list grew before it leaves slot 0. Ability 9 itself stays Plain, so the list stops at
  // two.
  Entry(0, 0).ValueJ = FP(RecordingSkill::AppendOnTurnEnd);
  Add(1, 5);
  EventSystemContainer::UpdateAll_EveryTurnEnd(t.F());
  EXPECT_EQ(log, (Log{"CA_000004.EveryTurnEnd", "CA_000009.EveryTurnEnd", "CA_000005.EveryTurnEnd", "areas.TurnEnd"}));
  EXPECT_EQ(Holder(0).Entries(t.F()).size(), 2u);
}

TEST_F(SkillHub, PlayerTurnEndWalksOnlyThatPlayer) {
  Add(0, 1);
  Add(1, 2);
  // Only slot 1's entry gets the hook, yet the statuses of both heroes are updated, in slot order.
  // Neither enemies nor areas take part.
  EventSystemContainer::UpdateAll_PlayerTurnEnd(t.F(), PlayerRef::FromSlot(1));
  EXPECT_EQ(log, (Log{"CA_000002.PlayerTurnEnd", "statuses" + std::to_string(t.G().Characters[0].Index) + ".TurnEnd",
                      "statuses" + std::to_string(t.G().Characters[1].Index) + ".TurnEnd"}));
}

TEST_F(SkillHub, InitialisingTwiceRunsEachHookOnceAndSkipsEntriesWithoutAsset) {
  Add(0, 1);
  Add(0, 2);
  // Renaming the entry after creation leaves it in the list with an id that leads to no asset.
  t.F().Get<PlayerSkillData>(Holder(0).Entries(t.F())[1]).StringId.Assign("CA_999999");
  EventSystemContainer::AllAbility_OnInitialize(t.F(), PlayerRef::FromSlot(0));
  EventSystemContainer::AllAbility_OnInitialize(t.F(), PlayerRef::FromSlot(0));
  EXPECT_EQ(log, (Log{"CA_000001.OnInitialize"}));
  EXPECT_TRUE(Entry(0, 0).IsInit);
  EXPECT_FALSE(Entry(0, 1).IsInit) << "an entry without an asset stays uninitialised";
  // An entry added after the first pass is still picked up, and the log size of 2 shows that the
  // earlier one was not initialised again.
  Add(0, 3);
  EventSystemContainer::AllAbility_OnInitialize(t.F(), PlayerRef::FromSlot(0));
  EXPECT_EQ(log.back(), "CA_000003.OnInitialize");
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(SkillHub, CreationCopiesTheRowsAndCountsTheAbilityClass) {
  tables->classes[1] = data::EAbilityClass::Defense;
  tables->types[2] = data::EPlayerSkillType::Passive;
  tables->types[7] = data::EPlayerSkillType::Upgrade;
  // The order of these calls fixes the indices used below: weapon skill 0, passive 1, ability 2,
  // upgrade 3.
  Holder(0).AddPlayerSkill_WeaponSkill(t.F(), PlayerRef::FromSlot(0), 1);
  Add(0, 2);
  Add(0, 1);
  Holder(0).AddPlayerSkill_WeaponUpgrade(t.F(), PlayerRef::FromSlot(0), 7);
  Add(0, 42);  // no such row: nothing is made
  ASSERT_EQ(Holder(0).Entries(t.F()).size(), 4u);
  EXPECT_EQ(SkillLookup::GetActiveSkillData(t.F(), PlayerRef::FromSlot(0))->StringId.View(), "WST_000001");
  EXPECT_EQ(SkillLookup::GetPassiveSkillData(t.F(), PlayerRef::FromSlot(0))->StringId.View(), "CA_000002");
  const auto& ability = Entry(0, 2);
  EXPECT_EQ(ability.ConditionValue, FP(1));
  EXPECT_EQ(ability.ValueG, Tools::ConvertToFP(2.5f));
  EXPECT_EQ(ability.ValueH, FP::_0);
  EXPECT_EQ(ability.TotalTime, FP::_1);
  EXPECT_EQ(ability.MState, ESkillDataState::OnIdle);
  const auto& upgrade = Entry(0, 3);
  // For id 7 the fifth table value is 7 + 4 * 0.25 = 8, so ValueE holds its own column and not a
  // copy of ValueA, which would be 7. The sixth, 8.25, must not arrive in ValueF.
  EXPECT_EQ(upgrade.ValueE, FP(8));
  EXPECT_EQ(upgrade.ValueF, FP::_0) << "an upgrade copies only ValueA to ValueE";
  // Ability 1 is the one entry here whose row names a class, so it alone moves a counter.
  EXPECT_EQ(t.G().PlayerQuestStats[0].AbilityGetCount_Defense, FP::_1);
  EXPECT_EQ(t.G().PlayerQuestStats[0].AbilityGetCount_Attack, FP::_0);
  // Four entries exist, but the weapon skill and the passive belong to neither list.
  EXPECT_EQ(Holder(0).GetPlayerAbilityDataList(t.F()).size(), 1u);
  EXPECT_EQ(Holder(0).GetPlayerUpgradeDataList(t.F()).size(), 1u);
  EXPECT_EQ(t.G().PlayerQuestStats[0].AbilityGetCount_Utility, FP::_0) << "upgrades count nothing";
}

TEST_F(SkillHub, FirstAndLastEntriesOfTheSameStringId) {
  Add(0, 1);
  Add(0, 1);
  // Both entries start with ValueA 1 from the same row, and 77 marks the later one.
  Entry(0, 1).ValueA = FP(77);
  EXPECT_EQ(Holder(0).GetSkillData(t.F(), "CA_000001")->ValueA, FP(1));
  EXPECT_EQ(SkillLookup::GetPlayerSkillData(t.F(), PlayerRef::FromSlot(0), "CA_000001")->ValueA, FP(1));
  // Despite the shared name, this GetSkillData returns the last match, while the holder's own
  // method above returns the first.
  EXPECT_EQ(SkillLookup::GetSkillData(t.F(), PlayerRef::FromSlot(0), "CA_000001")->ValueA, FP(77));
  EXPECT_EQ(SkillLookup::GetSkillData(t.F(), PlayerRef::None(), "CA_000001"), nullptr);
}

// The play-throughs, tick by tick, over the current player's entries.
TEST_F(SkillHub, StepwisePlayThroughStartsOnTheNextTickAndKeepsAStateTheAssetSet) {
  Add(0, 1);
  Add(0, 2);
  // Creation leaves entries idle, so the test has to put them in OnStart before the play-through
  // will begin them.
  Entry(0, 0).MState = ESkillDataState::OnStart;
  Entry(0, 0).ValueJ = FP(RecordingSkill::RunOnStart);
  Entry(0, 1).MState = ESkillDataState::OnStart;
  Entry(0, 1).ValueJ = FP(RecordingSkill::IdleOnStart);
  Entry(0, 0).TotalTime = FP::_0;  // passed in every stepwise section, the end of the turn too
  std::int32_t cursor = 0;
  // Counts the calls that returned false, so 4 means the fifth call reported the end. The limit of
  // 20 keeps a play-through that never finishes from hanging the test.
  int ticks = 0;
  while (!SectionPatterns::PlaySkillsStepwise(t.F(), cursor) && ticks < 20) ++ticks;
  EXPECT_EQ(log, (Log{"CA_000001.OnStart", "CA_000001.OnRunning", "CA_000001.OnEnd", "CA_000002.OnStart"}));
  EXPECT_EQ(Entry(0, 1).MState, ESkillDataState::OnIdle) << "an entry its asset idled is not forced to run";
  EXPECT_EQ(ticks, 4);
}

TEST_F(SkillHub, BattlePlayThroughRunsAnEntryTheAssetStartedInTheSameTick) {
  Add(0, 1);
  Entry(0, 0).MState = ESkillDataState::OnStart;
  Entry(0, 0).ValueJ = FP(RecordingSkill::RunOnStart);
  Entry(0, 0).TotalTime = FP::_0;
  // The caller owns the cursor and passes the same one to each call, which is how the play-through
  // keeps its place between ticks.
  std::int32_t cursor = 0;
  EXPECT_FALSE(SectionPatterns::PlaySkillsInBattle(t.F(), cursor));
  EXPECT_EQ(log, (Log{"CA_000001.OnStart", "CA_000001.OnRunning"}));
  // The running call above already moved the entry to OnEnd, because zero total time had run out,
  // so this tick only ends it. The third call finds nothing left to play.
  EXPECT_FALSE(SectionPatterns::PlaySkillsInBattle(t.F(), cursor));
  EXPECT_EQ(log.back(), "CA_000001.OnEnd");
  EXPECT_TRUE(SectionPatterns::PlaySkillsInBattle(t.F(), cursor));
}

TEST_F(SkillHub, EmptyListEndsThePlayThroughAtOnce) {
  // One cursor serves both calls, since with no entries there is nothing to advance over.
  std::int32_t cursor = 0;
  EXPECT_TRUE(SectionPatterns::PlaySkillsStepwise(t.F(), cursor));
  EXPECT_TRUE(SectionPatterns::PlaySkillsInBattle(t.F(), cursor));
}

}  // namespace
}  // namespace bc::sim::testing
