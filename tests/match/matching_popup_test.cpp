#include "match/ui/matching_popup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/frame_stepper.h"
#include "tests/match/join_game_fixture.h"

namespace bc::match::test {
namespace {

class MatchingPopupTest : public JoinGameFixture {
 protected:
  // Frames of 0.1 s of real time.
  void RunRealSeconds(double seconds) {
    engine::FrameStepper(*engine_, 0.1, clock_.get()).RunFrames(static_cast<int>(seconds * 10 + 0.5));
  }
  engine::TextLabel& TimeText() const { return *Popup().timeText.Get(); }
};

// The seconds count real time from the show, whatever the game's time
// scale, and the label stays hidden through the first second.
TEST_F(MatchingPopupTest, TheSecondsLabelCountsRealTimeFromTheFirstWholeSecond) {
  engine_->Time().SetTimeScale(0.25);
  root_->popup->ShowPopup<MatchingPopup>();
  struct Step {
    double untilSeconds;
    bool shown;
    const char* text;
  };
  double at = 0;
  for (const Step& s : std::vector<Step>{{0.5, false, "0s"}, {1.0, true, "1s"}, {2.3, true, "2s"}}) {
    SCOPED_TRACE(s.untilSeconds);
    RunRealSeconds(s.untilSeconds - at);
    at = s.untilSeconds;
    EXPECT_EQ(TimeText().gameObject().activeSelf(), s.shown);
    EXPECT_EQ(TimeText().text, s.text);
  }

  // A later show counts from zero again.
  Popup().Hide();
  root_->popup->ShowPopup<MatchingPopup>();
  EXPECT_FALSE(TimeText().gameObject().activeSelf());
  EXPECT_EQ(TimeText().text, "0s");
  RunRealSeconds(0.5);
  EXPECT_EQ(TimeText().text, "0s");
}

// The message names the kind of search; the mode is the selected one's name.
TEST_F(MatchingPopupTest, ShowsTheSelectedModeAndTheSearchMessage) {
  data_->local.SelectModeId = 2;
  MatchingPopup& popup = *root_->popup->ShowPopup<MatchingPopup>();
  EXPECT_EQ(popup.modeName->text, Text("mode_normal"));
  popup.SetInfo(true);
  EXPECT_EQ(popup.message->text, Text("FindCoPlayer"));
  popup.SetInfo(false);
  EXPECT_EQ(popup.message->text, Text("JoinRoomPlayer"));
}

// The back button only cancels; the close button also hides. A cancel
// action runs once per assignment, and both buttons take taps again (and
// show) once the popup has been hidden.
TEST_F(MatchingPopupTest, CancelButtonsRunTheActionOnce) {
  MatchingPopup& popup = *root_->popup->ShowPopup<MatchingPopup>();
  int cancels = 0;
  popup.OnCancelEvent = [&cancels] { ++cancels; };
  EXPECT_TRUE(popup.btnBack->Click());
  EXPECT_EQ(cancels, 1);
  EXPECT_TRUE(IsOpen(&popup));
  EXPECT_FALSE(popup.btnBack->interactable);
  EXPECT_FALSE(popup.hideButton->interactable);
  popup.OnClickCancelMatching();
  EXPECT_EQ(cancels, 1);

  popup.Hide();
  root_->popup->ShowPopup<MatchingPopup>();
  EXPECT_TRUE(popup.btnBack->interactable);
  popup.OnCancelEvent = [&cancels] { ++cancels; };
  EXPECT_TRUE(popup.hideButton->Click());
  EXPECT_EQ(cancels, 2);
  EXPECT_FALSE(IsOpen(&popup));

  popup.SetCancelButton(false);
  EXPECT_FALSE(popup.btnBack->gameObject().activeSelf());
  EXPECT_FALSE(popup.hideButton->gameObject().activeSelf());
  root_->popup->ShowPopup<MatchingPopup>();
  popup.Hide();
  EXPECT_TRUE(popup.btnBack->gameObject().activeSelf());
  EXPECT_TRUE(popup.hideButton->gameObject().activeSelf());
  EXPECT_TRUE(popup.hideButton->interactable);
}

// The relay manager's port reaches the popup manager's popup; the "if open"
// form leaves a closed popup alone.
TEST_F(MatchingPopupTest, ThePortReachesThePopupManagersPopup) {
  MatchingPopup& popup = Popup();
  MatchingPopupPort::Get()->SetCancelButtonIfOpen(false);
  EXPECT_TRUE(popup.btnBack->gameObject().activeSelf());
  MatchingPopupPort::Get()->SetCancelButton(false);
  EXPECT_FALSE(popup.btnBack->gameObject().activeSelf());
  root_->popup->ShowPopup<MatchingPopup>();
  MatchingPopupPort::Get()->SetCancelButtonIfOpen(true);
  EXPECT_TRUE(popup.hideButton->gameObject().activeSelf());
}

}  // namespace
}  // namespace bc::match::test
