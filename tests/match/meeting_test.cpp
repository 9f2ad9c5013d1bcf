// Two whole clients meet through the relay and run the same battle. The
// suite "Meeting" is the starting client; "MeetingPartner" holds the
// second client's half, run only in the process a Meeting test starts.
#include <gtest/gtest.h>

#include <string>

#include "match/join_game_manager.h"
#include "match/ui/join_room_popup.h"
#include "match/ui/waiting_matching_popup.h"
#include "match/match_session_manager.h"
#include "match/relay_statics.h"
#include "platform/async/cancellation_token_source.h"
#include "platform/engine/scene/scene.h"
#include "platform/engine/scene/scene_manager.h"
#include "tests/match/meeting_fixture.h"

namespace bc::match::test {
namespace {

using M = MatchSessionManager;

constexpr const char* kRoomCode = "0427";

class MeetingTest : public MeetingFixture {
 protected:
  // After the start event: the battle, and what this client saw of it.
  MeetingResult PlayFromStartEvent() {
    MeetingResult seen;
    if (!Until([this] { return startEventPlayers_.has_value(); })) {
      seen.failure = "the start event never arrived";
      return seen;
    }
    // In place of the quick match's start handler.
    RelayStatics::MaxPlayerCount = *startEventPlayers_;
    seen.checksumAt600 = RunBattle(seen.failure);
    seen.maxPlayerCount = RelayStatics::MaxPlayerCount;
    seen.scene = engine::SceneManager::GetActiveScene()->name();
    seen.disconnected = disconnected_;
    return seen;
  }

  // The creator of the room, once in it: waits for the partner, starts the
  // game as the room's master and compares both clients' battles.
  void CreatorStartsAndPlaysWith(const std::string& partnerTest) {
    StartPartner(partnerTest, "guest");
    ASSERT_TRUE(Until([this] { return RelayStatics::RoomPlayerCount() == 2 || PartnerEnded(); }));
    ASSERT_EQ(RelayStatics::RoomPlayerCount(), 2) << "the partner never entered the room";
    M::SendStartGameEvent();
    const MeetingResult mine = PlayFromStartEvent();
    const auto theirs = AwaitPartner();
    ASSERT_TRUE(theirs.has_value());
    ExpectTheSameBattle(mine, *theirs);
  }

  // What the whole client shows once the start event moved it to the
  // battle scene, and the battle it runs there.
  MeetingResult PlayInBattleScene() {
    MeetingResult seen;
    if (!Until([] { return engine::SceneManager::GetActiveScene()->name() == "GameScene"; })) {
      seen.failure = "the battle scene was never reached";
    } else {
      if (const relay::Room* room = RelayStatics::Client->CurrentRoom()) seen.room = room->Name();
      seen.checksumAt600 = RunBattle(seen.failure);
    }
    seen.scene = engine::SceneManager::GetActiveScene()->name();
    seen.maxPlayerCount = RelayStatics::MaxPlayerCount;
    if (const std::string toast = Toast(); !toast.empty()) seen.toasts.push_back(toast);
    seen.disconnected = disconnected_;
    return seen;
  }

  // Both clients' battles: the same run for two, verified alike at frame
  // 600, with neither shown a toast nor disconnected.
  static void ExpectTheSameBattle(const MeetingResult& mine, const MeetingResult& theirs) {
    for (const MeetingResult* seen : {&mine, &theirs}) {
      EXPECT_EQ(seen->toasts, std::vector<std::string>{});
      EXPECT_FALSE(seen->disconnected);
    }
    EXPECT_EQ(mine.failure, "");
    EXPECT_EQ(theirs.failure, "");
    EXPECT_EQ(mine.maxPlayerCount, 2);
    EXPECT_EQ(theirs.maxPlayerCount, 2);
    ASSERT_TRUE(mine.checksumAt600.has_value() && theirs.checksumAt600.has_value());
    EXPECT_EQ(*mine.checksumAt600, *theirs.checksumAt600);
  }

  static void ExpectTheSameBattleInTheBattleScene(const MeetingResult& mine, const MeetingResult& theirs) {
    ExpectTheSameBattle(mine, theirs);
    EXPECT_EQ(mine.scene, "GameScene");
    EXPECT_EQ(theirs.scene, "GameScene");
  }

