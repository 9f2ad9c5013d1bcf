/*
 * Checks that a map controller shows just the decoration belonging to the last mode it was given.
 * The mode table links the two: a row's text names a child of the decoration object, and a mode
 * with no row ends on Mode_Easy. The fixture builds the map from a prefab, then publishes the
 * table before a test selects a mode.
 */
#include "battle/scene/map_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/tables/game_data_center.h"
#include "data/tables/rows/stage_rows.h"
#include "data/tables/table_loader.h"
#include "platform/core/json.h"
#include "platform/engine/scene/prefab.h"
#include "tests/platform/engine/tween/tween_fixture.h"

namespace bc::battle {
namespace {

data::ModeTable Mode(std::int32_t id, const std::string& decoration) {
  data::ModeTable row;
  row.Id = id;
  row.StringId = decoration;
  return row;
}

// A map whose decorations all start shown; modes 1 and 2 name two of them.
class MapControllerTest : public engine::tween::TweenFixture {
 protected:
  MapControllerTest() {
    // The prefab names its component by type string, so the type has to be registered before the
    // prefab is instantiated.
    RegisterMapControllerComponent();
    auto map = engine::InstantiatePrefab(core::ParseJson(R"({"name": "Map",
      "components": [{"type": "MapController", "mapDeco": "deco"}],
      "children": [{"name": "deco", "children": [{"name": "Mode_Easy"}, {"name": "Mode_Normal"}, {"name": "Mode_Event"}]}]})"));
    scene.AddRootGameObject(map);
    controller = map->GetComponent<MapController>();
    deco = map->children().front().get();
    auto center = std::make_shared<data::GameDataCenter>();
    center->ModeTable = data::DataContainer<data::ModeTable>(std::make_shared<std::vector<data::ModeTable>>(
        std::vector<data::ModeTable>{Mode(1, "Mode_Easy"), Mode(2, "Mode_Normal")}));
    data::TableLoader::SetGameDataCenter(center);
  }
  // The table centre is global to the loader, so it is reset here to keep these rows out of later
  // tests.
  ~MapControllerTest() override { data::TableLoader::SetGameDataCenter(nullptr); }

  std::vector<std::string> Shown() const {
    std::vector<std::string> names;
    for (const auto& child : deco->children()) {
      if (child->activeSelf()) names.push_back(child->name());
    }
    return names;
  }

  MapController* controller = nullptr;
  engine::GameObject* deco = nullptr;
};

TEST_F(MapControllerTest, OnlyTheLastModesDecorationShows) {
  struct Case {
    std::vector<int> modes;
    std::vector<std::string> shown;
  };
  const std::vector<Case> cases{{{2}, {"Mode_Normal"}},
                                {{2, 1}, {"Mode_Easy"}},
                                {{1, 2}, {"Mode_Normal"}},
                                {{2, 7}, {"Mode_Easy"}},
                                {{0}, {"Mode_Easy"}}};
  for (const auto& c : cases) {
    // Starting with the three children shown means a case passes only if the controller hides the
    // others, including Mode_Event, which no row names.
    for (const auto& child : deco->children()) child->SetActive(true);
    for (const int mode : c.modes) controller->SetBackGround(mode);
    EXPECT_EQ(Shown(), c.shown) << "last mode " << c.modes.back();
  }
  controller->HideAll();
  EXPECT_TRUE(Shown().empty());
}

}  // namespace
}  // namespace bc::battle
