/*
 * Exercises line, sprite and text renderers directly, through JSON templates and through copies of
 * a built tree. The first test drives a line's point list by hand. The other two register the
 * component types, then hand JSON to InstantiatePrefab, once to read the fields back and copy the
 * tree, once to see bad fields refused. Materials run through the middle test: sharing by name
 * comes first, then the private instance a renderer makes when asked for one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/errors.h"
#include "platform/engine/render/line_renderer.h"
#include "platform/engine/render/render_prefab_components.h"
#include "platform/engine/render/sprite_renderer.h"
#include "platform/engine/render/text_mesh.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/prefab.h"
#include "platform/engine/ui/cloneable.h"

namespace bc::engine {
namespace {

TEST(LineRenderer, PointsAreKeptByIndexAndTheCountBoundsThem) {
  auto object = GameObject::Create("Aim");
  auto& line = object->AddComponent<LineRenderer>();
  // The count comes first because SetPosition does not grow the list. With a count of 2 the valid
  // indices are 0 and 1, so the loop below tries the nearest index on either side. A point not yet
  // written reads as zero.
  line.set_positionCount(2);
  line.SetPosition(1, {3, 4, 0});
  EXPECT_EQ(line.GetPosition(0), (Vector3{}));
  EXPECT_EQ(line.GetPosition(1), (Vector3{3, 4, 0}));
  for (int outside : {-1, 2}) {
    EXPECT_THROW(line.SetPosition(outside, {}), core::ArgumentOutOfRangeException) << outside;
    EXPECT_THROW(line.GetPosition(outside), core::ArgumentOutOfRangeException) << outside;
  }
  EXPECT_THROW(line.set_positionCount(-1), core::ArgumentOutOfRangeException);
  const std::vector<Vector3> three{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
  // SetPositions takes its count from the list, so it goes from 2 to 3 without a call to
  // set_positionCount.
  line.SetPositions(three);
  EXPECT_EQ(line.positionCount(), 3);
  // Shrinking drops points from the end: of the three, the one at index 0 stays.
  line.set_positionCount(1);
  EXPECT_EQ(line.positions(), (std::vector<Vector3>{{1, 0, 0}}));
}

TEST(Renderers, TemplatesAuthorThemAndCopiesKeepTheirFields) {
  RegisterRenderPrefabComponents();
  const auto root = InstantiatePrefab(core::Json::parse(R"({"name": "Hero", "children": [
      {"name": "Body", "components": [{"type": "SpriteRenderer", "sprite": "hero", "color": [1, 0, 0, 0.5],
                                       "flipX": true, "size": [0.33, 2], "material": "Body", "sortingOrder": 3}]},
      {"name": "Weapon", "components": [{"type": "SpriteRenderer", "material": "Body", "enabled": false}]},
      {"name": "Aim", "components": [{"type": "LineRenderer", "positions": [[0, 0], [1, 2, 3]],
                                      "startWidth": 0.1, "endColor": [0, 0, 1], "useWorldSpace": false}]},
      {"name": "Damage", "components": [{"type": "TextMesh", "text": "13", "fontSize": 40,
                                         "characterSize": 0.1, "anchor": "MiddleCenter"}]}]})"));
  const auto* body = root->children()[0]->GetComponent<SpriteRenderer>();
  const auto* weapon = root->children()[1]->GetComponent<SpriteRenderer>();
  const auto* aim = root->children()[2]->GetComponent<LineRenderer>();
  const auto* damage = root->children()[3]->GetComponent<TextMesh>();
  // An assertion, not an expectation, since the pointers are dereferenced from here on.
  ASSERT_TRUE(body && weapon && aim && damage);
  EXPECT_EQ(body->sprite, Sprite::Named("hero"));
  EXPECT_EQ(body->color, (Color{1, 0, 0, 0.5f}));
  EXPECT_TRUE(body->flipX);
  EXPECT_FALSE(body->flipY);
  EXPECT_EQ(body->size, (Vector2{0.33f, 2}));
  EXPECT_EQ(body->sortingOrder, 3);
  EXPECT_EQ(body->sharedMaterial(), Material::Named("Body"));
  EXPECT_EQ(weapon->sharedMaterial(), body->sharedMaterial()) << "a material named twice is shared";
  EXPECT_FALSE(weapon->enabled());
  // A point of two numbers is accepted and gets z = 0, so [0, 0] becomes (0, 0, 0).
  EXPECT_EQ(aim->positions(), (std::vector<Vector3>{{0, 0, 0}, {1, 2, 3}}));
  EXPECT_FLOAT_EQ(aim->startWidth, 0.1f);
  // Three colour numbers leave alpha at 1.
  EXPECT_EQ(aim->endColor, (Color{0, 0, 1, 1}));
  EXPECT_FALSE(aim->useWorldSpace);
  EXPECT_EQ(damage->text, "13");
  EXPECT_EQ(damage->fontSize, 40);
  EXPECT_EQ(damage->anchor, TextAnchor::MiddleCenter);

  // Reading material() gives this renderer an instance of its own, which its sharedMaterial() then
  // returns too. It has to happen before Instantiate for the copy to start out with that instance.
  const MaterialHandle own = root->children()[0]->GetComponent<SpriteRenderer>()->material();
  const auto holder = GameObject::Create("Pool");
  const GameObject& copy = Instantiate(*root, holder.get());
  auto* copied_body = copy.children()[0]->GetComponent<SpriteRenderer>();
  EXPECT_EQ(copied_body->sprite, body->sprite);
  EXPECT_TRUE(copied_body->flipX);
  EXPECT_EQ(copied_body->sortingOrder, 3);
  // This check must precede the material() call on the copy, because that read swaps in a new
  // instance.
  EXPECT_EQ(copied_body->sharedMaterial(), own) << "the copy draws with what the original drew";
  EXPECT_NE(copied_body->material(), own) << "and makes its own instance on its first read";
  EXPECT_FALSE(copy.children()[1]->GetComponent<SpriteRenderer>()->enabled());
  EXPECT_EQ(copy.children()[2]->GetComponent<LineRenderer>()->positions(), aim->positions());
  EXPECT_EQ(copy.children()[3]->GetComponent<TextMesh>()->anchor, TextAnchor::MiddleCenter);
}

TEST(Renderers, MalformedTemplateFieldsAreNamed) {
  RegisterRenderPrefabComponents();
  // Each component has one bad field: an unknown anchor name, a number as material, a point with a
  // single number, a word as colour.
  for (const char* component : {R"({"type": "TextMesh", "anchor": "Middle"})", R"({"type": "SpriteRenderer", "material": 3})",
                                R"({"type": "LineRenderer", "positions": [[1]]})", R"({"type": "SpriteRenderer", "color": "red"})"}) {
    const auto node = core::Json{{"name", "Bad"}, {"components", core::Json::array({core::Json::parse(component)})}};
    EXPECT_THROW(InstantiatePrefab(node), core::FormatException) << component;
  }
}

}  // namespace
}  // namespace bc::engine
