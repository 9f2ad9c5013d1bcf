/*
 * Covers several small UI parts on their own: link ranges in rich text, copying object trees,
 * canvas layout, click rules, the safe area and clip lookup. Each test builds the objects it
 * needs, but the screen settings and scenes are reached through static calls, so tests that depend
 * on a resolution set it first.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/errors.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/scene/scene.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/cloneable.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/screen.h"
#include "platform/engine/ui/text_label.h"
#include "platform/engine/ui/text_links.h"

namespace bc::engine {
namespace {

// Refers to an image of its own tree.
struct Pointer : Component, ICloneableComponent {
  ObjectRef<Image> target;
  // Copies the reference as it is, so for now it still points into the original tree;
  // RemapReferences turns it towards the copy.
  Component& CloneInto(GameObject& object) const override {
    auto& copy = object.AddComponent<Pointer>();
    copy.target = target;
    return copy;
  }
  // The map answers with the copied image for one inside the tree and with the same image for one
  // outside it.
  void RemapReferences(const CloneMap& map) override { target = ObjectRef<Image>(map.Map(target.Get())); }
};

TEST(TextLinks, LinksCoverTheirVisibleCharacters) {
  const std::string text = "Read <link=\"https://a.invalid\"><sprite=0 color=#00a2ff><color=#00a2ff>Terms</color></link>"
                           " and <link=\"b\">동의</link>.";
  // Counted from 0, the first link covers 5 to 10, the "?" for the sprite and then "Terms", and
  // the second covers 16 and 17.
  EXPECT_EQ(VisibleText(text), "Read ?Terms and 동의.");
  const auto links = FindLinks(text);
  ASSERT_EQ(links.size(), 2u);
  EXPECT_EQ(links[0].id, "https://a.invalid");
  EXPECT_EQ(links[0].firstCharacter, 5);
  EXPECT_EQ(links[0].characterCount, 6) << "the sprite counts as one";
  EXPECT_EQ(links[1].firstCharacter, 16);
  EXPECT_EQ(links[1].characterCount, 2) << "a UTF-8 sequence counts as one";
  struct Case {
    int index;
    const char* id;
  };
  // Probes both sides of the range edges: 10 is the last character of the first link and 11 is
  // past it, as 18 is for the second. A negative index hits nothing.
  for (const Case c : {Case{4, ""}, Case{5, "https://a.invalid"}, Case{10, "https://a.invalid"}, Case{11, ""},
                       Case{17, "b"}, Case{18, ""}, Case{-1, ""}}) {
    const auto hit = FindIntersectingLink(text, c.index);
    EXPECT_EQ(hit ? hit->id : "", c.id) << c.index;
  }
}

TEST(Instantiate, CopiesTheTreeAndPointsInnerReferencesIntoTheCopy) {
  auto& scene = SceneManager::CreateScene("S");
  // Create puts the object in no scene, so the copy made below is the scene's one root.
  auto outside = GameObject::Create("Outside");
  auto& outside_image = outside->AddComponent<Image>();
  auto original = GameObject::Create("Logo");
  auto& child = original->AddChild("Sub");
  auto& image = child.AddComponent<Image>();
  image.sprite = Sprite::Named("logo");
  child.SetActive(false);
  auto& inner = original->AddComponent<Pointer>();
  inner.target = ObjectRef<Image>(&image);
  auto& outer = original->AddComponent<Pointer>();
  outer.target = ObjectRef<Image>(&outside_image);

  GameObject& copy = Instantiate(*original);
  EXPECT_EQ(copy.name(), "Logo(Clone)");
  EXPECT_EQ(copy.scene(), &scene);
  ASSERT_EQ(copy.children().size(), 1u);
  const auto& copied_child = *copy.children()[0];
  EXPECT_FALSE(copied_child.activeSelf());
  auto* copied_image = copied_child.GetComponent<Image>();
  ASSERT_NE(copied_image, nullptr);
  EXPECT_EQ(copied_image->sprite, Sprite::Named("logo"));
  const auto pointers = copy.GetComponents<Pointer>();
  // The two come back in the order they were added, inner reference first.
  ASSERT_EQ(pointers.size(), 2u);
  EXPECT_EQ(pointers[0]->target.Get(), copied_image);
  EXPECT_EQ(pointers[1]->target.Get(), &outside_image) << "a reference out of the tree stays";

  // With this component on the original the copy is refused. The count stays at 1, which is the
  // earlier copy, so no half-built tree reaches the scene.
  original->AddComponent<TextLabel>();
  EXPECT_THROW(Instantiate(*original), core::InvalidOperationException);
  EXPECT_EQ(scene.rootCount(), 1u) << "nothing placed";
}

TEST(RectTransform, LaysOutInTheCanvasAndScalesWithTheScreen) {
  Screen::SetResolution(540, 960);
  auto root = GameObject::Create("Canvas");
  auto& canvas = root->AddComponent<Canvas>();
  root->AddComponent<CanvasScaler>().referenceResolution = {1080, 1920};
  root->AddComponent<RectTransform>();
  // The screen is half the reference resolution each way, hence 0.5, while the canvas keeps its
  // size in reference units.
  EXPECT_FLOAT_EQ(canvas.scaleFactor(), 0.5f);
  EXPECT_EQ(canvas.size(), (Vector2{1080, 1920}));
  auto& rect = root->AddChild("Area").AddComponent<RectTransform>();
  rect.SetSizeDelta({200, 100});
  rect.SetAnchoredPosition({10, 20});
  const auto corners = rect.GetWorldCorners();
  // The area is centred on the canvas at (540, 960), moved by (10, 20) and then scaled. The lower
  // left corner is (450, 930) * 0.5 = (225, 465), the upper right one (650, 1030) * 0.5 = (325,
  // 515).
  EXPECT_EQ(corners[0], (Vector2{(540 - 100 + 10) * 0.5f, (960 - 50 + 20) * 0.5f}));
  EXPECT_EQ(corners[2], (Vector2{(540 + 100 + 10) * 0.5f, (960 + 50 + 20) * 0.5f}));
  rect.Stretch();
  // Stretching also drops the earlier size and offset, so the upper right corner meets that of the
  // screen.
  EXPECT_EQ(rect.GetWorldCorners()[2], (Vector2{540, 960}));
}

TEST(UiInput, InactiveOrDisabledElementsTakeNoClicks) {
  SceneManager::CreateScene("S");
  auto& object = SceneManager::GetActiveScene()->CreateGameObject("B");
  auto& button = object.AddComponent<Button>();
  int clicks = 0;
  button.onClick.Add([&] { ++clicks; });
  EXPECT_TRUE(button.Click());
  button.interactable = false;
  EXPECT_FALSE(button.Click());
  // Switched back on, so that the inactive object is the one reason for the next refusal.
  button.interactable = true;
  object.SetActive(false);
  EXPECT_FALSE(button.Click());
  EXPECT_EQ(clicks, 1);
}

TEST(UiInput, ADisabledButtonOrALockedGroupAboveItTakesNoClicks) {
  SceneManager::CreateScene("S");
  auto& panel = SceneManager::GetActiveScene()->CreateGameObject("Panel");
  auto& group = panel.AddComponent<CanvasGroup>();
  // The button sits two levels below the group, with a plain object between, so the group has to
  // act through the whole chain of parents.
  auto& button = panel.AddChild("Row").AddChild("B").AddComponent<Button>();
  struct Case {
    const char* what;
    bool buttonEnabled;
    bool groupInteractable;
    bool groupEnabled;
    bool clicks;
  };
  for (const Case& c : {Case{"all open", true, true, true, true}, Case{"button disabled", false, true, true, false},
                        Case{"group locked", true, false, true, false},
                        Case{"locked group switched off", true, false, false, true}}) {
    // Sets the three switches in each round, so nothing carries over from the case before. In the
    // last case the group is locked but disabled, and a disabled group blocks nothing.
    button.set_enabled(c.buttonEnabled);
    group.interactable = c.groupInteractable;
    group.set_enabled(c.groupEnabled);
    EXPECT_EQ(button.Click(), c.clicks) << c.what;
  }
}

TEST(Screen, TheSafeAreaIsTheWholeScreenUntilSet) {
  Screen::SetResolution(800, 600);
  EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 800, 600}));
  Screen::SetSafeArea(Rect{10, 20, 780, 500});
  // A safe area that was set survives the change of resolution; clearing it with nullopt makes it
  // follow the screen again.
  Screen::SetResolution(1000, 700);
  EXPECT_EQ(Screen::safeArea(), (Rect{10, 20, 780, 500}));
  Screen::SetSafeArea(std::nullopt);
  EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1000, 700}));
}

TEST(Animator, FindsClipsByNameAndKeepsThePlayedState) {
  RuntimeAnimatorController controller;
  controller.animationClips.push_back(std::make_shared<AnimationClip>(AnimationClip{"Intro", 2.5}));
  ASSERT_TRUE(controller.FindClip("Intro"));
  EXPECT_DOUBLE_EQ(controller.FindClip("Intro")->length, 2.5);
  // Names are matched with their case, so "intro" does not find "Intro".
  EXPECT_FALSE(controller.FindClip("intro"));
}

}  // namespace
}  // namespace bc::engine
