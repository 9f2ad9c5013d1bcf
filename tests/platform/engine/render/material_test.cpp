#include "platform/engine/render/material.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/journal/journal.h"
#include "platform/engine/render/shader.h"
#include "platform/engine/render/sprite_renderer.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/scene.h"
#include "platform/engine/scene/scene_manager.h"

namespace bc::engine {
namespace {

using Lines = std::vector<std::string>;

TEST(Shader, EachNameHasOneIdForTheWholeProcess) {
  const int arc = Shader::PropertyToID("_Arc1");
  EXPECT_EQ(Shader::PropertyToID("_Arc1"), arc);
  EXPECT_NE(Shader::PropertyToID("_Arc2"), arc);
  EXPECT_EQ(Shader::PropertyName(arc), "_Arc1");
  EXPECT_EQ(Shader::PropertyName(-1), "");
}

TEST(Material, NamesAndIdsReachTheSameValuesAndCopiesGoTheirOwnWay) {
  Material original("Range");
  original.SetFloat("_Angle", 45);
  original.SetColor(Shader::PropertyToID("_Color"), {1, 0, 0, 0.5f});
  EXPECT_EQ(original.GetFloat(Shader::PropertyToID("_Angle")), 45);
  EXPECT_EQ(original.GetColor("_Color"), (Color{1, 0, 0, 0.5f}));
  EXPECT_TRUE(original.HasProperty("_Color"));
  EXPECT_FALSE(original.HasProperty("_Steps"));
  EXPECT_EQ(original.GetFloat("_Steps"), 0);
  EXPECT_EQ(original.GetColor("_Steps"), (Color{0, 0, 0, 0}));

  const auto copy = original.Clone();
  EXPECT_EQ(copy->Name(), "Range");
  copy->SetFloat("_Angle", 90);
  EXPECT_EQ(copy->GetColor("_Color"), (Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(original.GetFloat("_Angle"), 45);

  EXPECT_EQ(Material::Named("Body"), Material::Named("Body"));
  EXPECT_NE(Material::Named("Body"), Material::Named("Flash"));
}

class RendererMaterialTest : public testing::Test {
 protected:
  SpriteRenderer& Sprite(const std::string& name) { return body.AddChild(name).AddComponent<SpriteRenderer>(); }

  Engine engine;
  Scene& scene = SceneManager::CreateScene("S");
  GameObject& body = scene.CreateGameObject("Hero");
  MaterialHandle shared = std::make_shared<Material>("Body");
};

TEST_F(RendererMaterialTest, TheSharedMaterialIsOneForAllUntilARendererReadsItsOwn) {
  auto& left = Sprite("Left");
  auto& right = Sprite("Right");
  left.set_sharedMaterial(shared);
  right.set_sharedMaterial(shared);
  shared->SetFloat("_Amount", 1);
  EXPECT_EQ(left.sharedMaterial(), right.sharedMaterial());

  const MaterialHandle own = left.material();
  EXPECT_NE(own, shared) << "the first read copies";
  EXPECT_EQ(own->GetFloat("_Amount"), 1);
  EXPECT_EQ(left.material(), own) << "later reads keep the copy";
  EXPECT_EQ(left.sharedMaterial(), own) << "the renderer draws with its copy";
  own->SetFloat("_Amount", 0.25f);
  EXPECT_EQ(shared->GetFloat("_Amount"), 1);
  EXPECT_EQ(right.sharedMaterial(), shared);

  const auto flash = std::make_shared<Material>("Flash");
  left.set_sharedMaterial(flash);
  EXPECT_EQ(left.sharedMaterial(), flash) << "a given material replaces the copy";
  EXPECT_NE(left.material(), flash);
  right.set_material(flash);
  EXPECT_EQ(right.material(), flash) << "a material given as the renderer's own is not copied";
  EXPECT_TRUE(Sprite("Bare").material()) << "a renderer without a material reads an empty one";
}

TEST_F(RendererMaterialTest, EverySetIsJournaledUnderItsOwner) {
  auto& line = Sprite("Aim");
  line.set_sharedMaterial(shared);
  shared->SetFloat("_Arc1", 90);
  line.material()->SetColor("_Color", {0, 0, 0, 0.2f});
  line.material()->SetFloat(Shader::PropertyToID("_Arc1"), -0.00001f);
  EXPECT_EQ(Journal::Current().LinesOf("material"),
            (Lines{"0 material Body _Arc1 90.0000", "0 material Hero/Aim _Color 0.0000,0.0000,0.0000,0.2000",
                   "0 material Hero/Aim _Arc1 0.0000"}));
}

}  // namespace
}  // namespace bc::engine
