/*
 * Drives the waiting screen through a real visit to a code room, with the local client as host or
 * guest and raw partner clients on the other side. Each room test sets the room up, causes an
 * arrival, a departure, a cancel or a passage of time, and then steps frames so that the screen
 * can react. The outcome is read from outside: screen, popups, toast, room membership, event
 * handlers and the recorded room-code calls. Two tables cover a guest's arrival and the room's
 * events, while the single tests look at order and timing.
 */
#include "match/ui/waiting_matching_popup.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "match/room_keys.h"
#include "platform/core/errors.h"
#include "platform/engine/clipboard.h"
#include "tests/match/waiting_popup_fixture.h"

namespace bc::match::test {
namespace {

using State = WaitingMatchingPopup::EMatchingState;

class WaitingMatchingPopupTest : public WaitingPopupFixture {};

TEST_F(WaitingMatchingPopupTest, ShowsTheCodesLastFourCharactersAndCopiesThem) {
  popup_->SetInfo("1234");
  EXPECT_EQ(popup_->textCode->text, "1234");
  popup_->SetInfo("20427");
  EXPECT_EQ(popup_->textCode->text, "0427");
  EXPECT_EQ(popup_->State, State::MakeRoom);

  // Hiding puts the state back to JoinRoom, so the check after the refused code can tell that
  // SetInfo did not set MakeRoom first.
  popup_->Hide();
  EXPECT_EQ(popup_->State, State::JoinRoom);
  // A code of fewer than four characters is refused before anything changes: the label still holds
  // "0427" from the earlier call.
  EXPECT_THROW(popup_->SetInfo("123"), core::ArgumentException);
  EXPECT_EQ(popup_->State, State::JoinRoom);
  EXPECT_EQ(popup_->textCode->text, "0427");

  // Show is not called in this test, so the button and the screen are activated by hand before the
  // click.
  popup_->copyBtn->gameObject().SetActive(true);
  popup_->gameObject().SetActive(true);
  EXPECT_TRUE(popup_->copyBtn->Click());
  EXPECT_EQ(engine::Clipboard::GetText(), "0427");
  EXPECT_EQ(Toast(), "CopySuccess text");
}

// A guest's arrival reads the partner's room: started, public or still private.
struct ArrivalCase {
  const char* name;
  std::int32_t roomOpen;
  std::int32_t isPrivate;
  // Stands for the screen, the room and the event handlers together: a guest who is turned away
  // must lose all three.
  bool stays;
  bool countdown;
  // The exact text expected; empty means that no toast may appear.
  const char* toast;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in its messages
// instead of the struct's bytes.
void PrintTo(const ArrivalCase& c, std::ostream* os) { *os << c.name; }

class GuestArrivalTest : public WaitingPopupFixture, public ::testing::WithParamInterface<ArrivalCase> {};

TEST_P(GuestArrivalTest, FollowsTheRoomsFlags) {
  const ArrivalCase& c = GetParam();
  // The flags are in the room before the local client joins, so the screen has to act on what it
  // reads at arrival, not on a later change.
  JoinPartnersRoom(c.roomOpen, c.isPrivate);
  RunFrames(5);
  EXPECT_FALSE(popup_->IsHost());
  EXPECT_EQ(ScreenShown(), c.stays);
  EXPECT_EQ(InRoom(), c.stays);
  EXPECT_EQ(MatchingPopupOpen(), c.countdown);
  EXPECT_EQ(Toast(), c.toast);
  EXPECT_EQ(Subscribed() > 0, c.stays);
  EXPECT_FALSE(LoadingOpen());
  EXPECT_TRUE(rpcs_->deletes.empty());
}

// The last argument turns each row's name into a test name, so names must be unique and hold
// nothing but letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Rooms, GuestArrivalTest,
    ::testing::Values(ArrivalCase{"AlreadyStarted", 0, 1, false, false, "FriendAlreadyStart text"},
                      ArrivalCase{"MadePublic", 1, 0, true, true, ""},
                      ArrivalCase{"StillPrivate", 1, 1, true, false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// What the room's events do to a visit in progress.
enum class Act { PartnerEnters, NamesakeEnters, CreatorReturns, PartnerGoesInactive, PartnerLeavesForGood, ConnectionLost, MasterDrops };

struct EventCase {
  const char* name;
  bool host;  // the local client opened the room; else it joined the partner's
  Act act;
  bool stays;
  bool countdown;
  // Compared only in rows that stay, since there is no room to ask once the client has left.
  bool partnerIsMaster;
  const char* toast;
  const char* systemMessage;
};

void PrintTo(const EventCase& c, std::ostream* os) { *os << c.name; }

class RoomEventTest : public WaitingPopupFixture, public ::testing::WithParamInterface<EventCase> {
 protected:
  bool RoomIsPublic() const {
    return RelayStatics::Client->CurrentRoom()->CustomProperties().Get<std::int32_t>(
               std::string(MatchingSqlKey::IsPrivate)) == 0;
  }

  // Three of the acts are the same entry of "p2"; what sets them apart is the room and the
  // nickname that the test body prepared beforehand.
  void Perform(Act act) {
    switch (act) {
      case Act::PartnerEnters:
        PartnerEnters("p2");
        return;
      case Act::NamesakeEnters:
      case Act::CreatorReturns:
        PartnerEnters("p2");
        return;
      case Act::PartnerGoesInactive:
        // PartnerEnters runs a few frames before it returns, so the screen has already reacted to
        // the arrival when the partner leaves again.
        Leave(PartnerEnters("p2"), true);
        return;
      case Act::PartnerLeavesForGood:
        Leave(PartnerEnters("p2"), false);
        return;
      case Act::ConnectionLost:
        // The relay manager both raises the disconnect and cancels the
        // source the watch loop looks at.
        server_->DropUser("host", relay::DisconnectCause::Exception);
        return;
      case Act::MasterDrops:
        // In a guest's visit the first partner is the one who opened the room; its going inactive
        // passes the master role to the local client.
        Leave(*partners_.front(), true);
        return;
    }
  }

 private:
  // An inactive player keeps its seat for the fixture's 60 seconds and may come back; otherwise
  // the seat is given up at once. That difference decides whether the host's visit goes on.
  void Leave(Partner& partner, bool becomeInactive) {
    auto leave = partner.client->LeaveRoomAsync(becomeInactive);
    EXPECT_TRUE(RunUntilDone(leave));
  }
};

TEST_P(RoomEventTest, ReactsAsTheTableSays) {
  const EventCase& c = GetParam();
  if (c.act == Act::CreatorReturns) {
    // Names the creator with the nickname that partner "p2" will carry, so its entry looks like
    // the creator coming back.
    HostRoom("Partner p2");
  } else if (c.act == Act::NamesakeEnters) {
    // The nickname is set before the room is opened, so that the creator's name in the room and
    // the later guest's name are equal.
    RelayStatics::Client->SetNickName("Partner p2");
    HostRoom();
  } else if (c.host) {
    HostRoom();
  } else {
    JoinPartnersRoom(1, 1);
  }
  RunFrames(3);
  ASSERT_TRUE(ScreenShown());
  // Counting starts before the act, as the act itself may hide the screen.
  CountHides();
  Perform(c.act);
  RunFrames(10);

  EXPECT_EQ(ScreenShown(), c.stays);
  EXPECT_EQ(InRoom(), c.stays);
  EXPECT_EQ(MatchingPopupOpen(), c.countdown);
  EXPECT_EQ(Toast(), c.toast);
  EXPECT_EQ(SystemMessage(), c.systemMessage);
  EXPECT_FALSE(LoadingOpen());
  if (c.stays) {
    EXPECT_EQ(hides_, 0);
    EXPECT_TRUE(RoomIsPublic());
    const auto* room = RelayStatics::Client->CurrentRoom();
    // The room holds two players here, so a master other than the local client is the partner.
    EXPECT_EQ(room->MasterClientId() != RelayStatics::Client->LocalActorNumber(), c.partnerIsMaster);
    return;
  }
  EXPECT_EQ(Subscribed(), 0u);
  EXPECT_EQ(RelayStatics::CancellationTokenSource, nullptr);
  // Deleting the code is the host's task; a guest who leaves must send no deletion.
  EXPECT_EQ(rpcs_->DeletedCodes(), c.host ? std::vector<std::string>{kCode} : std::vector<std::string>{});
  EXPECT_FALSE(popup_->IsHost());
  // However many reasons to leave arrive (the watch loop, a countdown of
  // the visit), the room is left once.
  RunFrames(90);
  EXPECT_EQ(hides_, 1);
  EXPECT_EQ(Toast(), c.toast);
}

INSTANTIATE_TEST_SUITE_P(
    Events, RoomEventTest,
    ::testing::Values(EventCase{"PartnerEnters", true, Act::PartnerEnters, true, true, false, "", ""},
                      // The guest shares the creator's nickname; the creator is still here.
                      EventCase{"NamesakeEnters", true, Act::NamesakeEnters, true, true, false, "", ""},
                      // The room names the partner as its creator.
                      EventCase{"CreatorReturns", true, Act::CreatorReturns, true, true, true, "", ""},
                      EventCase{"PartnerGoesInactive", true, Act::PartnerGoesInactive, true, true, false, "", ""},
                      EventCase{"PartnerLeavesForGood", true, Act::PartnerLeavesForGood, false, false, false,
                                "CanceledNotEnoughUser text", ""},
                      EventCase{"ConnectionLost", true, Act::ConnectionLost, false, false, false, "", ""},
                      EventCase{"BecomesMaster", false, Act::MasterDrops, false, false, false, "",
                                "GameCancelMatchingMsg text"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WaitingMatchingPopupTest, BecomingMasterShowsItsMessageOnlyAfterTheRoomIsLeft) {
  JoinPartnersRoom(1, 1);
  RunFrames(3);
  auto leave = partners_.front()->client->LeaveRoomAsync(true);
  bool connectedWhenShown = true;
  // The connection is sampled in the very check that first finds the message; a look after the
  // loop could miss a message shown too early.
  ASSERT_TRUE(RunUntil([&] {
    if (SystemMessage().empty()) return false;
    connectedWhenShown = RelayStatics::Client->IsConnected();
    return true;
  }));
  EXPECT_FALSE(connectedWhenShown);
}

TEST_F(WaitingMatchingPopupTest, HostLeavesInOrderHideStopLoadResetDeleteCloseDisconnect) {
  HostRoom();
  Partner& partner = PartnerEnters("p2");
  ASSERT_NE(RelayStatics::CancellationTokenSource, nullptr);
  ASSERT_GT(Subscribed(), 0u);
  // Reads the partner's copy of the room, which shows what has reached the other player rather
  // than what the host has set locally.
  const auto roomOpenSeenByPartner = [&partner] {
    return partner.client->CurrentRoom()->CustomProperties().Get<std::int32_t>(std::string(MatchingSqlKey::RoomOpen));
  };

  bool hidden = false;
  // Runs inside the hide, the one moment at which the watch loop must still have its source and
  // loading must not yet be open.
  std::function<void()> onHide = [&] {
    hidden = true;
    EXPECT_NE(RelayStatics::CancellationTokenSource, nullptr) << "the loop stops after the hide";
    EXPECT_FALSE(LoadingOpen());
  };
  popup_->OnHideEndEvent.Add(onHide);
  // Holding the deletion stops the leave halfway, so the steps before it and after it can be
  // checked apart.
  rpcs_->holdDeletes = true;
  popup_->cancelBtn->Click();
  // No frame has run since the click: the hide ends within the click itself.
  EXPECT_TRUE(hidden);

  // While the code is being deleted: loop stopped, loading shown, events
  // reset, the room still open and the client still in it.
  RunFrames(5);
  EXPECT_EQ(rpcs_->DeletedCodes(), std::vector<std::string>{kCode});
  EXPECT_EQ(RelayStatics::CancellationTokenSource, nullptr);
  EXPECT_TRUE(LoadingOpen());
  EXPECT_EQ(Subscribed(), 0u);
  EXPECT_EQ(roomOpenSeenByPartner(), 1);
  EXPECT_TRUE(InRoom());

  ASSERT_TRUE(rpcs_->ReleaseDelete());
  RunFrames(10);
  // The partner saw the room closed before the host went.
  ASSERT_NE(partner.client->CurrentRoom(), nullptr);
  EXPECT_FALSE(partner.client->CurrentRoom()->IsOpen());
  EXPECT_EQ(roomOpenSeenByPartner(), 0);
  EXPECT_FALSE(RelayStatics::Client->IsConnected());
  EXPECT_FALSE(LoadingOpen());
  EXPECT_FALSE(popup_->IsHost());
}

TEST_F(WaitingMatchingPopupTest, FullRoomsCountdownHandsTheStartToTheJoinManager) {
  // A value the countdown must replace, so that the 2 found below is known to come from this
  // start.
  RelayStatics::MaxPlayerCount = 0;
  HostRoom();
  PartnerEnters("p2");
  ASSERT_TRUE(MatchingPopupOpen());
  ASSERT_TRUE(RunUntil([this] { return !ScreenShown(); }, 2 * 60));
  RunFrames(3);
  EXPECT_TRUE(popup_->matched->activeSelf());
  EXPECT_TRUE(popup_->matchedNotice->activeSelf());
  EXPECT_FALSE(popup_->waiting->activeSelf());
  EXPECT_FALSE(popup_->waitingNotice->activeSelf());
  EXPECT_EQ(RelayStatics::MaxPlayerCount, 2);
  EXPECT_EQ(RelayStatics::CancellationTokenSource, nullptr);
  // Unlike a cancel, a start hides the screen but keeps the client in the room and leaves the code
  // alone.
  EXPECT_TRUE(InRoom());
  EXPECT_TRUE(rpcs_->deletes.empty());
}

TEST_F(WaitingMatchingPopupTest, CountdownWithoutEnoughActivePlayersLeavesAndSaysWhy) {
  HostRoom();
  // The partner goes inactive, which does not end the visit by itself, so it is the countdown
  // running out that does.
  auto leave = PartnerEnters("p2").client->LeaveRoomAsync(true);
  ASSERT_TRUE(RunUntilDone(leave));
  ASSERT_TRUE(MatchingPopupOpen());
  // Sixty frames for each tick and one tick more, to be past the end of the countdown.
  RunFrames((kWaitTicks + 1) * 60);
  EXPECT_FALSE(MatchingPopupOpen()) << "the looking-for-a-partner popup goes with the room";
  EXPECT_FALSE(ScreenShown());
  EXPECT_FALSE(InRoom());
  EXPECT_EQ(Toast(), "CanceledNotEnoughUser text");
  EXPECT_EQ(rpcs_->DeletedCodes(), std::vector<std::string>{kCode});
}

TEST_F(WaitingMatchingPopupTest, HostRefreshesTheCodeEveryThirtyMinutesOfGameTime) {
  HostRoom();
  // Each minute is a single 60-second frame. The checks fall at minutes 29, 31 and 61, on either
  // side of the refreshes due at 30 and 60.
  RunMinutes(29);
  EXPECT_TRUE(rpcs_->refreshes.empty());
  RunMinutes(2);
  ASSERT_EQ(rpcs_->refreshes.size(), 1u);
  EXPECT_EQ(rpcs_->refreshes[0].code, kCode);
  EXPECT_EQ(rpcs_->refreshes[0].time, JoinGameManager::TimeOfDefault);
  RunMinutes(30);
  EXPECT_EQ(rpcs_->refreshes.size(), 2u);

  popup_->cancelBtn->Click();
  RunFrames(5);
  // Goes from minute 61 to 92, past the 90 at which a heartbeat still running would refresh again.
  RunMinutes(31);
  EXPECT_EQ(rpcs_->refreshes.size(), 2u) << "leaving ends the heartbeat";
}

TEST_F(WaitingMatchingPopupTest, GuestVisitAfterAHostVisitLeavesTheRoomCodeAlone) {
  HostRoom();
  popup_->Hide();  // the pooled screen closes without leaving
  ASSERT_TRUE(popup_->IsHost() || !ScreenShown());
  popup_->Show();  // no SetInfo: a guest's visit
  EXPECT_FALSE(popup_->IsHost());
  // Long enough for one refresh if the host visit's heartbeat had outlived the hide.
  RunMinutes(31);
  EXPECT_TRUE(rpcs_->refreshes.empty());

  popup_->cancelBtn->Click();
  RunFrames(5);
  EXPECT_TRUE(rpcs_->deletes.empty());
  EXPECT_FALSE(RelayStatics::Client->IsConnected());
}

}  // namespace
}  // namespace bc::match::test
