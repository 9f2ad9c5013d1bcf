/*
 * Checks how the Managers root starts, stops and binds its twelve managers, and how toasts and
 * icons behave once it is built from its template. The order tests assemble a root by hand from
 * Recording managers, which write to the shared g_steps while frames are stepped. The binding and
 * toast tests load the template through BuildRoot instead. g_steps has to be empty before a
 * sequence is compared, so SetUp clears it for each test and the order test clears it again
 * between start and stop.
 */
#include "shell/Manager/managers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/async/frame_waits.h"
#include "platform/core/errors.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/engine/ui/cloneable.h"
#include "platform/engine/ui/image.h"
#include "shell/Manager/null_managers.h"
#include "tests/shell/Manager/shell_root_fixture.h"

namespace bc::shell {
namespace {

using engine::GameObject;
using engine::SceneManager;

// Shared at namespace level so that each Recording can append without being handed a log. Lines
// stand in the order the steps ran.
std::vector<std::string> g_steps;

// Each step spans a frame, so a root that did not await a step would start
// the next one before this one ends.
template <typename Base>
class Recording : public Base {
 public:
  Recording(std::string name, bool fails) : name_(std::move(name)), fails_(fails) {}
  async::Task<void> OnInitialize() override { return Step("init " + name_); }
  async::Task<void> OnDispose() override { return Step("dispose " + name_); }

 private:
  // Takes the text by value because the coroutine outlives the call: the caller's temporary is
  // gone by the time the frame wait ends, and a reference to it would dangle.
  async::Task<void> Step(std::string step) {
    g_steps.push_back(step + " begins");
    co_await async::NextFrame();
    // Thrown after the wait, so a failing manager leaves a "begins" line without an "ends" line,
    // and the exception travels through the task, not out of the call itself.
    if (fails_) throw core::InvalidOperationException(name_ + " broke");
    g_steps.push_back(step + " ends");
  }
  std::string name_;
  bool fails_;
};

class ManagersTest : public test::ShellRootFixture {
 protected:
  void SetUp() override { g_steps.clear(); }

  // Recording derives from the class it stands in for, so the root can still bind it to that
  // manager's field.
  template <typename Base>
  static void Add(GameObject& object, const char* name, const std::string& failing) {
    object.AddComponent<Recording<Base>>(name, failing == name);
  }

  // A root whose twelve managers record their steps; `failing` names the one that throws.
  Managers& RecordingRoot(const std::string& failing = "") {
    GameObject& object = scene_->CreateGameObject("Managers");
    object.SetActive(false);  // the root binds its fields when it wakes, as from its template
    auto& root = object.AddComponent<Managers>();
    // Added in reverse, so only the root's own order can give the order seen.
    Add<NullEventLogManager>(object, "eventLog", failing);
    Add<NullUserManager>(object, "user", failing);
    Add<NullAdPlayManager>(object, "ad", failing);
    Add<NullShopManager>(object, "shop", failing);
    Add<NullDataManager>(object, "data", failing);
    Add<NullSoundManager>(object, "sound", failing);
    Add<NullJoinGameManager>(object, "join", failing);
    Add<NullLoginManager>(object, "login", failing);
    Add<NullNimbrelManager>(object, "nimbrel", failing);
    Add<ToastManager>(object, "toast", failing);
    Add<PopupManager>(object, "popup", failing);
    Add<ScatterManager>(object, "scatter", failing);
    object.SetActive(true);
    return root;
  }

  // Gives the log of a strict sequence without overlap. For "init" with scatter and popup it is
  // "init scatter begins", "init scatter ends", "init popup begins", "init popup ends".
  static std::vector<std::string> Expected(const std::string& step, const std::vector<std::string>& names) {
    std::vector<std::string> steps;
    for (const auto& name : names) {
      steps.push_back(step + " " + name + " begins");
      steps.push_back(step + " " + name + " ends");
    }
    return steps;
  }

