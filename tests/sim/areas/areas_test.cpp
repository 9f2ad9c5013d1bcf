/*
 * Tests the real area kinds through whole turns: fields that heal, give statuses, mark enemies or
 * strike when activated. The fixture supplies the table rows, MakeArea places an area and fills it
 * from its row, and AreaOps walks all areas at turn start and turn end. An area's row decides its
 * numbers and its asset decides what a turn does to it, so an area without an asset is left as it
 * is.
 */
#include <gtest/gtest.h>

#include "sim/areas/aoe_base.h"
#include "sim/statuses/status_ops.h"
#include "tests/sim/statuses/family_fixture.h"

namespace bc::sim::family_test {
namespace {

data::AoeTable AoeRow(std::int32_t id, std::string stringId, std::int32_t turn, std::vector<float> values) {
  data::AoeTable row;
  row.Id = id;
  row.StringId = std::move(stringId);
  row.Turn = turn;
  // The list is taken by value, so it can be filled up to six entries with zeros; a test writes
  // just the values it needs.
  values.resize(6, 0.0f);
  row.ValueA = values[0];
  row.ValueB = values[1];
  row.ValueC = values[2];
  row.ValueD = values[3];
  row.ValueE = values[4];
  row.ValueF = values[5];
  return row;
}

class AreasTest : public ::testing::Test {
 protected:
  AreasTest() {
    Rows rows;
    for (int k = 1; k <= 6; ++k) rows.Status.push_back(StatusRow(k, "S_00000" + std::to_string(k)));
    // Row 30 has the string id AOE_000004, so the number used to make an area need not match the
    // number in its kind. Row 99 exists but names a kind without an asset.
    rows.Aoe = {AoeRow(3, "AOE_000003", 2, {2.0f, 0.1f}), AoeRow(30, "AOE_000004", 0, {2.0f, 0.25f, 4.0f}),
                AoeRow(5, "AOE_000005", 2, {2.0f, 1.5f}), AoeRow(2, "AOE_000002", 1, {2.0f, 0.25f, 4.0f}),
                AoeRow(99, "NoSuchArea", 1, {})};
    fx.UseRows(rows);
  }

  EntityRef MakeArea(std::int32_t id, FPVector2 at, EntityRef spawner) {
    const EntityRef e = fx.F().Create();
    // The place is set before SetDefaultSetting, so it is already there when the area's kind is
    // told that it was added.
    fx.F().Add(e, fw::Transform2D::Create(at));
    auto& m = fx.F().Add<AOEModel>(e);
    m.SetDefaultSetting(fx.F(), e, spawner, id);
    return e;
  }
  FP Health(int slot) { return fx.Stats(slot).CurHealth; }

