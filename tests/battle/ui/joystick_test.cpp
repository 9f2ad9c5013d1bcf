/*
 * Checks the on-screen joystick by calling its drag handlers with made-up touches and reading the
 * value, the knob and the ring. Touches are in screen pixels while the knob and the ring are
 * placed in canvas units, so a canvas of scale 2 exposes a missed conversion. Settings are written
 * before Start, which prepares the ring and the knob; a drag then runs begin, move, end. Further
 * tests set the input by hand to check snapping, start without a canvas, and try the joystick of
 * the real battle scene.
 */
#include "battle/ui/variable_joystick.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/scene/game_scene_builder.h"
#include "battle/ui/ui_joystick.h"
#include "platform/engine/capture_sink.h"
#include "platform/engine/engine.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/rect_transform.h"
#include "shell/shell_prefab_components.h"

namespace bc::battle {
namespace {

using engine::GameObject;
using engine::Vector2;

// A ring of radius 100 canvas units centred at (300, 400) on a canvas of
// scale factor 2: on the screen its centre is (600, 800) and its radius
// 200 pixels.
struct JoystickStage {
  // Declared first, so it is built before the objects below and destroyed after them.
  engine::Engine engine;
  std::shared_ptr<GameObject> root = GameObject::Create("Canvas");
  VariableJoystick* joystick = nullptr;
  engine::RectTransform* ring = nullptr;
  engine::RectTransform* knob = nullptr;

  JoystickStage() {
    root->AddComponent<engine::Canvas>();
    auto& scaler = root->AddComponent<engine::CanvasScaler>();
    // A constant scale keeps one canvas unit at two pixels regardless of the screen size, which
    // the fixed touch positions rely on.
    scaler.uiScaleMode = engine::CanvasScaler::ScaleMode::ConstantPixelSize;
    scaler.scaleFactor = 2;
    root->AddComponent<engine::RectTransform>();
    GameObject& pad = root->AddChild("Pad");
    pad.AddComponent<engine::RectTransform>().Stretch();
    joystick = &pad.AddComponent<VariableJoystick>();
    GameObject& background = pad.AddChild("Background");
    ring = &background.AddComponent<engine::RectTransform>();
    // Anchored to the canvas corner, so the anchored position counts from there: (300, 400) units
    // is (600, 800) pixels.
    ring->anchorMin = ring->anchorMax = {0, 0};
    ring->SetSizeDelta({200, 200});
    ring->SetAnchoredPosition({300, 400});
    knob = &background.AddChild("Handle").AddComponent<engine::RectTransform>();
    knob->SetSizeDelta({80, 80});
    // Starts off centre, so that the check after Start proves the knob was brought back to (0, 0).
    knob->SetAnchoredPosition({7, 7});
    joystick->background = engine::ObjectRef<engine::RectTransform>(ring);
    joystick->handle = engine::ObjectRef<engine::RectTransform>(knob);
  }

