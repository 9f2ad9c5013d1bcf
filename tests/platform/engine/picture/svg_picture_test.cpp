/*
 * Draws a small scene as SVG text and searches that text for the marks, coordinates and labels it
 * should hold. The fixture builds two world objects, an interface with a bar and a name, and a
 * camera; DrawSvgPicture turns them into one string. Coordinates follow from a screen centre at
 * 540,960 and 192 pixels to a world unit. The last test covers WritePictureIfAsked, which writes a
 * file only when BC_SVG_DIR is set.
 */
#include "platform/engine/picture/svg_picture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/engine/engine.h"
#include "platform/engine/render/line_renderer.h"
#include "platform/engine/render/sprite_renderer.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/quaternion.h"
#include "platform/engine/scene/scene.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/engine/ui/camera.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text_label.h"
#include "tests/platform/engine/temp_folder.h"

namespace bc::engine {
namespace {

class SvgPictureTest : public testing::Test {
 protected:
  SvgPictureTest() {
    camera.orthographic = true;
    GameObject& hero = scene.CreateGameObject("Hero");
    hero.transform().localPosition = {1, 0, 0};
    hero.AddComponent<SpriteRenderer>().flipX = true;
    auto& line = scene.CreateGameObject("Aim").AddComponent<LineRenderer>();
    line.SetPositions(std::vector<Vector3>{{0, 0, 0}, {2, 2, 0}});
    GameObject& hud = scene.CreateGameObject("Hud");
    hud.AddComponent<Canvas>();
    hud.AddComponent<RectTransform>();
    GameObject& bar = hud.AddChild("Bar");
    bar.AddComponent<RectTransform>().SetSizeDelta({200, 20});
    bar.AddComponent<Image>().set_fillAmount(0.25f);
    GameObject& name = hud.AddChild("Name");
    name.AddComponent<RectTransform>();
    // The angle brackets are there to show that text is escaped before it goes into the markup.
    name.AddComponent<TextLabel>().text = "1P <host>";
  }
  // Cleared in the destructor so that the variable does not reach later tests, even when an
  // assertion ends the test early.
  ~SvgPictureTest() override { unsetenv("BC_SVG_DIR"); }

  // Member order matters: the camera is created in the scene, so the scene must be initialised
  // before it.
  Engine engine;
  Scene& scene = SceneManager::CreateScene("S");
  Camera& camera = scene.CreateGameObject("Main Camera").AddComponent<Camera>();
};

TEST_F(SvgPictureTest, DrawsWorldObjectsThroughTheCameraThenTheInterfaceWithItsState) {
  const std::string svg = DrawSvgPicture(scene, &camera);
  // Searching backwards from position 0 can match only at the very start, so this is a test for
  // the prefix.
  EXPECT_EQ(svg.rfind("<svg ", 0), 0u);
  EXPECT_NE(svg.find("<title>Hero (flipped)</title>"), std::string::npos) << svg;
  EXPECT_NE(svg.find("<polyline points=\"540.0,960.0 "), std::string::npos) << "the world origin is the screen's centre";
  EXPECT_NE(svg.find("fill 0.25"), std::string::npos);
  EXPECT_NE(svg.find(">1P &lt;host&gt;</text>"), std::string::npos) << "texts are escaped";
  // SVG paints in document order, so what comes later in the text lies on top.
  EXPECT_LT(svg.find("Hero (flipped)"), svg.find("1P &lt;host&gt;")) << "the interface is drawn over the world";
  EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
}

// The mark's arrow runs half a unit (96 pixels) along the object's turned up
// axis, its box is the scaled unit square, and a canvas group fades what is under it.
TEST_F(SvgPictureTest, MarksWorldObjectsByPlaceFacingAndScaleAndFadesTheInterfaceByItsGroups) {
  GameObject& turned = scene.CreateGameObject("Turned");
  // A quarter turn about z points the object's up axis to the left, so the arrow ends at 540-96 =
  // 444 on the same height.
  turned.transform().localRotation = Quaternion::Euler(0, 0, 90);
  // The doubled x axis stands upright after the turn: the box is 384 pixels high (768 to 1152) and
  // 192 wide (444 to 636).
  turned.transform().localScale = {2, 1, 1};
  for (GameObject* root : scene.GetRootGameObjects()) {
    // The group sits on the root of the interface while the label is its child, so the opacity
    // found below must have been passed down.
    if (root->name() == "Hud") root->AddComponent<CanvasGroup>().set_alpha(0.5f);
  }
  const std::string svg = DrawSvgPicture(scene, &camera);
  const std::size_t mark = svg.find("<title>Turned</title>");
  ASSERT_NE(mark, std::string::npos) << svg;
  // Cut off at the closing tag so that the checks cannot match another object's mark.
  const std::string group = svg.substr(mark, svg.find("</g>", mark) - mark);
  EXPECT_NE(group.find("d=\"M540.0,960.0 L444.0,960.0"), std::string::npos) << group;
  EXPECT_NE(group.find("points=\"636.0,1152.0 444.0,1152.0 444.0,768.0 636.0,768.0\""), std::string::npos) << group;
  EXPECT_NE(svg.find("fill-opacity=\"0.50\">1P &lt;host&gt;</text>"), std::string::npos) << svg;
}

TEST_F(SvgPictureTest, WritesOnlyWhenAskedAndKeepsTheNameInsideTheFolder) {
  // Asked before the variable is set, so there is no folder to write to and the result is empty.
  EXPECT_FALSE(WritePictureIfAsked("battle").has_value());
  testing_support::TempFolder folder;
  setenv("BC_SVG_DIR", folder.Path().c_str(), 1);
  const auto written = WritePictureIfAsked("../turn 3");
  ASSERT_TRUE(written.has_value());
  // Both dots, the slash and the space each become an underscore, so the name cannot lead out of
  // the folder.
  EXPECT_EQ(*written, folder.Path() / "___turn_3.svg");
  std::ifstream in(*written);
  std::stringstream text;
  text << in.rdbuf();
  // No scene was handed over, so this shows that the fixture's scene was found and drawn.
  EXPECT_NE(text.str().find("Hero (flipped)"), std::string::npos);
}

}  // namespace
}  // namespace bc::engine
