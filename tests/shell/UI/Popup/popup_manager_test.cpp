/*
 * Tests the popup manager on a root built and started by the fixture. A popup is made on first
 * request, kept in popupDic and reused; while shown it is also in openPopupList, with the newest
 * last. The dim is a single button object shared by the popups: a tap closes the newest one, and
 * the dim is hidden when the list runs empty. Sibling order decides what is drawn on top, so
 * several tests compare indices instead of looking at the list alone.
 */
#include "shell/Manager/popup_manager.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "platform/engine/scene/game_object.h"
#include "shell/Manager/null_managers.h"
#include "shell/UI/Popup/loading_popup.h"
#include "shell/UI/Popup/sibling_order.h"
#include "shell/UI/Popup/system_popup.h"
#include "shell/UI/Popup/tutorial_popup.h"
#include "tests/shell/Manager/shell_root_fixture.h"

namespace bc::shell {
namespace {

using engine::GameObject;

// A popup type whose template does not exist.
class MissingPopup : public BasePopup {
 public:
  static constexpr std::string_view kPopupName = "NoSuchPopup";
};

class PopupManagerTest : public test::ShellRootFixture {
 protected:
  PopupManagerTest() : root_(BuildRoot()), popups_(*root_.popup) {
    StartManagers(root_);
  }

  GameObject& Dim() { return popups_.PopupBack->gameObject(); }
  // A tap on the dim; false when its button did not take it.
  bool TapDim() { return popups_.PopupBack->button->Click(); }
  // Copies the list in opening order, so the last entry is the popup that a tap on the dim closes.
  std::vector<BasePopup*> Open() const {
    std::vector<BasePopup*> open;
    for (const auto& popup : popups_.openPopupList) open.push_back(popup.Get());
    return open;
  }

