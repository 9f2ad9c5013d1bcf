/*
 * Tests the system popup as a question that callers wait on: ShowSystemPopup returns a task that
 * gives true for the confirm button and false for the other ways of closing tried here. The tests
 * press or close, run some frames so that the waiting code can continue, and only then read the
 * task. Further tests cover which arguments are looked up as text keys, the number of buttons, and
 * two callers waiting at once.
 */
#include "shell/UI/Popup/system_popup.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "shell/UI/Popup/tutorial_popup.h"
#include "tests/shell/UI/Popup/popup_texts_fixture.h"

namespace bc::shell {
namespace {

class SystemPopupTest : public test::PopupTextsFixture {
 protected:
  // An empty cancel text asks for a message with the confirm button alone; any other text used
  // here brings up the cancel button as well.
  async::Task<bool> Ask(std::string cancel = "") {
    return popups_.ShowSystemPopup("System", "The connection was lost.", "Message_Ok", std::move(cancel));
  }
  // Looked up afresh at each use, because EveryPopupHide destroys the popup and a kept reference
  // would dangle.
  SystemPopup& Popup() { return *popups_.GetPopup<SystemPopup>(); }
  bool DimShown() { return popups_.PopupBack->gameObject().activeSelf(); }
};

TEST_F(SystemPopupTest, EveryWayOfClosingAnswers) {
  struct Case {
    const char* how;
    std::function<void(PopupManager&, SystemPopup&)> close;
    bool answer;
  };
  // The last two cases press no button at all; a caller must still get an answer then, or it would
  // wait forever.
  const std::vector<Case> cases{
      {"confirm", [](PopupManager&, SystemPopup& p) { p.confirmButton->Click(); }, true},
      {"cancel", [](PopupManager&, SystemPopup& p) { p.cancelButton->Click(); }, false},
      {"tap on the dim", [](PopupManager& m, SystemPopup&) { m.PopupBack->button->Click(); }, false},
      {"its close button", [](PopupManager&, SystemPopup& p) { p.hideButton->Click(); }, false},
      {"hidden without a press", [](PopupManager& m, SystemPopup&) { m.HidePopup<SystemPopup>(); }, false},
      {"popups destroyed", [](PopupManager& m, SystemPopup&) { m.EveryPopupHide(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    auto answer = Ask("No");
    RunFrames(2);
    // Frames alone must not answer the question; it stays open until the popup is closed.
    ASSERT_FALSE(answer.IsCompleted());
    c.close(popups_, Popup());
    RunFrames(2);
    ASSERT_TRUE(answer.IsCompletedSuccessfully());
    EXPECT_EQ(answer.Result(), c.answer);
    EXPECT_FALSE(DimShown());
    EXPECT_TRUE(popups_.openPopupList.empty());
  }
}

TEST_F(SystemPopupTest, OnlyTheSystemTitleAndTheOkLabelAreKeys) {
  // The same two keys are passed twice each. "System" becomes "Notice" as title but stays as
  // cancel text, and "Message_Ok" becomes "OK" on the confirm button but stays as message.
  auto answer = popups_.ShowSystemPopup("System", "Message_Ok", "Message_Ok", "System");
  EXPECT_EQ(Popup().titleText->text, "Notice");
  EXPECT_EQ(Popup().messageText->text, "Message_Ok");
  EXPECT_EQ(Popup().confirmText->text, "OK");
  EXPECT_EQ(Popup().cancelText->text, "System");
  EXPECT_EQ(Popup().titleText->font, engine::FontAsset::Named("en-font"));

  auto again = popups_.ShowSystemPopup("Notice", "m", "Close", "");
  EXPECT_EQ(Popup().titleText->text, "Notice");
  EXPECT_EQ(Popup().confirmText->text, "Close");
}

TEST_F(SystemPopupTest, AOneButtonMessageThenATwoButtonQuestion) {
  auto notice = Ask();
  EXPECT_TRUE(Popup().confirmButton->gameObject().activeSelf());
  EXPECT_FALSE(Popup().cancelButton->gameObject().activeSelf());
  // The notice has to be answered before the next question, since a call made while one is waiting
  // would share its popup and its answer.
  Popup().confirmButton->Click();
  RunFrames(2);
  ASSERT_TRUE(notice.IsCompleted());

  auto question = Ask("No");
  EXPECT_TRUE(Popup().confirmButton->gameObject().activeSelf());
  // The cancel button was hidden for the notice, so each show has to set its state again.
  EXPECT_TRUE(Popup().cancelButton->gameObject().activeSelf());
  EXPECT_EQ(Popup().cancelText->text, "No");
}

TEST_F(SystemPopupTest, TwoWaitingCallersShareTheLastMessageAndOneAnswer) {
  auto* tutorial = popups_.ShowPopup<TutorialPopup>();
  auto first = Ask();
  EXPECT_FALSE(tutorial->gameObject().activeSelf());  // the tutorial makes way for the message
  // The popup is already open: the new text replaces the old one, while the first caller goes on
  // waiting.
  auto second = popups_.ShowSystemPopup("System", "Update now?", "Message_Ok", "No");
  EXPECT_EQ(Popup().messageText->text, "Update now?");
  Popup().confirmButton->Click();
  RunFrames(2);
  ASSERT_TRUE(first.IsCompletedSuccessfully());
  ASSERT_TRUE(second.IsCompletedSuccessfully());
  // The single press answers both callers, even though the first one's message was no longer on
  // screen.
  EXPECT_TRUE(first.Result());
  EXPECT_TRUE(second.Result());
}

}  // namespace
}  // namespace bc::shell
