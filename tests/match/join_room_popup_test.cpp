/*
 * Drives the join-room popup through its own field and buttons against an in-process relay server,
 * then checks the toast, the open popups, the relay room and the requests the fakes recorded. A
 * test picks the mode through SelectModeId, opens the popup, types, presses a button and steps
 * frames, because a press starts work that later frames finish. The rows of a table share one
 * fixture, so what an earlier row recorded, showed or joined has to be cleared, hidden or left
 * before the next row's checks mean anything.
 */
#include <gtest/gtest.h>

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "match/relay_statics.h"
#include "match/room_keys.h"
#include "match/ui/join_room_popup.h"
#include "match/ui/waiting_matching_popup.h"
#include "shell/UI/Popup/loading_popup.h"
#include "tests/match/room_screens_fixture.h"

namespace bc::match::test {
namespace {

class JoinRoomPopupTest : public RoomScreensFixture {
 protected:
  JoinRoomPopupTest() {
    EXPECT_EQ(RegisterAndConnect("player-a"), relay::DisconnectCause::None);
    // The code is static state, so one left by an earlier test would upset the check that a guest
    // hosts none.
    RelayStatics::CurrentRoomCode.clear();
  }

  // The popup as the lobby opens it, with `typed` entered into the code field.
  JoinRoomPopup& OpenAndType(const std::string& typed) {
    auto* popup = root_->popup->ShowPopup<JoinRoomPopup>();
    EXPECT_NE(popup, nullptr);
    popup->tmpRoomNumber->Type(typed);
    return *popup;
  }

