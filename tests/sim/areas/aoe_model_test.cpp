/*
 * Tests how an area component is filled from its table row and how the turn walks reach the area's
 * asset. A recording asset writes down each hook call with its entity, which makes the order of
 * calls visible. The battle here is a bare frame with a small schema, one asset and one row, so
 * nothing else acts on the areas.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/tables/game_data_center.h"
#include "data/tables/table_loader.h"
#include "platform/sim_framework/assets/asset_store.h"
#include "sim/areas/aoe_base.h"
#include "sim/state/battle_frame.h"
#include "sim/state/battle_schema.h"

namespace bc::sim {
namespace {

// An area kind that records which hooks ran for which entity.
struct RecordingArea : AOEBase {
  // The hooks are const and the asset is owned by the store, so the record is kept in a static
  // shared by all tests. Whoever needs a clean record has to clear it.
  static std::vector<std::pair<char, EntityRef>>& Log() {
    static std::vector<std::pair<char, EntityRef>> log;
    return log;
  }
  void OnAdded(fw::Frame&, EntityRef e) const override { Log().emplace_back('a', e); }
  void UpdateTurnStart(fw::Frame&, EntityRef e) const override { Log().emplace_back('s', e); }
  void UpdateTurnEnd(fw::Frame& f, EntityRef e) const override {
    Log().emplace_back('e', e);
    // Destroying the entity from inside its own hook makes the walk prove that it still reaches
    // the areas that come later.
    f.Destroy(e);  // an area may end itself during the walk
  }
};

class AoeModelTest : public ::testing::Test {
 protected:
  // The frame is given plain pointers to the schema and the asset store, so both must be built
  // first. The store may still be empty at this point, as it is filled just below.
  AoeModelTest() : schema(MakeSchema()), frame(fw::SimulationContext{schema.get(), nullptr, &assets}) {
    RecordingArea::Log().clear();
    // The last part of the path has to equal the StringId of the row below, since that ties the
    // row to its asset.
    assets.Add("Resources/AssetObject/AOE/AOE_000003", std::make_unique<RecordingArea>());
    data::AoeTable row;
    row.Id = 3;
    row.StringId = "AOE_000003";
    row.Turn = 2;
    row.ValueA = 1.5f;
    row.ValueB = 0.1f;
    auto center = std::make_shared<data::GameDataCenter>();
    center->AoeTable = data::DataContainer<data::AoeTable>(std::make_shared<const std::vector<data::AoeTable>>(std::vector{row}));
    // The loader keeps the tables globally; setting a new centre for each test replaces those of
    // the test before.
    data::TableLoader::SetGameDataCenter(center);
  }
  static std::shared_ptr<fw::Schema> MakeSchema() {
    auto s = std::make_shared<fw::Schema>();
    AddBattleState(*s);
    AddAreaState(*s);
    return s;
  }
  EntityRef Area(std::int32_t id) {
    const EntityRef e = frame.Create();
    // The component is added first and filled in place, because SetDefaultSetting runs the kind's
    // OnAdded and that may look at the entity.
    frame.Add<AOEModel>(e).SetDefaultSetting(frame, e, EntityRef::None(), id);
    return e;
  }

  // Members are built in this order and destroyed in reverse. The schema and the assets must stay
  // above the frame, which points to them.
  std::shared_ptr<fw::Schema> schema;
  fw::AssetStore assets;
  BattleFrame frame;
};

TEST_F(AoeModelTest, DefaultSettingFillsFromTheRowAndRunsOnAdded) {
  const EntityRef e = Area(3);
  const auto& m = frame.Get<AOEModel>(e);
  EXPECT_EQ(m.Id, 3);
  EXPECT_EQ(m.MEntityRef, e);
  EXPECT_EQ(m.Turn, FP(2));
  // In fixed point, 1.5 x 65536 = 98304 exactly, while 0.1 x 65536 = 6553.6 is stored as the
  // nearest whole value, 6554.
  EXPECT_EQ(m.ValueA, FP::FromRaw(98304));
  EXPECT_EQ(m.ValueB, FP::FromRaw(6554));
  EXPECT_EQ(m.Scale, FP::_0);
  EXPECT_EQ(RecordingArea::Log(), (std::vector<std::pair<char, EntityRef>>{{'a', e}}));
}

TEST_F(AoeModelTest, NoRowSetsOnlyTheIdAndReferences) {
  const EntityRef e = Area(99);
  EXPECT_EQ(frame.Get<AOEModel>(e).Id, 99);
  EXPECT_EQ(frame.Get<AOEModel>(e).Turn, FP::_0);
  // Id 99 has no row, so no asset can be found and no hook runs; the turn count keeps its zero.
  EXPECT_TRUE(RecordingArea::Log().empty());
}

TEST_F(AoeModelTest, TurnWalksVisitEveryAreaWithAnAssetInEntityOrder) {
  const EntityRef a = Area(3);
  // Placed between the two recorded areas to show that an area without an asset is passed over and
  // does not stop the walk.
  const EntityRef noAsset = Area(99);
  const EntityRef b = Area(3);
  // Drops the entries that OnAdded made during set-up, leaving just those of the two walks.
  RecordingArea::Log().clear();
  AreaOps::UpdateAllTurnStart(frame);
  AreaOps::UpdateAllTurnEnd(frame);
  // The first area is destroyed in its turn-end hook and the second still gets its own call.
  EXPECT_EQ(RecordingArea::Log(), (std::vector<std::pair<char, EntityRef>>{{'s', a}, {'s', b}, {'e', a}, {'e', b}}));
  EXPECT_FALSE(frame.Exists(a));
  EXPECT_TRUE(frame.Exists(noAsset));
}

}  // namespace
}  // namespace bc::sim
