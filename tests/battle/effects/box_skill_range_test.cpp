/*
 * Plays a pooled range marker once and follows it back to its pool: box shows at spawn,
 * effectGroup after Play(), and both are reset once the marker has returned.
 */
#include "battle/effects/box_skill_range.h"

#include <gtest/gtest.h>

#include "tests/battle/effects/pool_fixture.h"

namespace bc::battle {
namespace {

class BoxSkillRangeTest : public PoolFixture {
 protected:
  BoxSkillRangeTest() {
    auto prefab = engine::GameObject::Create("E_000013_BoxSkillRange");
    auto& marker = prefab->AddComponent<E_000013_BoxSkillRange>();
    // Both parts are children of the prefab, bound before AddRow() hands it to the pool.
    marker.box = engine::ObjectRef<engine::GameObject>(&prefab->AddChild("Box"));
    marker.effectGroup = engine::ObjectRef<engine::GameObject>(&prefab->AddChild("EffectGroup"));
    // One instance only, so the last spawn must either reuse the played marker or make the pool
    // grow.
    AddRow("E_000013_BoxSkillRange", prefab, 1);
  }

  E_000013_BoxSkillRange* SpawnMarker(PSObjectPoolManager& manager) {
    return manager.SpawnObject<E_000013_BoxSkillRange>("", {}, kNoRotation, nullptr, 0, true);
  }

  static bool Shown(const engine::ObjectRef<engine::GameObject>& part) { return part->activeSelf(); }
};

TEST_F(BoxSkillRangeTest, APlayedMarkerIsBackOnItsStackAfterTheStrike) {
  auto& manager = Start();
  E_000013_BoxSkillRange* marker = SpawnMarker(manager);
  ASSERT_NE(marker, nullptr);
  EXPECT_TRUE(Shown(marker->box));
  EXPECT_FALSE(Shown(marker->effectGroup));

  marker->Play();
  EXPECT_FALSE(Shown(marker->box));
  EXPECT_TRUE(Shown(marker->effectGroup));
  // 48 frames here and 6 more below, so the return has to fall after 0.8 s and by 0.9 s.
  RunSeconds(0.8);
  EXPECT_FALSE(marker->inPool);

  RunSeconds(0.1);
  EXPECT_TRUE(marker->inPool);
  EXPECT_EQ(manager.GetPool("E_000013_BoxSkillRange")->FreeCount(), 1u);
  EXPECT_TRUE(manager.ActiveObjects("E_000013_BoxSkillRange").empty());
  // The parts are already reset while the marker lies in the pool, before the next spawn.
  EXPECT_TRUE(Shown(marker->box));
  EXPECT_FALSE(Shown(marker->effectGroup));
  EXPECT_EQ(SpawnMarker(manager), marker) << "the played marker is handed out again";
  EXPECT_EQ(manager.GetPool("E_000013_BoxSkillRange")->Count(), 1);
}

}  // namespace
}  // namespace bc::battle