  FamilyFixture fx;
};

TEST_F(AreasTest, TwoTurnFieldActsAtTheNextTwoTurnStartsAndGoesAfterTheSecondTurnEnd) {
  const EntityRef area = MakeArea(3, FPVector2(FP::_0, FP::_0), fx.HeroEntity(0));
  EXPECT_EQ(fx.F().Get<AOEModel>(area).Turn, FP(2));
  EXPECT_EQ(fx.F().Get<AOEModel>(area).ValueB, Fp(0.1));
  // Ending the turn in which the field was made must not cost it one of its two active turns.
  AreaOps::UpdateAllTurnEnd(fx.F());  // the turn that made it
  ASSERT_TRUE(fx.F().Exists(area));
  std::vector<FP> healthAtStarts;
  for (int turn = 0; turn < 3 && fx.F().Exists(area); ++turn) {
    AreaOps::UpdateAllTurnStart(fx.F());
    healthAtStarts.push_back(Health(0));
    AreaOps::UpdateAllTurnEnd(fx.F());
  }
  // Computed in fixed point instead of being written as 10, because 0.1 has no exact value there.
  // Health goes from 50 to about 60 and then 70, one heal for each turn start.
  const FP heal = FP(100) * Fp(0.1);
  // The length of the list matters as much as its values: a third entry would mean that the field
  // outlived its second turn end.
  EXPECT_EQ(healthAtStarts, (std::vector<FP>{FP(50) + heal, FP(50) + heal + heal}));
  EXPECT_FALSE(fx.F().Exists(area));
  EXPECT_EQ(Health(1), FP(50));  // the partner stands outside
}

TEST_F(AreasTest, ZeroTurnFieldNeverActsAndGoesAtTheFirstTurnEnd) {
  const EntityRef area = MakeArea(30, FPVector2(FP::_0, FP::_0), fx.HeroEntity(0));
  AreaOps::UpdateAllTurnEnd(fx.F());
  EXPECT_FALSE(fx.F().Exists(area));
  // With the field gone, this turn start has nothing to act on, and the hero standing in its place
  // gets no status.
  AreaOps::UpdateAllTurnStart(fx.F());
  EXPECT_TRUE(fx.Statuses(fx.HeroEntity(0)).empty());
}

TEST_F(AreasTest, StrikeFieldActsOnlyOnActivation) {
  const EntityRef enemy = fx.AddEnemy(FPVector2(FP(3), FP::_0));
  const EntityRef area = MakeArea(5, FPVector2(FP::_0, FP::_0), enemy);
  // Three rounds are more than the row's two turns, so a field that counted down by turns would be
  // gone by now.
  for (int i = 0; i < 3; ++i) {
    AreaOps::UpdateAllTurnStart(fx.F());
    AreaOps::UpdateAllTurnEnd(fx.F());
  }
  EXPECT_EQ(fx.F().Get<AOEModel>(area).Turn, FP(2));
  EXPECT_EQ(Health(0), FP(50));

  const auto* asset = GetAreaAsset(fx.F(), 5);
  ASSERT_NE(asset, nullptr);
  asset->OnActivate(fx.F(), area);
  // Activation is what uses up a turn here, 2 to 1, and it strikes once: 1.5 x 10 = 15, which
  // leaves 35 of 50.
  EXPECT_EQ(fx.F().Get<AOEModel>(area).Turn, FP(1));
  EXPECT_EQ(Health(0), FP(50) - Fp(1.5) * FP(10));  // ValueB times the enemy's attack
  EXPECT_EQ(Health(1), FP(50));
}

TEST_F(AreasTest, StatusFieldGivesOneTurnStatusesFromTheOwnersHero) {
  const EntityRef area = MakeArea(2, FPVector2(FP::_0, FP::_0), fx.HeroEntity(1));
  // SetDefaultSetting is not given an owner, so it is set by hand before the turn start that needs
  // it.
  fx.F().Get<AOEModel>(area).Owner = PlayerRef::FromSlot(1);
  const FP start = fx.Stats(0).AttackRate;
  AreaOps::UpdateAllTurnStart(fx.F());
  const auto statuses = fx.Statuses(fx.HeroEntity(0));
  ASSERT_EQ(statuses.size(), 1u);
  // The row's ValueC, 4, picks the status, and its ValueB, 0.25, is what the status adds to the
  // attack rate.
  EXPECT_EQ(statuses[0].Idx, 4);
  EXPECT_EQ(statuses[0].Turn, FP(1));
  EXPECT_EQ(statuses[0].ShootEntity, fx.HeroEntity(1));
  EXPECT_EQ(fx.Stats(0).AttackRate, start + Fp(0.25));
}

TEST_F(AreasTest, MarkingFieldHealsAndMarksOnlyTheLiving) {
  Rows rows;
  for (int k = 1; k <= 6; ++k) rows.Status.push_back(StatusRow(k, "S_00000" + std::to_string(k)));
  rows.Aoe = {AoeRow(1, "AOE_000001", 1, {0.0f, 0.1f, 6.0f, 0.5f}), AoeRow(3, "AOE_000003", 1, {3.0f, 0.1f})};
  // Replaces the rows from the constructor, so the status rows have to be supplied again along
  // with the new areas.
  fx.UseRows(rows);
  const EntityRef living = fx.AddEnemy(FPVector2(FP(1), FP::_0));
  // Stands as far from the centre as the living enemy, so being dead is the one thing that can
  // keep the mark off it.
  const EntityRef dead = fx.AddEnemy(FPVector2(FP(-1), FP::_0));
  fx.F().Get<EnemyModel>(dead).MEnemyState = EEnemyState::Death;
  const EntityRef marking = MakeArea(1, FPVector2(FP::_0, FP::_0), fx.HeroEntity(0));
  MakeArea(3, FPVector2(FP::_0, FP::_0), fx.HeroEntity(0));
  // ValueA is 0 in this row and Scale starts at 0, so the reach is given here; at 3 it takes in
  // both enemies at distance 1.
  fx.F().Get<AOEModel>(marking).Scale = FP(3);
  AreaOps::UpdateAllTurnStart(fx.F());
  const FP heal = FP(100) * Fp(0.1);
  EXPECT_EQ(Health(0), FP(50) + heal + heal);  // healed by each of the two fields
  EXPECT_EQ(fx.Statuses(living).size(), 1u);
  EXPECT_TRUE(fx.Statuses(dead).empty());
}

TEST_F(AreasTest, MissingRowOrAssetLeavesTheAreaAlone) {
  const EntityRef noRow = MakeArea(1234, FPVector2(FP::_0, FP::_0), fx.HeroEntity(0));
  EXPECT_EQ(fx.F().Get<AOEModel>(noRow).Id, 1234);
  // A zero turn count does not remove this area, although it does remove the zero-turn field
  // above. Ending is the work of the asset, and there is none here.
  EXPECT_EQ(fx.F().Get<AOEModel>(noRow).Turn, FP::_0);
  const EntityRef noAsset = MakeArea(99, FPVector2(FP::_0, FP::_0), fx.HeroEntity(0));
  AreaOps::UpdateAllTurnStart(fx.F());
  AreaOps::UpdateAllTurnEnd(fx.F());
  EXPECT_TRUE(fx.F().Exists(noRow));
  EXPECT_TRUE(fx.F().Exists(noAsset));
}

}  // namespace
}  // namespace bc::sim::family_test
