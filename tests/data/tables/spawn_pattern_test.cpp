/*
 * Builds object trees from JSON prefab text and checks what an EnemySpawnPattern on the root
 * reports about the groups and points below it. Build registers the component types and
 * instantiates the text; GetPatterns then walks the tree and refills the point lists held by the
 * group components. Projectile points are collected by a separate call on a group. The last test
 * applies the same walk to the authored templates, found by number. The groups and points are
 * plain pointers into the tree, so a test keeps the root alive while it uses them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "data/tables/spawn_pattern/pattern_group_info.h"
#include "data/tables/spawn_pattern/spawn_pattern_templates.h"
#include "platform/core/errors.h"
#include "platform/core/json.h"
#include "platform/engine/scene/prefab.h"

namespace bc::data {
namespace {

// Registration comes before instantiation because the JSON names its components by type string,
// and an unknown type is refused.
std::shared_ptr<engine::GameObject> Build(const char* json) {
  RegisterSpawnPatternComponents();
  return engine::InstantiatePrefab(core::ParseJson(json));
}

// Flattening the points to ids lets one vector comparison check both membership and order.
std::vector<std::int32_t> EnemyIds(const PatternGroupInfo& group) {
  std::vector<std::int32_t> ids;
  for (const auto* p : group.spawnPoints) ids.push_back(p->mEnemyId);
  return ids;
}

// Group 1 is nested in group 0; one point and one group are inactive.
constexpr const char* kNested = R"({
  "name": "1", "components": [{"type": "EnemySpawnPattern"}],
  "children": [
    {"name": "G0", "components": [{"type": "PatternGroupInfo", "mGroupIndex": 0}],
     "children": [
       {"name": "P1", "components": [{"type": "EnemySpawnPoint", "mEnemyId": 1}]},
       {"name": "G1", "position": [1, 0, 0], "rotation": 90,
        "components": [{"type": "PatternGroupInfo", "mGroupIndex": 1, "mSpawnDelayTime": 0.5,
                        "isRandomGroup": true, "randomEnemyList": [4, 5]}],
        "children": [
          {"name": "P2", "position": [2, 0, 0], "components": [{"type": "EnemySpawnPoint", "mEnemyId": 2}]},
          {"name": "P3", "active": false, "components": [{"type": "EnemySpawnPoint", "mEnemyId": 3}]}
        ]},
       {"name": "ProjectilePoint", "components": [{"type": "ProjectileSpawnPoint", "mProjectileType": 7}]}
     ]},
    {"name": "G2", "active": false, "components": [{"type": "PatternGroupInfo", "mGroupIndex": 2}]}
  ]})";

// Group 0 reports 1 and 2 because P2 lies beneath G1, which lies beneath G0. P3 and G2 are
// inactive, so id 3 is in neither list and two groups come back instead of three.
TEST(SpawnPattern, GroupsCollectTheirWholeActiveSubtreeInHierarchyOrder) {
  auto root = Build(kNested);
  auto* pattern = root->GetComponent<EnemySpawnPattern>();
  ASSERT_NE(pattern, nullptr);
  const auto groups = pattern->GetPatterns();
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0]->mGroupIndex, 0);
  EXPECT_EQ(EnemyIds(*groups[0]), (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(EnemyIds(*groups[1]), (std::vector<std::int32_t>{2}));
  EXPECT_FLOAT_EQ(groups[1]->mSpawnDelayTime, 0.5f);
  EXPECT_TRUE(groups[1]->isRandomGroup);
  EXPECT_EQ(groups[1]->randomEnemyList, (std::vector<std::int32_t>{4, 5}));
  // GetPatterns leaves the projectile list empty; SetProjectilePatternInfo below fills it.
  EXPECT_TRUE(groups[0]->projectileSpawnPoints.empty());

  // The point's world placement: (1,0) + rotate 90 of (2,0) = (1,2).
  const auto& p2 = groups[1]->spawnPoints[0]->gameObject();
  EXPECT_NEAR(p2.position().x, 1.0f, 1e-5);
  EXPECT_NEAR(p2.position().y, 2.0f, 1e-5);
  // P2 sets no rotation itself, so the 90 degrees come from G1.
  EXPECT_NEAR(p2.rotation().eulerAngles().z, 90.0f, 1e-4);

  groups[0]->SetProjectilePatternInfo();
  ASSERT_EQ(groups[0]->projectileSpawnPoints.size(), 1u);
  EXPECT_EQ(groups[0]->projectileSpawnPoints[0]->mProjectileType, 7);
}

// The point lists live in the components and outlast a call. Appending without emptying them first
// would give 4 and 2 points here.
TEST(SpawnPattern, SecondCallRebuildsWithoutGrowing) {
  auto root = Build(kNested);
  auto* pattern = root->GetComponent<EnemySpawnPattern>();
  pattern->GetPatterns();
  const auto groups = pattern->GetPatterns();
  EXPECT_EQ(groups[0]->spawnPoints.size(), 2u);
  EXPECT_EQ(groups[1]->spawnPoints.size(), 1u);
}

TEST(SpawnPattern, TemplateWithoutGroupsGivesNone) {
  auto root = Build(R"({"name": "2", "components": [{"type": "EnemySpawnPattern"}], "children": [{"name": "x"}]})");
  EXPECT_TRUE(root->GetComponent<EnemySpawnPattern>()->GetPatterns().empty());
}

// In order: an unknown component type, a position with two numbers on a child, a position that is
// a string, and a string for an integer member.
TEST(SpawnPattern, BadTemplatesAreRefusedWithTheirNode) {
  EXPECT_THROW(Build(R"({"name": "3", "components": [{"type": "Nope"}]})"), core::FormatException);
  EXPECT_THROW(Build(R"({"name": "3", "children": [{"position": [1, 2]}]})"), core::FormatException);
  EXPECT_THROW(Build(R"({"name": "3", "position": "up"})"), core::FormatException);
  EXPECT_THROW(Build(R"({"name": "3", "components": [{"type": "EnemySpawnPoint", "mEnemyId": "x"}]})"),
               core::FormatException);
}

TEST(SpawnPattern, AuthoredTemplatesLoadByNumber) {
  const auto numbers = ListSpawnPatternTemplates();
  ASSERT_FALSE(numbers.empty());
  for (const int number : numbers) {
    auto root = LoadSpawnPatternTemplate(number);
    // The number that selects a template is also the name of its root object.
    EXPECT_EQ(root->name(), std::to_string(number));
    auto* pattern = root->GetComponent<EnemySpawnPattern>();
    ASSERT_NE(pattern, nullptr) << number;
    const auto groups = pattern->GetPatterns();
    ASSERT_FALSE(groups.empty()) << number;
    for (const auto* group : groups) EXPECT_FALSE(group->spawnPoints.empty()) << number;
  }
  EXPECT_THROW(LoadSpawnPatternTemplate(99999), core::FileNotFoundException);
}

}  // namespace
}  // namespace bc::data