  bool PopupOpen() const { return root_->popup->GetOpenPopup<JoinRoomPopup>() != nullptr; }
  bool LoadingOpen() const { return root_->popup->GetOpenPopup<shell::LoadingPopup>() != nullptr; }
  // Presses `button` and steps until the popup has closed itself.
  bool PressUntilClosed(const engine::ObjectRef<engine::Button>& button) {
    // Clicks once and then only steps frames; the result is false if the popup is still open at
    // RunUntil's frame limit.
    button->Click();
    return RunUntil([this] { return !PopupOpen(); });
  }
};

TEST_F(JoinRoomPopupTest, TheCodeFieldKeepsOnlyAsciiDigitsAndStartsEmptyOnEveryVisit) {
  struct Case {
    const char* typed;
    const char* kept;
  };
  // The third row starts with the UTF-8 bytes of an Arabic-Indic three, a digit but not an ASCII
  // one, so only "45" stays. The literal is split because a hex escape would otherwise swallow the
  // "4" that follows.
  for (const Case c : {Case{"12a3!4", "1234"}, Case{"04a27x", "0427"}, Case{"\xd9\xa3" "4 5", "45"}, Case{"abc", ""}}) {
    JoinRoomPopup& popup = OpenAndType(c.typed);
    EXPECT_EQ(popup.tmpRoomNumber->text(), c.kept) << c.typed;
    EXPECT_EQ(popup.tmpRoomNumber->keyboardType, engine::InputField::KeyboardType::NumberPad);
    popup.Hide();
    root_->popup->ShowPopup<JoinRoomPopup>();
    // Read through the reference from the first visit, so this relies on the popup object
    // surviving Hide.
    EXPECT_EQ(popup.tmpRoomNumber->text(), "");
    popup.Hide();
  }
}

TEST_F(JoinRoomPopupTest, ShowsTheSelectedModesNameOrTheFirstModesWhenTheSelectionHasNoRow) {
  struct Case {
    int selected;
    const char* shownKey;
  };
  // Id 7 has no row and falls back to the first mode, the same name as id 1.
  for (const Case c : {Case{2, "mode_normal"}, Case{1, "mode_easy"}, Case{7, "mode_easy"}}) {
    data_->local.SelectModeId = c.selected;
    JoinRoomPopup& popup = OpenAndType("");
    EXPECT_EQ(popup.modeName->text, Text(c.shownKey)) << c.selected;
    popup.Hide();
  }
}

TEST_F(JoinRoomPopupTest, AJoinEndedBeforeLoadingKeepsThePopupAndFreesTheButton) {
  struct Case {
    const char* name;
    const char* typed;
    bool staminaCheckThrows;
    const char* toast;
  };
  for (const Case c : {Case{"three digits", "123", false, "GamestartFriendExplain"},
                       Case{"stamina check throws", "0427", true, ""}}) {
    SCOPED_TRACE(c.name);
    // The second row expects no toast, so the text shown by the first must go.
    root_->toast->toast->text->text.clear();
    user_->staminaServerChecks.clear();
    // The loop never resets this exception, so the throwing row stands last.
    if (c.staminaCheckThrows) user_->staminaThrows = std::make_exception_ptr(std::runtime_error("stamina"));
    JoinRoomPopup& popup = OpenAndType(c.typed);
    popup.joinRoomBtn->Click();
    // Nothing is expected to close here, so there is no condition to wait for; a few frames give a
    // wrong outcome time to show.
    RunFrames(3);
    EXPECT_EQ(Toast(), c.toast);
    EXPECT_TRUE(PopupOpen());
    EXPECT_EQ(CurrentRoomName(), "");
    // The attempt is over, so the next press is a new one.
    popup.tmpRoomNumber->Type("123");
    popup.joinRoomBtn->Click();
    RunFrames(3);
    // Two checks for two presses: a button still held by the first attempt would leave one. It
    // also shows that the stamina is checked even for a three-digit code.
    EXPECT_EQ(user_->staminaServerChecks.size(), 2u);
    popup.Hide();
  }
}

TEST_F(JoinRoomPopupTest, AGuestFindsTheHostsCodeRoomOnlyInTheSameMode) {
  struct Case {
    int guestMode;
    const char* typed;
    const char* room;  // empty: not found
  };
  Partner& host = AddPartner("host");
  PartnerOpensCodeRoom(host, data::EGameMode::NORMAL, "0427");
  // The room name is the mode's number followed by the code. Mode 1 with "04a27x" looks for 10427,
  // which nobody opened; mode 2 gives 20427, and "042719" finds the same room because just its
  // first four digits count.
  for (const Case c : {Case{1, "04a27x", ""}, Case{2, "04a27x", "20427"}, Case{2, "042719", "20427"}}) {
    SCOPED_TRACE(testing::Message() << "mode " << c.guestMode << ", typed " << c.typed);
    // A failed join and a leave disconnect the client.
    if (!RelayStatics::Client->IsConnected()) {
      ASSERT_EQ(RegisterAndConnect("player-a"), relay::DisconnectCause::None);
    }
    data_->local.SelectModeId = c.guestMode;
    user_->staminaServerChecks.clear();
    JoinRoomPopup& popup = OpenAndType(c.typed);
    popup.joinRoomBtn->Click();  // a double tap makes one attempt
    ASSERT_TRUE(PressUntilClosed(popup.joinRoomBtn));
    RunFrames(1);

    // A single entry after two clicks shows that the second was ignored.
    EXPECT_EQ(user_->staminaServerChecks, std::vector<bool>{true}) << "the join confirms the stamina with the backend";
    EXPECT_EQ(CurrentRoomName(), c.room);
    EXPECT_FALSE(LoadingOpen());
    EXPECT_EQ(RelayStatics::CurrentRoomCode, "") << "a guest hosts no code";
    auto* waiting = root_->popup->GetOpenPopup<WaitingMatchingPopup>();
    if (*c.room == '\0') {
      EXPECT_EQ(waiting, nullptr);
      EXPECT_EQ(Toast(), "GameStartFriendNone");
    } else {
      ASSERT_NE(waiting, nullptr);
      EXPECT_FALSE(waiting->IsHost());
      EXPECT_EQ(RelayStatics::Client->CurrentRoom()->PlayerCount(), 2);
      // Leaving lets the next row start outside any room and join 20427 afresh.
      auto leave = waiting->LeaveRoom();
      ASSERT_TRUE(RunUntilDone(leave));
    }
  }
}

TEST_F(JoinRoomPopupTest, AHostsCodeRoomIsFoundByAGuestOfTheSameModeOnly) {
  data_->local.SelectModeId = 2;
  // The scripted reservation succeeds with a backend room id and a code; both are looked for
  // below, the id in the room's properties and the code in the name, the statics and the waiting
  // screen.
  rpc_->Script(0, "backend-7", "0427");
  JoinRoomPopup& popup = OpenAndType("");
  ASSERT_TRUE(PressUntilClosed(popup.makeRoomBtn));

  EXPECT_EQ(user_->staminaServerChecks, std::vector<bool>{false}) << "the make checks only the cached stamina";
  ASSERT_EQ(rpc_->requests.size(), 1u);
  EXPECT_EQ(rpc_->requests[0].gameMode, data::EGameMode::NORMAL);
  EXPECT_TRUE(rpc_->requests[0].isPrivate);
  EXPECT_EQ(rpc_->withLoading, std::vector<std::size_t>{0});
  ASSERT_EQ(CurrentRoomName(), "20427");
  const auto& properties = RelayStatics::Client->CurrentRoom()->CustomProperties();
  EXPECT_EQ(properties.Get<std::string>(PropertyId::RoomId), "backend-7");
  EXPECT_EQ(properties.Get<std::int32_t>(MatchingSqlKey::IsPrivate), 1);
  EXPECT_EQ(RelayStatics::CurrentRoomCode, "0427");
  EXPECT_FALSE(LoadingOpen());
  auto* waiting = root_->popup->GetOpenPopup<WaitingMatchingPopup>();
  ASSERT_NE(waiting, nullptr);
  EXPECT_TRUE(waiting->IsHost());
  EXPECT_EQ(waiting->textCode->text, "0427");

  // Raw partners joining by name, as the game names code rooms.
  Partner& wrongMode = AddPartner("easy-guest");
  Partner& guest = AddPartner("normal-guest");
  relay::EnterRoomArgs args;
  args.RoomName = "10427";
  ASSERT_TRUE(wrongMode.client->OpJoinRoom(args));
  args.RoomName = "20427";
  ASSERT_TRUE(guest.client->OpJoinRoom(args));
  // Waits for both outcomes, since the two answers may arrive in either order.
  ASSERT_TRUE(RunUntil([&] { return guest.heard.joinedRoom > 0 && !wrongMode.heard.failures.empty(); }));
  EXPECT_EQ(wrongMode.heard.joinedRoom, 0);
}

TEST_F(JoinRoomPopupTest, AFailedOpenLeavesAnyRoomDeletesTheCodeJustMadeAndAsksToTryAgain) {
  struct Case {
    const char* name;
    const char* code;
    bool deletionThrows;
    const char* toast;  // the last one shown
  };
  Partner& squatter = AddPartner("squatter");
  // The squatter's room is closed, so 20427 can be neither created nor joined by the popup.
  PartnerOpensCodeRoom(squatter, data::EGameMode::NORMAL, "0427", /*open=*/false);
  data_->local.SelectModeId = 2;
  // A short code opens the relay room, then the waiting screen refuses it. A
  // throwing deletion leaves the refusal's toast: the retry prompt is not reached.
  for (const Case c : {Case{"room taken", "0427", false, "TryAgain text"},
                       Case{"code too short", "042", false, "TryAgain text"},
                       Case{"deletion throws", "0427", true, "GameStartFriendNone"}}) {
    SCOPED_TRACE(c.name);
    if (!RelayStatics::Client->IsConnected()) {
      ASSERT_EQ(RegisterAndConnect("player-a"), relay::DisconnectCause::None);
    }
    // Two rows expect the same toast, so a stale one could pass for the second.
    root_->toast->toast->text->text.clear();
    codes_->deletes.clear();
    if (c.deletionThrows) codes_->deleteThrows = std::make_exception_ptr(std::runtime_error("delete"));
    RelayStatics::CurrentRoomCode = "9999";  // an earlier room's code, not to be touched
    rpc_->Script(0, "backend-7", c.code);
    JoinRoomPopup& popup = OpenAndType("");
    ASSERT_TRUE(PressUntilClosed(popup.makeRoomBtn));
    RunFrames(1);

    // The fake records the call even when the deletion throws, and the code is the one just
    // reserved, not the "9999" in the statics.
    ASSERT_EQ(codes_->deletes.size(), 1u);
    EXPECT_EQ(codes_->deletes[0].code, c.code);
    EXPECT_EQ(Toast(), c.toast);
    // For "042" the relay room 2042 was really entered, so an empty name here means it was left
    // again.
    EXPECT_EQ(CurrentRoomName(), "");
    EXPECT_EQ(root_->popup->GetOpenPopup<WaitingMatchingPopup>(), nullptr);
    EXPECT_FALSE(LoadingOpen());
  }
}

TEST_F(JoinRoomPopupTest, RefusedStaminaBlocksJoinAndMake) {
  struct Case {
    bool join;
    bool serverCheck;
  };
  // Join asks the backend about the stamina, make uses the cached value; a refusal from either has
  // to stop the attempt.
  for (const Case c : {Case{true, true}, Case{false, false}}) {
    SCOPED_TRACE(c.join ? "join" : "make");
    user_->staminaServerChecks.clear();
    user_->staminaAnswers = {false};
    JoinRoomPopup& popup = OpenAndType("0427");
    (c.join ? popup.joinRoomBtn : popup.makeRoomBtn)->Click();
    RunFrames(3);
    EXPECT_EQ(user_->staminaServerChecks, std::vector<bool>{c.serverCheck});
    EXPECT_TRUE(PopupOpen());
    EXPECT_FALSE(LoadingOpen());
    EXPECT_EQ(CurrentRoomName(), "");
    // Make stops before reserving a code, so a refusal leaves nothing to delete on the backend.
    EXPECT_TRUE(rpc_->requests.empty());
    popup.Hide();
  }
}

}  // namespace
}  // namespace bc::match::test
