/*
 * Feeds pool tables written as JSON to BuildPoolCategories(), which puts a child with a
 * PSObjectCategory under the given root for each category, and checks order, missing templates and
 * rejected input. Where pools are needed, the manager is added and placed in the scene afterwards
 * and builds them from those categories. The last test adds its rows directly, to see that each
 * pooled copy of an authored template binds its own parts.
 */
#include "battle/effects/pool_table.h"

#include <gtest/gtest.h>

#include "battle/effects/box_skill_range.h"
#include "battle/effects/damage_font.h"
#include "battle/effects/effect_prefab_components.h"
#include "battle/effects/ps_object_category.h"
#include "platform/core/errors.h"
#include "platform/engine/capture_sink.h"
#include "platform/engine/resources.h"
#include "platform/engine/stored_objects.h"
#include "shell/shell_prefab_components.h"
#include "tests/battle/effects/pool_fixture.h"

namespace bc::battle {
namespace {

class PoolTableTest : public PoolFixture {};

TEST_F(PoolTableTest, CategoriesAndKeysKeepTheirFileOrder) {
  // Registered before the table is built, because templates are looked up by path; nothing is
  // registered for Nowhere.
  engine::StoredObjects::Register("Test/Pools/Spark", [] { return engine::GameObject::Create("Spark"); });
  engine::StoredObjects::Register("Test/Pools/Font", [] { return engine::GameObject::Create("Font"); });
  // Sorted by name, Font would come before Fx and Lost before Spark, so a build that lost the
  // file's order fails below.
  const auto table = core::ParseJson(R"({
    "Fx": {"Spark": {"template": "Test/Pools/Spark", "count": 2},
           "Lost": {"template": "Test/Pools/Nowhere", "count": 1}},
    "Font": {"DamageFont": {"template": "Test/Pools/Font"}}
  })");
  auto root = engine::GameObject::Create("PoolManager");
  engine::LogCapture log;
  BuildPoolCategories(*root, table, "test");
  EXPECT_TRUE(log.Contains("template [Test/Pools/Nowhere] of key [Lost] not found"));

  ASSERT_EQ(root->children().size(), 2u);
  EXPECT_EQ(root->children()[0]->name(), "Fx");
  EXPECT_EQ(root->children()[1]->name(), "Font");
  const auto& fx = root->children()[0]->GetComponent<PSObjectCategory>()->PoolTable;
  ASSERT_EQ(fx.size(), 2u);
  EXPECT_EQ(fx[0].KeyName, "Spark");
  EXPECT_EQ(fx[0].Count, 2);
  ASSERT_NE(fx[0].Prefab, nullptr);
  EXPECT_EQ(fx[0].Prefab->name(), "Spark");
  // A key whose template is missing keeps its row, with a null prefab; the manager later makes no
  // pool for it.
  EXPECT_EQ(fx[1].Prefab, nullptr);
  // DamageFont gives no count, which reads as 0.
  EXPECT_EQ(root->children()[1]->GetComponent<PSObjectCategory>()->PoolTable[0].Count, 0);

  // The manager builds the pools from the placed categories.
  auto& manager = root->AddComponent<PSObjectPoolManager>();
  // Placing the root wakes the manager, so the categories have to be under it by now.
  scene.AddRootGameObject(root);
  EXPECT_EQ(manager.GetPool("Spark")->FreeCount(), 2u);
  EXPECT_EQ(manager.GetPool("Spark")->TrParent(), root->children()[0].get());
  EXPECT_EQ(manager.GetPool("Lost"), nullptr);
}

TEST_F(PoolTableTest, MalformedTablesNameTheFault) {
  struct Case {
    const char* json;
    const char* names;
  };
  const Case cases[] = {
      {R"([1])", "not an object of categories"},
      {R"({"Fx": []})", "category [Fx]"},
      {R"({"Fx": {"Spark": 3}})", "key [Spark] is not an object"},
      {R"({"Fx": {"Spark": {"count": 1}}})", "key [Spark] has no template path"},
      {R"({"Fx": {"Spark": {"template": "a", "count": -1}}})", "key [Spark] has a count"},
      {R"({"Fx": {"Spark": {"template": "a", "count": 1.5}}})", "key [Spark] has a count"},
  };
  for (const Case& c : cases) {
    // A new root for each case, so nothing a failed build left behind reaches the next.
    auto root = engine::GameObject::Create("PoolManager");
    try {
      BuildPoolCategories(*root, core::ParseJson(c.json), "broken.json");
      // Reached only when the table was accepted; another type of exception is not caught here and
      // fails the test too.
      ADD_FAILURE() << c.json;
    } catch (const core::FormatException& error) {
      EXPECT_NE(std::string(error.what()).find(c.names), std::string::npos) << error.what();
      EXPECT_NE(std::string(error.what()).find("broken.json"), std::string::npos) << error.what();
    }
  }
}

TEST_F(PoolTableTest, TheCommittedSampleReads) {
  const auto sample = engine::Resources::LoadJson("battle/PoolTableSample");
  ASSERT_TRUE(sample.has_value());
  auto root = engine::GameObject::Create("PoolManager");
  engine::LogCapture log;  // its templates are not part of this sample
  BuildPoolCategories(*root, *sample, "battle/PoolTableSample");
  // A missing template is logged and not thrown, so the categories are made even without their
  // templates.
  EXPECT_EQ(root->children().size(), 3u);
}

TEST_F(PoolTableTest, AuthoredTemplatesBindTheirPartsInEveryCopy) {
  // The JSON below names components by type, so the types are registered before it is
  // instantiated.
  RegisterEffectPrefabComponents();
  AddRow("DamageFont", shell::InstantiateShellTemplate(core::ParseJson(R"({
    "name": "DamageFont",
    "components": [{"type": "DamageFont", "randomPosWeight": 0, "textDamage": "Text"}],
    "children": [{"name": "Text", "components": [{"type": "TextMesh"}]}]})")), 2);
  AddRow("Box", shell::InstantiateShellTemplate(core::ParseJson(R"({
    "name": "Box",
    "components": [{"type": "E_000013_BoxSkillRange", "box": "Outline", "effectGroup": "Strike"},
                   {"type": "SelfReturn", "seconds": 0.5}],
    "children": [{"name": "Outline"}, {"name": "Strike", "active": false}]})")), 1);
  auto& manager = Start();

  auto* first = manager.SpawnObject<DamageFont>("DamageFont", {}, kNoRotation, nullptr, 0, false);
  auto* second = manager.SpawnObject<DamageFont>("DamageFont", {}, kNoRotation, nullptr, 0, false);
  // Written to the first copy only: if both copies pointed at one Text, the second would read
  // Block as well.
  first->SetText_Block();
  ASSERT_NE(second->textDamage.Get(), nullptr);
  EXPECT_EQ(&second->textDamage->gameObject(), second->gameObject().children().front().get());
  EXPECT_EQ(first->textDamage->text, "Block");
  EXPECT_TRUE(second->textDamage->text.empty());

  auto* marker = manager.SpawnObject<E_000013_BoxSkillRange>("Box", {}, kNoRotation, nullptr, 0, false);
  EXPECT_EQ(marker->box->parent(), &marker->gameObject());
  // 27 frames, then 6 more, on either side of the template's 0.5 s, which is 30.
  RunSeconds(0.45);
  EXPECT_FALSE(marker->inPool);
  RunSeconds(0.1);
  EXPECT_TRUE(marker->inPool) << "the template gives itself back";
  EXPECT_EQ(manager.GetPool("Box")->FreeCount(), 1u);
}

}  // namespace
}  // namespace bc::battle
