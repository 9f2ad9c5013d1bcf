/*
 * Checks how materials hold values, how renderers and images share or copy them, and how each set
 * is journaled. The rule behind most of it is copy on first read: sharedMaterial returns what is
 * drawn with, while material first replaces a shared one with a copy owned by that component.
 * Changes through the copy must leave the shared material and its other users alone. Journal lines
 * show which of the two was changed, by naming either the material or the owning object's path.
 */
#include "platform/engine/render/material.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/errors.h"
#include "platform/core/json.h"
#include "platform/engine/engine.h"
#include "platform/engine/journal/journal.h"
#include "platform/engine/render/shader.h"
#include "platform/engine/render/sprite_renderer.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/scene.h"
#include "platform/engine/scene/prefab.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/engine/ui/cloneable.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/widget_prefab_components.h"

namespace bc::engine {
namespace {

using Lines = std::vector<std::string>;

TEST(Shader, EachNameHasOneIdForTheWholeProcess) {
  const int arc = Shader::PropertyToID("_Arc1");
  EXPECT_EQ(Shader::PropertyToID("_Arc1"), arc);
  EXPECT_NE(Shader::PropertyToID("_Arc2"), arc);
  EXPECT_EQ(Shader::PropertyName(arc), "_Arc1");
  // An id that was never handed out gives an empty name.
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
  // A property that was never set reads as zero, or as a color of four zeros, and does not throw.
  EXPECT_EQ(original.GetFloat("_Steps"), 0);
  EXPECT_EQ(original.GetColor("_Steps"), (Color{0, 0, 0, 0}));

  const auto copy = original.Clone();
  EXPECT_EQ(copy->Name(), "Range");
  copy->SetFloat("_Angle", 90);
  EXPECT_EQ(copy->GetColor("_Color"), (Color{1, 0, 0, 0.5f}));
  // The copy was set to 90 after cloning, so 45 here shows that the two no longer share values.
  EXPECT_EQ(original.GetFloat("_Angle"), 45);

  // Named returns one shared instance per name, so these compare handles, not contents.
  EXPECT_EQ(Material::Named("Body"), Material::Named("Body"));
  EXPECT_NE(Material::Named("Body"), Material::Named("Flash"));
}

class RendererMaterialTest : public testing::Test {
 protected:
  // Places the sprite under Hero, which is why journal paths in these tests start with "Hero/".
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
  // Set before the first read of material(), so the copy made below starts with this value.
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
  // Assigning a shared material ends the earlier ownership, so the next read makes a fresh copy,
  // this time of flash.
  EXPECT_NE(left.material(), flash);
  right.set_material(flash);
  EXPECT_EQ(right.material(), flash) << "a material given as the renderer's own is not copied";
  EXPECT_TRUE(Sprite("Bare").material()) << "a renderer without a material reads an empty one";
}

TEST_F(RendererMaterialTest, EverySetIsJournaledUnderItsOwner) {
  auto& line = Sprite("Aim");
  line.set_sharedMaterial(shared);
  shared->SetFloat("_Arc1", 90);
  // The first read makes the copy and later reads return the same one, so both sets below land on
  // it. Copying adds no line of its own, though the copy already carries _Arc1 at 90.
  line.material()->SetColor("_Color", {0, 0, 0, 0.2f});
  // Rounds to zero at four decimals and must be written as 0.0000, without a minus sign.
  line.material()->SetFloat(Shader::PropertyToID("_Arc1"), -0.00001f);
  EXPECT_EQ(Journal::Current().LinesOf("material"),
            (Lines{"0 material Body _Arc1 90.0000", "0 material Hero/Aim _Color 0.0000,0.0000,0.0000,0.2000",
                   "0 material Hero/Aim _Arc1 0.0000"}));
}

// An image's material behaves as a renderer's: named in its template, its
// own copy journaled under its object, and a copied image drawing with what
// the original drew until it reads its own.
TEST_F(RendererMaterialTest, AnImageDrawsWithAMaterialAsARendererDoes) {
  // Comes before the prefab is built, so that the "Image" type in the JSON is known.
  RegisterWidgetPrefabComponents();
  const auto bar = InstantiatePrefab(core::Json::parse(R"({"name": "Bar", "children": [
      {"name": "Separator", "components": [{"type": "Image", "material": "Separator"}]},
      {"name": "Plain", "components": [{"type": "Image"}]}]})"));
  // Attached under Hero before anything is set, because the journal line below carries the full
  // path.
  bar->SetParent(&body);
  auto& separator = *bar->children()[0]->GetComponent<Image>();
  EXPECT_EQ(separator.sharedMaterial(), Material::Named("Separator"));
  EXPECT_EQ(bar->children()[1]->GetComponent<Image>()->sharedMaterial(), nullptr);

  const MaterialHandle own = separator.material();
  EXPECT_NE(own, Material::Named("Separator")) << "the first read copies";
  own->SetFloat("_Steps", 2.5f);
  // The value went to the copy, so the process-wide "Separator" still reads the default 0.
  EXPECT_EQ(Material::Named("Separator")->GetFloat("_Steps"), 0);
  EXPECT_EQ(Journal::Current().LinesOf("material"), (Lines{"0 material Hero/Bar/Separator _Steps 2.5000"}));

  // The copied image shares the handle the original draws with, here its own copy, and splits off
  // only when its material() is read. The 2.5 set earlier comes along.
  auto& copy = *Instantiate(*bar->children()[0], &body).GetComponent<Image>();
  EXPECT_EQ(copy.sharedMaterial(), own);
  EXPECT_NE(copy.material(), own);
  EXPECT_EQ(copy.material()->GetFloat("_Steps"), 2.5f);

  const auto flash = std::make_shared<Material>("Flash");
  copy.set_material(flash);
  EXPECT_EQ(copy.material(), flash) << "a material given as the image's own is not copied";
  // Clearing the material still leaves something to read: material() then returns an empty one,
  // not null.
  copy.set_sharedMaterial(nullptr);
  EXPECT_TRUE(copy.material()) << "an image without a material reads an empty one";

  // A material has to be given by name; a number in its place is refused with a FormatException.
  const auto bad = core::Json::parse(R"({"name": "Bad", "components": [{"type": "Image", "material": 1}]})");
  EXPECT_THROW(InstantiatePrefab(bad), core::FormatException);
}

}  // namespace
}  // namespace bc::engine
