/*
 * Runs the SVG writer over a small scene and checks which files appear and what one of them
 * contains. The fixture supplies the scene, a camera and a temporary folder. Tests choose folder
 * and frames through environment variables, set before RunFrames builds its writer, and then
 * compare the folder's file names. The last test checks the frame list parser alone, without a
 * scene.
 */
#include "testsupport/scene_svg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include "platform/engine/engine.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/scene.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/engine/ui/camera.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text_label.h"
#include "tests/platform/engine/temp_folder.h"

namespace bc::testsupport {
namespace {

class SceneSvgTest : public ::testing::Test {
 protected:
  // Both variables are cleared first, so values from the shell that started the tests cannot
  // switch the writer on.
  SceneSvgTest() {
    unsetenv("BC_SVG_DIR");
    unsetenv("BC_SVG_FRAMES");
    camera.orthographic = true;
    scene.CreateGameObject("Hero").transform().localPosition = {1, 0, 0};
    engine::GameObject& hud = scene.CreateGameObject("Hud");
    hud.AddComponent<engine::Canvas>();
    hud.AddComponent<engine::RectTransform>();
    engine::GameObject& name = hud.AddChild("Name");
    name.AddComponent<engine::RectTransform>();
    name.AddComponent<engine::TextLabel>().text = "A & B";
  }
  // The environment outlives the fixture, so a test's settings must not reach the next test in
  // this process.
  ~SceneSvgTest() override {
    unsetenv("BC_SVG_DIR");
    unsetenv("BC_SVG_FRAMES");
  }

  // Runs a client over frames 1 to 6 and answers the files in the folder.
  std::set<std::string> RunFrames(const char* client) {
    const SceneSvg svg{client};
    for (std::int64_t frame = 1; frame <= 6; ++frame) svg.OnFrame(frame, scene, &camera);
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
      files.insert(entry.path().filename().string());
    }
    return files;
  }

  engine::Engine engine;
  engine::Scene& scene = engine::SceneManager::CreateScene("S");
  // Members are built in declaration order, and this initializer uses scene, so scene must stay
  // above it.
  engine::Camera& camera = scene.CreateGameObject("Main Camera").AddComponent<engine::Camera>();
  engine::testing_support::TempFolder folder;
};

TEST_F(SceneSvgTest, WritesNothingUnlessBothTheFolderAndTheFramesAreSet) {
  EXPECT_TRUE(RunFrames("A").empty());
  setenv("BC_SVG_FRAMES", "2", 1);
  EXPECT_TRUE(RunFrames("A").empty()) << "no folder";
  unsetenv("BC_SVG_FRAMES");
  setenv("BC_SVG_DIR", folder.Path().c_str(), 1);
  EXPECT_FALSE(SceneSvg{"A"}.Enabled());
  EXPECT_TRUE(RunFrames("A").empty()) << "no frames";
}

TEST_F(SceneSvgTest, WritesOneWellFormedPicturePerClientAtEachListedFrame) {
  setenv("BC_SVG_DIR", folder.Path().c_str(), 1);
  // RunFrames stops at frame 6, so 9 is never reached, and x is no number: 2 and 5 remain.
  setenv("BC_SVG_FRAMES", "5, 2,x,9", 1);
  RunFrames("A");
  // The folder keeps the first run's pictures, so this listing names both clients' files.
  EXPECT_EQ(RunFrames("B"), (std::set<std::string>{"A-frame2.svg", "A-frame5.svg", "B-frame2.svg", "B-frame5.svg"}));

  boost::property_tree::ptree tree;
  std::ifstream in(folder.Path() / "B-frame5.svg");
  ASSERT_NO_THROW(boost::property_tree::read_xml(in, tree));
  const auto& root = tree.get_child("svg");
  std::vector<std::string> texts;
  for (const auto& [tag, node] : root) {
    if (tag == "text") texts.push_back(node.data());
    // A group without a text child makes get throw, which fails the test.
    if (tag == "g") texts.push_back(node.get<std::string>("text"));
  }
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Hero"), texts.end()) << "the world object's mark";
  EXPECT_NE(std::find(texts.begin(), texts.end(), "A & B"), texts.end()) << "the interface text, escaped";
}

TEST(SvgFramesTest, ReadsWholeNumbersBetweenCommasAndSkipsTheRest) {
  struct Case {
    const char* text;
    std::set<std::int64_t> frames;
  };
  // An entry counts whole or not at all: 7x gives nothing rather than 7. The repeated 4 collapses
  // in the set.
  const Case cases[] = {
      {"", {}}, {"3,1, 2 ", {1, 2, 3}}, {"4,,4", {4}}, {"7x, 8", {8}}, {"1.5,-", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseSvgFrames(c.text), c.frames) << c.text;
}

}  // namespace
}  // namespace bc::testsupport
