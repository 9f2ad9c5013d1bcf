// Two whole clients meet through the relay and run the same battle. The
// suite "Meeting" is the starting client; "MeetingPartner" holds the
// second client's half, run only in the process a Meeting test starts.
#include <gtest/gtest.h>

#include <string>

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
    EXPECT_EQ(mine.failure, "");
    EXPECT_EQ(theirs->failure, "");
    EXPECT_EQ(mine.maxPlayerCount, 2);
    EXPECT_EQ(theirs->maxPlayerCount, 2);
    ASSERT_TRUE(mine.checksumAt600.has_value() && theirs->checksumAt600.has_value());
    EXPECT_EQ(*mine.checksumAt600, *theirs->checksumAt600);
    EXPECT_FALSE(mine.disconnected);
    EXPECT_FALSE(theirs->disconnected);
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
  UseStartersRelay();
  ASSERT_TRUE(Connect("player-b"));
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
  UseStartersRelay();
  ASSERT_TRUE(Connect("player-b"));
  auto joined = M::JoinRoomAsync(data::EGameMode::NORMAL, kRoomCode);
  ASSERT_TRUE(UntilDone(joined));
  ASSERT_TRUE(joined.Result().IsSuccess);
  PartnerPlays();
}

}  // namespace
}  // namespace bc::match::test
