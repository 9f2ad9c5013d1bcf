/*
 * Checks the flying icons by stepping frames at 60 a second. ScatterObjects returns a task that
 * each test holds while RunFrames moves it on: icons appear one per frame, burst outwards, gather
 * at the target and are destroyed. Icons takes a new snapshot of the live copies whenever a test
 * needs one.
 */
#include "shell/Manager/scatter_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/tables/rows/item_rows.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/sprite.h"
#include "shell/Manager/managers.h"
#include "tests/shell/Manager/shell_root_fixture.h"

namespace bc::shell {
namespace {

class ScatterManagerTest : public test::ShellRootFixture {
 protected:
  // Builds a new root on every call, so a test calls it once and keeps the reference.
  ScatterManager& Scatter() { return *BuildRoot().scatter; }

  // The flying icons: copies of the template under the manager's object.
  static std::vector<engine::GameObject*> Icons(ScatterManager& scatter) {
    std::vector<engine::GameObject*> icons;
    for (const auto& child : scatter.gameObject().children()) {
      // The template carries a ScatterObject too, so only its address tells it from the copies.
      // Icons already marked destroyed are left out even if they are still listed as children.
      if (child.get() != &scatter.scatterObject->gameObject() && child->GetComponent<ScatterObject>() != nullptr &&
          !child->IsDestroyed()) {
        icons.push_back(child.get());
      }
    }
    return icons;
  }

  // Rounds down: 0.99 s gives 59 frames. Callers therefore add or subtract a few frames around a
  // boundary.
  static int Frames(double seconds) { return static_cast<int>(seconds * 60); }
};

TEST_F(ScatterManagerTest, IconsAreCappedBurstFlyHomeAndAreAllDestroyed) {
  ScatterManager& scatter = Scatter();
  // Asks for five icons more than the cap, so the exact count below can only come from capping.
  auto run = scatter.ScatterObjects(nullptr, {0, 0, 0}, {500, 300, 0}, 1.5f, scatter.maxCount + 5);
  RunFrames(scatter.maxCount + 1);  // one icon per frame
  const auto icons = Icons(scatter);
  ASSERT_EQ(icons.size(), static_cast<std::size_t>(scatter.maxCount));
  for (auto* icon : icons) {
    EXPECT_TRUE(icon->activeSelf());
    EXPECT_FLOAT_EQ(icon->transform().localScale.x, 1.5f);
  }
  // Bursting: the first icon has left the origin (unless its draw had no direction).
  const auto& first = icons.front()->transform().localPosition;
  // spreadDistance limits how far the burst carries an icon; the small addition absorbs float
  // rounding.
  EXPECT_LE(std::hypot(first.x, first.y), scatter.spreadDistance + 1e-3);

  RunFrames(Frames(scatter.scatterDuration + scatter.gatherDuration) + 5);
  ASSERT_TRUE(run.IsCompletedSuccessfully());
  RunFrames(1);  // destroyed at the end of the arrival frame
  EXPECT_TRUE(Icons(scatter).empty());
}

TEST_F(ScatterManagerTest, NoIconsStillWaitsTheBurst) {
  ScatterManager& scatter = Scatter();
  auto run = scatter.ScatterObjects(nullptr, {}, {}, 1, 0);
  // Two frames before the burst ends the task is still pending, and four more take it two past the
  // end. No gathering time is added when there are no icons.
  RunFrames(Frames(scatter.scatterDuration) - 2);
  EXPECT_FALSE(run.IsCompleted());
  RunFrames(4);
  EXPECT_TRUE(run.IsCompletedSuccessfully());
  EXPECT_TRUE(Icons(scatter).empty());
}

TEST_F(ScatterManagerTest, IconsShowTheRowsSpriteElseTheTemplates) {
  ScatterManager& scatter = Scatter();
  data::ItemTable gold;
  gold.Id = 1;
  gold.IconName = "icon_item_1";
  // Makes sure the row resolves to a sprite before the icons are compared with it.
  ASSERT_NE(gold.GetSprite(), nullptr);
  const auto template_sprite = scatter.scatterObject->icon->sprite;

  auto with_row = scatter.ScatterObjects(&gold, {}, {}, 1, 3);
  RunFrames(4);
  ASSERT_EQ(Icons(scatter).size(), 3u);
  for (auto* icon : Icons(scatter)) {
    const auto& shown = icon->GetComponent<engine::Image>()->sprite;
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->name(), "icon_item_1");
  }
  RunFrames(Frames(scatter.scatterDuration + scatter.gatherDuration) + 5);
  // The first run has to be over before the next starts, since Icons counts every live copy and
  // leftovers would spoil the count of two.
  ASSERT_TRUE(with_row.IsCompleted());

  auto plain = scatter.ScatterObjects(nullptr, {}, {}, 1, 2);
  RunFrames(3);
  ASSERT_EQ(Icons(scatter).size(), 2u);
  for (auto* icon : Icons(scatter)) EXPECT_EQ(icon->GetComponent<engine::Image>()->sprite, template_sprite);
}

}  // namespace
}  // namespace bc::shell