  bool CancelButtonShown() const { return Popup().btnBack->gameObject().activeSelf(); }
  static bool IsMaster() {
    const relay::Room* room = RelayStatics::Client ? RelayStatics::Client->CurrentRoom() : nullptr;
    return room != nullptr && room->MasterClientId() == RelayStatics::Client->LocalActorNumber();
  }

  // The partner's client, connected to the starting side's relay with `mode` selected.
  void PartnerConnects(data::EGameMode mode) {
    UseStartersRelay();
    ASSERT_TRUE(Connect("player-b"));
    data_->local.SelectModeId = static_cast<std::int32_t>(mode);
  }

  // The partner's half: reports what it saw, whatever happened.
  void PartnerPlays() {
    const MeetingResult seen = PlayFromStartEvent();
    WriteResult(seen);
    EXPECT_EQ(seen.failure, "");
  }
};

using Meeting = MeetingTest;
using MeetingPartner = MeetingTest;

TEST_F(Meeting, ByQuickMatchTheCreatorAndTheJoinerRunTheSameBattle) {
  ListenOnLoopback();
  ASSERT_TRUE(Connect("player-a"));
  async::CancellationTokenSource cancel;
  auto matched = M::MatchMaking(data::EGameMode::EASY, cancel.Token());
  ASSERT_TRUE(UntilDone(matched));
  ASSERT_TRUE(matched.Result().IsSuccess);
  ASSERT_TRUE(matched.Result().IsCreate);
  CreatorStartsAndPlaysWith("JoinsByQuickMatch");
}

TEST_F(MeetingPartner, JoinsByQuickMatch) {
  if (!PartnerRole()) GTEST_SKIP() << "run by Meeting.ByQuickMatch...";
  ASSERT_NO_FATAL_FAILURE(PartnerConnects(data::EGameMode::EASY));
  async::CancellationTokenSource cancel;
  auto matched = M::MatchMaking(data::EGameMode::EASY, cancel.Token());
  ASSERT_TRUE(UntilDone(matched));
  ASSERT_TRUE(matched.Result().IsSuccess);
  EXPECT_FALSE(matched.Result().IsCreate);
  PartnerPlays();
}

TEST_F(Meeting, ByRoomCodeTheHostAndTheGuestRunTheSameBattle) {
  ListenOnLoopback();
  ASSERT_TRUE(Connect("player-a"));
  auto opened = M::JoinOrCreateRoomAsync(data::EGameMode::NORMAL, kRoomCode, nullptr);
  ASSERT_TRUE(UntilDone(opened));
  ASSERT_TRUE(opened.Result().IsSuccess);
  CreatorStartsAndPlaysWith("JoinsByRoomCode");
}

TEST_F(MeetingPartner, JoinsByRoomCode) {
  if (!PartnerRole()) GTEST_SKIP() << "run by Meeting.ByRoomCode...";
  ASSERT_NO_FATAL_FAILURE(PartnerConnects(data::EGameMode::NORMAL));
  auto joined = M::JoinRoomAsync(data::EGameMode::NORMAL, kRoomCode);
  ASSERT_TRUE(UntilDone(joined));
  ASSERT_TRUE(joined.Result().IsSuccess);
  PartnerPlays();
}

// The lobby's quick-play button on both devices: the first creates the room
// and waits in its countdown with the cancel button, the second finds the
// room; the creator's countdown ends as the room fills and its start event
// moves both to the battle scene.
TEST_F(Meeting, ByTheQuickPlayButtonBothReachTheBattleSceneAndRunTheSameBattle) {
  ListenOnLoopback();
  ASSERT_TRUE(Connect("player-a"));
  data_->local.SelectModeId = static_cast<std::int32_t>(data::EGameMode::EASY);
  auto quickMatch = join_->QuickMatchingAsync();
  ASSERT_TRUE(Until([this] {
    const MatchingTimer* countdown = join_->CurrentMatchingTimer();
    return countdown != nullptr && countdown->IsRunning();
  }));
  EXPECT_TRUE(CancelButtonShown()) << "the room's creator may cancel while alone";

  StartPartner("JoinsByTheQuickPlayButton", "guest");
  bool shownWhileAlone = true;
  ASSERT_TRUE(Until([&] {
    if (RelayStatics::RoomPlayerCount() < 2) shownWhileAlone = shownWhileAlone && CancelButtonShown();
    return RelayStatics::RoomPlayerCount() == 2 || PartnerEnded();
  }));
  ASSERT_EQ(RelayStatics::RoomPlayerCount(), 2) << "the partner never entered the room";
  EXPECT_TRUE(shownWhileAlone);
  EXPECT_FALSE(CancelButtonShown()) << "the buttons go once the partner is in";

  const MeetingResult mine = PlayInBattleScene();
  const auto theirs = AwaitPartner();
  ASSERT_TRUE(theirs.has_value());
  ExpectTheSameBattleInTheBattleScene(mine, *theirs);
  EXPECT_TRUE(quickMatch.IsCompletedSuccessfully());
  EXPECT_TRUE(theirs->countdownStopped) << "the joiner's countdown was not ended by the start event";
}

TEST_F(MeetingPartner, JoinsByTheQuickPlayButton) {
  if (!PartnerRole()) GTEST_SKIP() << "run by Meeting.ByTheQuickPlayButton...";
  ASSERT_NO_FATAL_FAILURE(PartnerConnects(data::EGameMode::EASY));
  auto quickMatch = join_->QuickMatchingAsync();
  MeetingResult seen = PlayInBattleScene();
  const MatchingTimer* countdown = join_->CurrentMatchingTimer();
  // A non-master's countdown never counts down: only the start event's stop
  // ends it without the failure path's toast and disconnect.
  seen.countdownStopped = quickMatch.IsCompletedSuccessfully() && countdown != nullptr && !countdown->IsRunning() &&
                          !IsMaster() && seen.toasts.empty() && !seen.disconnected;
  EXPECT_FALSE(IsMaster());
  WriteResult(seen);
  EXPECT_EQ(seen.failure, "");
}

// A private room: the host makes a room and gets the code "0427" from the
// backend, waits on the waiting screen showing it; the guest types the code
// carelessly and joins the host's room of the same mode. The host's
// countdown starts when the guest enters, and its start event moves both
// to the battle scene.
TEST_F(Meeting, ByTheRoomCodeBothReachTheBattleSceneAndRunTheSameBattle) {
  ListenOnLoopback();
  ASSERT_TRUE(Connect("player-a"));
  data_->local.SelectModeId = static_cast<std::int32_t>(data::EGameMode::NORMAL);
  rpc_->Script(0, "backend-7", "0427");
  auto* entry = root_->popup->ShowPopup<JoinRoomPopup>();
  ASSERT_NE(entry, nullptr);
  entry->makeRoomBtn->Click();
  ASSERT_TRUE(Until([] { return RelayStatics::CurrentRoomCode == "0427"; })) << "the host's room never opened";
  const auto* waiting = root_->popup->GetOpenPopup<WaitingMatchingPopup>();
  ASSERT_NE(waiting, nullptr) << "the host waits on the waiting screen";
  EXPECT_EQ(waiting->textCode->text, "0427");

  StartPartner("JoinsByTypingTheRoomCode", "guest");
  ASSERT_TRUE(Until([this] { return RelayStatics::RoomPlayerCount() == 2 || PartnerEnded(); }));
  ASSERT_EQ(RelayStatics::RoomPlayerCount(), 2) << "the guest never entered the room";

  const MeetingResult mine = PlayInBattleScene();
  const auto theirs = AwaitPartner();
  ASSERT_TRUE(theirs.has_value());
  ExpectTheSameBattleInTheBattleScene(mine, *theirs);
  EXPECT_EQ(mine.room, "20427");
  EXPECT_EQ(theirs->room, "20427");
}

TEST_F(MeetingPartner, JoinsByTypingTheRoomCode) {
  if (!PartnerRole()) GTEST_SKIP() << "run by Meeting.ByTheRoomCode...";
  ASSERT_NO_FATAL_FAILURE(PartnerConnects(data::EGameMode::NORMAL));
  auto* entry = root_->popup->ShowPopup<JoinRoomPopup>();
  ASSERT_NE(entry, nullptr);
  entry->tmpRoomNumber->Type("04a27x");
  entry->joinRoomBtn->Click();
  const MeetingResult seen = PlayInBattleScene();
  WriteResult(seen);
  EXPECT_EQ(seen.failure, "");
}

}  // namespace
}  // namespace bc::match::test
