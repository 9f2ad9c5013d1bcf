/*
 * Exercises UI components from two sides: setters called on components added to a bare game
 * object, and prefabs parsed from JSON whose components are then read back. The setter tests push
 * out-of-range and NaN numbers in and compare what the getters return. The prefab tests register
 * the widget component types before they instantiate anything, then check authored fields,
 * clamping, copying and the FormatException raised by a malformed field.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/core/errors.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/prefab.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/cloneable.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/widget_prefab_components.h"

namespace bc::engine {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Pairs a value handed to a setter with the value its getter must return afterwards.
struct Fraction {
  float given;
  float kept;
};

TEST(Widgets, FillAndAlphaStayWithinZeroAndOne) {
  auto object = GameObject::Create("Bar");
  auto& image = object->AddComponent<Image>();
  auto& group = object->AddComponent<CanvasGroup>();
  EXPECT_EQ(image.fillAmount(), 1) << "an image starts full";
  // NaN compares false with everything, so a clamp made of plain less-than and greater-than tests
  // would let it through; here it must become 0, while infinity goes to the upper bound 1.
  for (const Fraction& f : {Fraction{0.25f, 0.25f}, Fraction{-0.5f, 0}, Fraction{1.5f, 1}, Fraction{kNaN, 0},
                            Fraction{std::numeric_limits<float>::infinity(), 1}}) {
    image.set_fillAmount(f.given);
    group.set_alpha(f.given);
    EXPECT_EQ(image.fillAmount(), f.kept) << f.given;
    EXPECT_EQ(group.alpha(), f.kept) << f.given;
  }
}

TEST(Widgets, TheSliderClampsItsValueAndTellsEachChange) {
  auto object = GameObject::Create("Rope");
  auto& slider = object->AddComponent<Slider>();
  std::vector<float> told;
  slider.onValueChanged.Add([&told](float v) { told.push_back(v); });
  // The minimum stays at its default, which the -3 to 0 case below relies on being 0.
  slider.set_maxValue(10);
  for (const Fraction& f : {Fraction{4, 4}, Fraction{-3, 0}, Fraction{12, 10}, Fraction{kNaN, 0}}) {
    slider.set_value(f.given);
    EXPECT_EQ(slider.value(), f.kept) << f.given;
  }
  // Every step lands on a value unlike the one before it, so each is told once, with the clamped
  // number and not the given one. Raising the maximum beforehand added no entry.
  EXPECT_EQ(told, (std::vector<float>{4, 0, 10, 0})) << "the same value twice is no change";

  slider.set_value(5);
  EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.5f);
  // The fraction maps back through the range: 0 + 0.8 * 10 = 8.
  slider.set_normalizedValue(0.8f);
  EXPECT_FLOAT_EQ(slider.value(), 8);
  // The value 8 now lies above the maximum, so it moves to 6, and that move is told like any other
  // change.
  slider.set_maxValue(6);
  EXPECT_EQ(slider.value(), 6) << "a narrower range pulls the value in";
  // The quiet setter does change the value, but the 1 must be missing from the list below.
  slider.SetValueWithoutNotify(1);
  EXPECT_EQ(slider.value(), 1);
  EXPECT_EQ(told, (std::vector<float>{4, 0, 10, 0, 5, 8, 6}));
  // With both bounds at 6 the width is zero, so a plain division would not give a usable fraction;
  // 0 is expected.
  slider.set_minValue(6);
  EXPECT_EQ(slider.normalizedValue(), 0) << "an empty range";
}

TEST(Widgets, TemplatesAuthorWidgetFieldsAndCopiesKeepThem) {
  // Registration has to come before InstantiatePrefab, which looks up the type names in the JSON.
  // The next test registers again, so repeated calls in one process must be harmless.
  RegisterWidgetPrefabComponents();
  const auto root = InstantiatePrefab(core::Json::parse(R"({"name": "Hud", "components": [
      {"type": "CanvasGroup", "alpha": 0.5, "interactable": false},
      {"type": "Slider", "minValue": 10, "maxValue": 20, "value": 30},
      {"type": "Image", "color": [1, 0, 0], "fillAmount": 2, "sprite": "bar"}]})"));
  const auto* group = root->GetComponent<CanvasGroup>();
  const auto* slider = root->GetComponent<Slider>();
  const auto* image = root->GetComponent<Image>();
  ASSERT_TRUE(group && slider && image);
  EXPECT_EQ(group->alpha(), 0.5f);
  EXPECT_FALSE(group->interactable);
  // The authored 30 is above the authored maximum 20 and is clamped, just as the image's fill of 2
  // becomes 1.
  EXPECT_EQ(slider->value(), 20);
  EXPECT_EQ(image->fillAmount(), 1);
  // Three authored numbers leave the alpha at 1.
  EXPECT_EQ(image->color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(image->sprite, Sprite::Named("bar"));

  const auto holder = GameObject::Create("Holder");
  const auto* copied = Instantiate(*root, holder.get()).GetComponent<Slider>();
  ASSERT_TRUE(copied);
  EXPECT_EQ(copied->minValue(), 10);
  EXPECT_EQ(copied->value(), 20);

  // Both texts are valid JSON and are parsed outside EXPECT_THROW, so the exception must come from
  // reading the field: a color of two numbers, then a string for a number.
  for (const char* component : {R"({"type": "Image", "color": [1, 0]})", R"({"type": "CanvasGroup", "alpha": "half"})"}) {
    const auto node = core::Json{{"name", "Bad"}, {"components", core::Json::array({core::Json::parse(component)})}};
    EXPECT_THROW(InstantiatePrefab(node), core::FormatException) << component;
  }
}

TEST(Widgets, TemplatesLayOutRectanglesOnCanvases) {
  RegisterWidgetPrefabComponents();
  const auto root = InstantiatePrefab(core::Json::parse(R"({"name": "Overlay", "components": [
      {"type": "Canvas", "renderMode": "ScreenSpaceCamera"},
      {"type": "CanvasScaler", "referenceResolution": [540, 960], "matchWidthOrHeight": 1},
      {"type": "RectTransform"}],
      "children": [{"name": "Ring", "components": [
      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 1], "sizeDelta": [100, 50], "anchoredPosition": [30, 40]}]}]})"));
  const auto* canvas = root->GetComponent<Canvas>();
  const auto* scaler = root->GetComponent<CanvasScaler>();
  ASSERT_TRUE(canvas && scaler);
  EXPECT_EQ(canvas->renderMode, RenderMode::ScreenSpaceCamera);
  EXPECT_EQ(scaler->referenceResolution, (Vector2{540, 960}));
  EXPECT_EQ(scaler->matchWidthOrHeight, 1);
  const auto* ring = root->children()[0]->GetComponent<RectTransform>();
  ASSERT_TRUE(ring);
  // The anchors coincide in x and span the parent in y, yet size and position must read back
  // exactly as authored.
  EXPECT_EQ(ring->anchorMax, (Vector2{0, 1}));
  EXPECT_EQ(ring->sizeDelta(), (Vector2{100, 50}));
  EXPECT_EQ(ring->anchoredPosition(), (Vector2{30, 40}));

  // One bad field each: an unknown enum name, a vector with one number, and a string in place of a
  // vector.
  for (const char* component : {R"({"type": "Canvas", "renderMode": "Overlay"})", R"({"type": "RectTransform", "anchorMin": [0]})",
                                R"({"type": "CanvasScaler", "referenceResolution": "big"})"}) {
    const auto node = core::Json{{"name", "Bad"}, {"components", core::Json::array({core::Json::parse(component)})}};
    EXPECT_THROW(InstantiatePrefab(node), core::FormatException) << component;
  }
}

}  // namespace
}  // namespace bc::engine