  // A touch `x` and `y` ring radii from the ring's first centre.
  static engine::Touch At(float x, float y) { return engine::Touch{0, {600 + 200 * x, 800 + 200 * y}, {}, engine::TouchPhase::Moved}; }
};

void ExpectNear(Vector2 actual, Vector2 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3) << what << " x";
  EXPECT_NEAR(actual.y, expected.y, 1e-3) << what << " y";
}

// One drag each: begin, move, end; the value, the knob and the ring.
TEST(Joystick, ADragSetsTheValueInRingRadiiTheKnobAndTheRingByItsPlacement) {
  struct Case {
    const char* name;
    JoystickType type;
    // Scales how far the knob travels, not the value: at 0.5 a full input of 1 moves the knob 100
    // * 0.5 = 50 units.
    float handleRange;
    float deadZone;
    // Distance in ring radii past which a dynamic ring starts to follow the finger; the other
    // types leave the ring where the press put it.
    float moveThreshold;
    Vector2 begin;  // in radii from the ring's first centre
    // Also measured from the ring's first centre, not from `begin`.
    Vector2 drag;
    Vector2 input;
    Vector2 knob;        // canvas units from the ring's centre
    Vector2 ring;        // the ring's anchored position after the drag
    bool ringShownAfter;  // once the drag ended
  };
  // Dynamic: a finger at 1.5 radii is 0.5 past the threshold, so the ring moves 0.5 * 100 units,
  // from 300 to 350, and the input stays at 1. Floating: a press at (1, -1) puts the ring at (400,
  // 300), and a finger at (1, -0.5) is then half a radius above the new centre. Fixed: a finger
  // three radii to the left is cut to -1. Dead zone 0.3: 0.2 gives 0, while 0.4 passes unchanged
  // and is not rescaled to the range beyond the zone.
  const Case cases[] = {
      {"at the centre", JoystickType::Fixed, 1, 0, 1, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {300, 400}, true},
      {"two radii out stops at the edge", JoystickType::Fixed, 0.5f, 0, 1, {0, 0}, {0, 2}, {0, 1}, {0, 50}, {300, 400}, true},
      {"within the ring", JoystickType::Fixed, 1, 0, 1, {0, 0}, {0.6f, -0.3f}, {0.6f, -0.3f}, {60, -30}, {300, 400}, true},
      {"fixed never moves", JoystickType::Fixed, 1, 0, 1, {3, 3}, {-3, 0}, {-1, 0}, {-100, 0}, {300, 400}, true},
      {"dynamic follows past the threshold", JoystickType::Dynamic, 1, 0, 1, {0, 0}, {1.5f, 0}, {1, 0}, {100, 0}, {350, 400}, false},
      {"dynamic within the threshold", JoystickType::Dynamic, 1, 0, 1, {0, 0}, {0.5f, 0}, {0.5f, 0}, {50, 0}, {300, 400}, false},
      {"floating appears under the finger", JoystickType::Floating, 1, 0, 1, {1, -1}, {1, -0.5f}, {0, 0.5f}, {0, 50}, {400, 300}, false},
      {"inside the dead zone", JoystickType::Fixed, 1, 0.3f, 1, {0, 0}, {0.2f, 0}, {0, 0}, {0, 0}, {300, 400}, true},
      {"past the dead zone", JoystickType::Fixed, 1, 0.3f, 1, {0, 0}, {0.4f, 0}, {0.4f, 0}, {40, 0}, {300, 400}, true},
  };
  for (const Case& c : cases) {
    // A new stage for each case, because a drag can leave the ring moved or hidden.
    JoystickStage stage;
    VariableJoystick& joystick = *stage.joystick;
    joystick.joystickType = c.type;
    joystick.handleRange = c.handleRange;
    joystick.deadZone = c.deadZone;
    joystick.SetMoveThreshold(c.moveThreshold);
    joystick.Start();
    // Only the fixed type shows its ring before a touch; the others wait for the press.
    EXPECT_EQ(stage.ring->gameObject().activeSelf(), c.type == JoystickType::Fixed) << c.name;
    ExpectNear(stage.knob->anchoredPosition(), {0, 0}, std::string(c.name) + ": knob at start");

    joystick.OnDragBeginEventHandler(JoystickStage::At(c.begin.x, c.begin.y));
    EXPECT_TRUE(stage.ring->gameObject().activeSelf()) << c.name;
    joystick.OnDragEventHandler(JoystickStage::At(c.drag.x, c.drag.y));
    ExpectNear(joystick.input, c.input, std::string(c.name) + ": input");
    // Without snapping, Direction has to hand out the input as it is.
    ExpectNear(joystick.Direction(), c.input, std::string(c.name) + ": direction");
    ExpectNear(stage.knob->anchoredPosition(), c.knob, std::string(c.name) + ": knob");
    ExpectNear(stage.ring->anchoredPosition(), c.ring, std::string(c.name) + ": ring");
    // The end comes at the last drag position, so a hidden ring is due to the release and not to a
    // new place.
    joystick.OnDragEndEventHandler(JoystickStage::At(c.drag.x, c.drag.y));
    EXPECT_EQ(stage.ring->gameObject().activeSelf(), c.ringShownAfter) << c.name;
  }
}

// Snapped axes report -1, 0 or 1: both axes by the value's angle from up,
// a restricted one by its sign; restricting an axis zeroes the other.
TEST(Joystick, SnappingAndAxisOptions) {
  struct Case {
    const char* name;
    AxisOptions axis;
    Vector2 input;
    Vector2 snapped;
  };
  // Angles from up: (1, 0.2) lies at about 79 degrees and keeps only x, (0.2, -1) at about 169
  // degrees and keeps only y, and (-0.7, 0.7) at 45 degrees keeps both. On a single axis there is
  // no angle to weigh, so even -0.1 becomes -1.
  const Case cases[] = {
      {"mostly right", AxisOptions::Both, {1, 0.2f}, {1, 0}},
      {"mostly down", AxisOptions::Both, {0.2f, -1}, {0, -1}},
      {"diagonal", AxisOptions::Both, {-0.7f, 0.7f}, {-1, 1}},
      {"none", AxisOptions::Both, {0, 0}, {0, 0}},
      {"horizontal only", AxisOptions::Horizontal, {-0.1f, 0}, {-1, 0}},
  };
  for (const Case& c : cases) {
    JoystickStage stage;
    stage.joystick->snapX = stage.joystick->snapY = true;
    stage.joystick->axisOptions = c.axis;
    // Direction works from the stored input alone, so neither Start nor a drag is needed here.
    stage.joystick->input = c.input;
    ExpectNear(stage.joystick->Direction(), c.snapped, c.name);
  }

  JoystickStage stage;
  stage.joystick->axisOptions = AxisOptions::Vertical;
  stage.joystick->Start();
  stage.joystick->OnDragBeginEventHandler(JoystickStage::At(0, 0));
  // The finger is off on both axes, (0.5, 0.25), and the vertical setting must drop the 0.5 while
  // keeping the 0.25.
  stage.joystick->OnDragEventHandler(JoystickStage::At(0.5f, 0.25f));
  ExpectNear(stage.joystick->input, {0, 0.25f}, "vertical only");
  stage.joystick->axisOptions = AxisOptions::Horizontal;
  // Set past the drag handlers, so that FormatInput alone is responsible for clearing y.
  stage.joystick->input = {0.5f, 0.25f};
  stage.joystick->FormatInput();
  ExpectNear(stage.joystick->input, {0.5f, 0}, "formatted to horizontal");
}

// Negative settings are taken by size; without a canvas the start says so.
TEST(Joystick, StartMakesSettingsNonNegativeAndReportsAMissingCanvas) {
  engine::Engine engine;
  // Has to exist before Start, whose message it is meant to catch.
  engine::LogCapture console;
  // Has a rect but no canvas above it, and no ring or knob either; Start must get through that and
  // still correct the settings.
  auto loose = GameObject::Create("Loose");
  loose->AddComponent<engine::RectTransform>();
  auto& joystick = loose->AddComponent<VariableJoystick>();
  joystick.handleRange = -2;
  joystick.deadZone = -0.5f;
  joystick.SetMoveThreshold(-3);
  joystick.Start();
  EXPECT_EQ(joystick.HandleRange(), 2);
  EXPECT_EQ(joystick.DeadZone(), 0.5f);
  EXPECT_EQ(joystick.MoveThreshold(), 3);
  EXPECT_TRUE(console.Contains("The Joystick is not placed inside a canvas"));
}

// The battle scene's joystick: on an overlay canvas, its ring and knob
// bound, and a drag from the ring's centre moves the knob.
TEST(Joystick, TheBattleSceneHasOneOnAnOverlayCanvas) {
  engine::Engine engine;
  RegisterBattleSceneComponents();
  const auto node = engine::Resources::LoadJson(kGameSceneTemplatePath);
  ASSERT_TRUE(node.has_value());
  const auto root = shell::InstantiateShellTemplate(*node);
  auto* view = root->GetComponentInChildren<UIJoyStick>(true);
  ASSERT_NE(view, nullptr);
  auto* joystick = view->gameObject().GetComponentInChildren<VariableJoystick>(true);
  ASSERT_NE(joystick, nullptr);
  ASSERT_TRUE(joystick->background && joystick->handle);
  // The canvas is looked up in Start, so it can be checked only afterwards.
  joystick->Start();
  ASSERT_NE(joystick->canvas, nullptr);
  EXPECT_EQ(joystick->canvas->renderMode, engine::RenderMode::ScreenSpaceOverlay);

  // Corners 0 and 2 lie opposite each other, so their midpoint is the centre and half their x
  // distance the radius. On an overlay canvas these corners are screen pixels and can be used as
  // touch positions as they are.
  const auto corners = joystick->background->GetWorldCorners();
  const Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  const float radius = (corners[2].x - corners[0].x) / 2;
  joystick->OnDragBeginEventHandler(engine::Touch{0, centre, {}, engine::TouchPhase::Began});
  joystick->OnDragEventHandler(engine::Touch{0, {centre.x + radius / 2, centre.y}, {}, engine::TouchPhase::Moved});
  ExpectNear(joystick->input, {0.5f, 0}, "half a radius");
  // Only the direction is checked, because the distance depends on the handle range and ring size
  // set in the scene.
  EXPECT_GT(joystick->handle->anchoredPosition().x, 0);
}

}  // namespace
}  // namespace bc::battle