  const std::vector<std::string> kOrder{"scatter", "popup", "toast", "nimbrel", "login", "join",
                                        "sound",   "data",  "shop",  "ad",      "user",  "eventLog"};
};

TEST_F(ManagersTest, StartsAndStopsTheTwelveManagersOneAfterAnotherInTheSameOrder) {
  Managers& root = RecordingRoot();
  auto init = root.OnInitManager();
  // Twelve managers wait one frame each, so in sequence they need twelve frames; thirteen leaves a
  // margin.
  RunFrames(13);
  ASSERT_TRUE(init.IsCompletedSuccessfully());
  EXPECT_EQ(g_steps, Expected("init", kOrder));

  g_steps.clear();
  auto dispose = root.OnDisposeManager();
  RunFrames(13);
  ASSERT_TRUE(dispose.IsCompletedSuccessfully());
  EXPECT_EQ(g_steps, Expected("dispose", kOrder));
}

TEST_F(ManagersTest, AFailingManagerEndsTheSequenceAndReachesTheAwaiter) {
  Managers& root = RecordingRoot("login");
  auto init = root.OnInitManager();
  RunFrames(13);
  ASSERT_TRUE(init.IsFaulted());
  EXPECT_THROW(init.Result(), core::InvalidOperationException);
  // login is fifth in kOrder. The four before it finish, login logs its beginning and throws, and
  // the seven after it leave no line at all.
  auto expected = Expected("init", {"scatter", "popup", "toast", "nimbrel"});
  expected.push_back("init login begins");
  EXPECT_EQ(g_steps, expected);
}

TEST_F(ManagersTest, ARebuiltRootIsTheOnlyOneAndHoldsEveryManagerOfItsObject) {
  Managers& old_root = BuildRoot();
  auto dispose = old_root.OnDisposeManager();
  // Complete without a single frame being run, so the old root can be destroyed on the next line.
  ASSERT_TRUE(dispose.IsCompletedSuccessfully());
  // Removed at once, not at the end of a frame, because the search below must find the new root
  // alone.
  SceneManager::DestroyImmediate(old_root.gameObject());

  Managers& root = BuildRoot();
  EXPECT_EQ(engine::FindObjectsOfType<Managers>(true), std::vector<Managers*>{&root});
  EXPECT_EQ(Managers::I(), &root);
  // Base pointers let one loop check all twelve fields. Comparing each manager's object with the
  // root's tells a fresh binding from a pointer left over from the destroyed root.
  const std::vector<BaseManager*> fields{root.scatter, root.popup, root.toast, root.nimbrel, root.login, root.join,
                                         root.sound,   root.data,  root.shop,  root.ad,      root.user,  root.eventLog};
  for (BaseManager* field : fields) {
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(&field->gameObject(), &root.gameObject());
  }
  // The template's references inside the tree are bound too.
  EXPECT_TRUE(root.scatter->scatterObject);
  EXPECT_TRUE(root.popup->PopupBack);
  EXPECT_TRUE(root.popup->PopupPanel);
  EXPECT_TRUE(root.toast->toast);
  EXPECT_TRUE(root.toast->masteryToast);
  EXPECT_EQ(root.acc(), nullptr);
}

TEST_F(ManagersTest, TheScatterIconTemplateCopiesWithItsOwnIcon) {
  Managers& root = BuildRoot();
  const GameObject& original = root.scatter->scatterObject->gameObject();
  GameObject& copy = engine::Instantiate(original, &root.gameObject());
  auto* icon = copy.GetComponent<ScatterObject>();
  ASSERT_NE(icon, nullptr);
  // The copy's reference has to be remapped to its own Image. If it still named the original's, a
  // sprite set through the copy would land on the template.
  EXPECT_EQ(icon->icon.Get(), copy.GetComponent<engine::Image>());
}

TEST_F(ManagersTest, ARootMissingAManagerSaysWhichBeforeStartingAny) {
  GameObject& object = scene_->CreateGameObject("Managers");
  // The one manager present is a Recording, so starting it before noticing the missing ones would
  // leave a line in g_steps.
  object.AddComponent<Recording<ScatterManager>>("scatter", false);
  Managers& root = object.AddComponent<Managers>();
  auto init = root.OnInitManager();
  // No frame has run yet: the check fails during the call itself, and the failure is still
  // delivered through the task.
  ASSERT_TRUE(init.IsFaulted());
  EXPECT_THROW(init.Result(), core::InvalidOperationException);
  EXPECT_TRUE(g_steps.empty());
}

TEST_F(ManagersTest, ASecondToastRestartsTheWidgetWithTheNewText) {
  Managers& root = BuildRoot();
  BaseToast& widget = *root.toast->toast.Get();
  EXPECT_FALSE(widget.gameObject().activeSelf());  // hidden when the root is made
  // Takes the place of the template's animation, so the widget stays up until Finish runs the held
  // end action.
  auto& tween = widget.gameObject().AddComponent<test::HeldTween>();
  widget.tween = engine::ObjectRef<TweenScaler>(&tween);

  root.toast->ShowToast("first");
  // Arrives while the first toast is up. The manager restarts the widget, hence two plays, whereas
  // Show called directly on a visible widget, as below, changes nothing.
  root.toast->ShowToast("second");
  EXPECT_TRUE(widget.gameObject().activeSelf());
  EXPECT_EQ(widget.text->text, "second");
  EXPECT_EQ(tween.plays, 2);

  widget.Show("ignored while shown");
  EXPECT_EQ(widget.text->text, "second");
  // Runs the end action handed over by the latest Play, and that action is what hides the widget.
  tween.Finish();
  EXPECT_FALSE(widget.gameObject().activeSelf());
}

TEST_F(ManagersTest, ARestartedToastGetsAWholeShowingFromTheTemplatesAnimation) {
  Managers& root = BuildRoot();
  BaseToast& widget = *root.toast->toast.Get();
  const double showing = widget.tween->duration;
  root.toast->ShowToast("first");
  // Half the duration at 60 frames a second. With a duration of 2 s, the second toast starts at
  // frame 60. Frame 130 is past the first one's end at 120, where a leftover end action would have
  // hidden the widget, and frame 190 is past the second one's end at 180.
  RunFrames(static_cast<int>(showing * 60 / 2));
  root.toast->ShowToast("second");
  // Past the end the first showing would have had, the second is still up.
  RunFrames(static_cast<int>(showing * 60 / 2) + 10);
  EXPECT_TRUE(widget.gameObject().activeSelf());
  EXPECT_EQ(widget.text->text, "second");
  RunFrames(static_cast<int>(showing * 60 / 2));
  EXPECT_FALSE(widget.gameObject().activeSelf());
  // And the widget shows again afterwards.
  root.toast->ShowToast("third");
  EXPECT_TRUE(widget.gameObject().activeSelf());
}

TEST_F(ManagersTest, TheMasteryToastShowsTheValueAndTheGain) {
  Managers& root = BuildRoot();
  BaseToast& widget = *root.toast->masteryToast.Get();
  auto& tween = widget.gameObject().AddComponent<test::HeldTween>();
  widget.tween = engine::ObjectRef<TweenScaler>(&tween);
  root.toast->ShowMasteryToast(120, 5);
  EXPECT_TRUE(widget.gameObject().activeSelf());
  // The value goes to text and the gain to masteryText, which also gets the plus sign and a space:
  // 120 and 5 become "120" and "+ 5".
  EXPECT_EQ(widget.text->text, "120");
  EXPECT_EQ(widget.masteryText->text, "+ 5");
}

}  // namespace
}  // namespace bc::shell