  // Must stay declared before popups_, which is initialised from root_.popup.
  Managers& root_;
  PopupManager& popups_;
};

TEST_F(PopupManagerTest, APopupIsMadeOnceInactiveUnderThePanelNamedAfterItsType) {
  SystemPopup* first = popups_.GetPopup<SystemPopup>();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject().name(), "SystemPopup");
  EXPECT_EQ(first->gameObject().parent(), popups_.PopupPanel.Get());
  EXPECT_FALSE(first->gameObject().activeSelf());
  // The second request finds the kept popup, so the pointer is the same and no second child
  // appears under the panel.
  EXPECT_EQ(popups_.GetPopup<SystemPopup>(), first);
  EXPECT_EQ(popups_.PopupPanel->children().size(), 2u);  // the dim and the one popup
}

TEST_F(PopupManagerTest, TheDimClosesOnlyTheTopPopupAndStaysUntilTheLastCloses) {
  EXPECT_FALSE(Dim().activeSelf());  // hidden once the manager has started
  popups_.ShowPopup<LoadingPopup>();
  auto* top = popups_.ShowPopup<TutorialPopup>();
  auto* below = popups_.GetPopup<LoadingPopup>();
  EXPECT_EQ(Open(), (std::vector<BasePopup*>{below, top}));
  EXPECT_TRUE(Dim().activeSelf());

  ASSERT_TRUE(TapDim());
  EXPECT_FALSE(top->gameObject().activeSelf());
  EXPECT_TRUE(below->gameObject().activeSelf());
  EXPECT_TRUE(Dim().activeSelf());

  ASSERT_TRUE(TapDim());
  EXPECT_TRUE(Open().empty());
  EXPECT_FALSE(Dim().activeSelf());
  EXPECT_EQ(popups_.GetOpenPopup<LoadingPopup>(), nullptr);  // made, but closed
}

TEST_F(PopupManagerTest, TheDimIgnoresTapsUntilThePopupHasOpened) {
  auto* popup = popups_.GetPopup<TutorialPopup>();
  // This tween stays unfinished until Finish is called, which gives the test a moment in which the
  // popup is shown but not yet open.
  auto& opening = popup->gameObject().AddComponent<test::HeldTween>();
  // Has to be assigned before ShowPopup, since showing is what starts the wait for it.
  popup->onEnableTween = engine::ObjectRef<TweenScaler>(&opening);

  popups_.ShowPopup<TutorialPopup>();
  EXPECT_FALSE(TapDim());
  EXPECT_EQ(popups_.GetOpenPopup<TutorialPopup>(), popup);

  opening.Finish();
  EXPECT_TRUE(TapDim());
  EXPECT_EQ(popups_.GetOpenPopup<TutorialPopup>(), nullptr);
}

TEST_F(PopupManagerTest, ShowingAnOpenPopupAgainChangesNothing) {
  auto* first = popups_.ShowPopup<LoadingPopup>();
  auto* second = popups_.ShowPopup<TutorialPopup>();
  const std::size_t first_index = GetSiblingIndex(first->gameObject());
  const std::size_t second_index = GetSiblingIndex(second->gameObject());
  EXPECT_LT(first_index, second_index);

  // The first popup is already open, so it is neither listed twice nor moved to the front; only a
  // popup that was closed in between goes on top, as the next test shows.
  popups_.ShowPopup<LoadingPopup>();
  EXPECT_EQ(Open(), (std::vector<BasePopup*>{first, second}));
  EXPECT_EQ(GetSiblingIndex(first->gameObject()), first_index);
  EXPECT_EQ(GetSiblingIndex(second->gameObject()), second_index);
}

TEST_F(PopupManagerTest, AReopenedPopupIsDrawnAboveTheOthers) {
  auto* first = popups_.ShowPopup<LoadingPopup>();
  auto* second = popups_.ShowPopup<TutorialPopup>();
  first->Hide();
  popups_.ShowPopup<LoadingPopup>();
  EXPECT_GT(GetSiblingIndex(first->gameObject()), GetSiblingIndex(second->gameObject()));

  popups_.SetPopupBackSiblingIndex();
  // The order is now second popup, dim, first popup: the dim sits directly under the top popup and
  // covers the other one.
  EXPECT_EQ(GetSiblingIndex(Dim()) + 1, GetSiblingIndex(first->gameObject()));
  EXPECT_GT(GetSiblingIndex(Dim()), GetSiblingIndex(second->gameObject()));
}

TEST_F(PopupManagerTest, AMissingTemplateIsLoggedAndLeavesTheDimAsItWas) {
  EXPECT_EQ(popups_.ShowPopup<MissingPopup>(), nullptr);
  EXPECT_TRUE(Logged("Wrong prefab path: Prefab/UI/PopUp/NoSuchPopup"));
  EXPECT_FALSE(Dim().activeSelf());
  // A failed show must not leave the dim's button switched off, or later popups could not be
  // closed by a tap.
  EXPECT_TRUE(popups_.PopupBack->button->interactable);
  // Hiding also tries to make the popup first, so the missing template gives null here too.
  EXPECT_EQ(popups_.HidePopup<MissingPopup>(), nullptr);
}

TEST_F(PopupManagerTest, HidingANeverShownPopupMakesItAndEveryPopupHideDestroysAll) {
  // Hiding goes through the same creation step as GetPopup, so a popup never shown still ends up
  // in popupDic, inactive, and is destroyed with the rest below.
  auto* tutorial = popups_.HidePopup<TutorialPopup>();
  ASSERT_NE(tutorial, nullptr);
  EXPECT_FALSE(tutorial->gameObject().activeSelf());
  int hide_ends = 0;
  auto* loading = popups_.ShowPopup<LoadingPopup>();
  loading->OnHideEndEvent.Add([&hide_ends] { ++hide_ends; });
  loading->Hide();
  // The popup is already closed, so this second call must not notify the listeners again.
  loading->Hide();
  EXPECT_EQ(hide_ends, 1);  // the hide-end event is raised once

  // Reopened so that EveryPopupHide meets both an open popup and a closed one.
  popups_.ShowPopup<LoadingPopup>();
  popups_.EveryPopupHide();
  EXPECT_TRUE(tutorial->IsDestroyed());
  EXPECT_TRUE(Open().empty());
  EXPECT_TRUE(popups_.popupDic.empty());
  EXPECT_FALSE(Dim().activeSelf());
  EXPECT_NE(popups_.GetPopup<LoadingPopup>(), nullptr);  // made again on demand
}

// Inherits the do-nothing data manager and counts only the notice refreshes.
class CountingData : public NullDataManager {
 public:
  void RefreshNoticeAll() override { ++refreshes; }
  int refreshes = 0;
};

TEST_F(PopupManagerTest, ShowingOrRefreshingAPopupRefreshesTheNoticesWhenThereIsADataManager) {
  auto& counting = root_.gameObject().AddComponent<CountingData>();
  root_.data = &counting;
  auto* popup = popups_.ShowPopup<LoadingPopup>();
  popup->RefreshUI();
  // One refresh comes from showing the popup and one from RefreshUI.
  EXPECT_EQ(counting.refreshes, 2);

  // The counting component still exists on the root, so an unchanged count shows that the refresh
  // was skipped for lack of a manager.
  root_.data = nullptr;
  popup->RefreshUI();
  EXPECT_EQ(counting.refreshes, 2);
}

}  // namespace
}  // namespace bc::shell
