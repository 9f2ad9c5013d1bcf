/*
 * Exercises the static entry points of MatchSessionManager against an in-process relay server: the
 * quick match that searches, reserves and creates, the code rooms joined by name, the start
 * events, and the calls that publish or close a room. Raw partner clients play the second device,
 * so changes are checked as the server passed them on. The manager's calls return tasks that make
 * progress only while frames are stepped, so a test runs frames until a task ends before reading
 * its result. The client, player list and room code live in static state, and tables that loop
 * over cases clear logs and leave rooms between rows.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "match/match_session_manager.h"
#include "match/match_session_state.h"
#include "match/relay_statics.h"
#include "match/room_keys.h"
#include "platform/async/cancellation_token_source.h"
#include "platform/sim_runner/session_callbacks.h"
#include "tests/match/rooms_fixture.h"

namespace bc::shell {
// gtest finds PrintTo by argument-dependent lookup, so it has to sit in the namespace of
// JoinRoomResult; a failed comparison then prints the result's own text instead of raw bytes.
void PrintTo(const JoinRoomResult& result, std::ostream* out) { *out << result.ToString(); }
}  // namespace bc::shell

namespace bc::match::test {
namespace {

using data::EGameMode;
using relay::DisconnectCause;
using relay::PropertyKey;
using relay::PropertyValue;
using M = MatchSessionManager;

// A frame count for RunUntilDone, not seconds: 20 s at 60 frames each is 1200 frames, twice the
// default limit of 600.
constexpr int kTwentySeconds = 20 * 60;

// Only a quick match that made its own room is expected with `create` true; joins, code rooms and
// failures keep the default.
JoinRoomResult Result(bool success, std::int32_t code, bool create = false) {
  JoinRoomResult result;
  result.IsSuccess = success;
  result.ErrorCode = code;
  result.IsCreate = create;
  return result;
}

// Keeps the table's own order, so comparing the result checks the sequence of the keys as well as
// their presence.
std::vector<PropertyKey> KeysOf(const relay::PropertyTable& table) {
  std::vector<PropertyKey> keys;
  for (const auto& [key, value] : table.Entries()) keys.push_back(key);
  return keys;
}

class MatchRoomsTest : public RoomsFixture {
 protected:
  // The manager hosts a code room of `code` that a partner then joins by name.
  Partner& HostCodeRoomWithPartner(const std::string& code) {
    // The host has to be in its room before the guest asks for it, because a join by name does not
    // create a missing room.
    EXPECT_EQ(RegisterAndConnect("host"), DisconnectCause::None);
    auto host = M::JoinOrCreateRoomAsync(EGameMode::EASY, code, nullptr);
    EXPECT_TRUE(RunUntilDone(host));
    Partner& partner = AddPartner("guest");
    relay::EnterRoomArgs byName;
    // EASY is mode 1, so the code "0042" gives the name "10042", the one the manager built for the
    // host.
    byName.RoomName = "1" + code;
    EXPECT_TRUE(partner.client->OpJoinRoom(byName));
    // Waits on the manager's player list rather than on the guest's own join, so callers start
    // with a host that already knows of both players.
    EXPECT_TRUE(RunUntil([] { return RelayStatics::RoomPlayerCount() == 2; }));
    return partner;
  }
};

// Four filtered random joins 5 s of game time apart, then the backend's
// reservation and a room with the quick match's properties in their order,
// which a second device's filtered random join finds.
TEST_F(MatchRoomsTest, QuickMatchSearchesFourTimesThenCreatesTheRoom) {
  ASSERT_EQ(RegisterAndConnect("player-1"), DisconnectCause::None);
  rpc_->Script(0, "backend-room-7");
  // The waits count game time: at double speed 5 s of it pass in 2.5 s.
  engine_->Time().SetTimeScale(2);
  auto match = M::MatchMaking(EGameMode::EASY, {});
  // The raised limit leaves room for three waits of 2.5 s on the clock, 7.5 s in all, plus the
  // relay's round trips.
  ASSERT_TRUE(RunUntilDone(match, kTwentySeconds));
  ASSERT_TRUE(match.IsCompletedSuccessfully());
  EXPECT_EQ(match.Result(), Result(true, 0, true));

  const auto searches = log_->Starting("TryMatchMaking");
  ASSERT_EQ(searches.size(), 4u);
  for (std::size_t i = 0; i < searches.size(); ++i) {
    EXPECT_EQ(searches[i].message, fmt::format("TryMatchMaking Count:{}", i));
    ASSERT_TRUE(searches[i].parameters.has_value());
    // The created room is checked below to carry C0 = 1 and C1 = 0, which is what lets this same
    // filter find it.
    EXPECT_EQ(*searches[i].parameters, (core::Json{{"sql", "C0 = 1 AND C1 = 0"}}));
    if (i > 0) {
      // The gap is measured on the manual clock, which the time scale does not speed up: 5 s of
      // game time is 2.5 s here, with up to 0.25 s, or 15 frames, allowed for the search itself.
      const double gap = SecondsBetween(searches[i - 1].at, searches[i].at);
      EXPECT_GE(gap, kSearchDelaySeconds / 2) << "search " << i;
      EXPECT_LT(gap, kSearchDelaySeconds / 2 + 0.25) << "search " << i;
    }
  }
  // One reservation for four searches: the backend is asked only after the last miss.
  ASSERT_EQ(rpc_->requests.size(), 1u);
  EXPECT_EQ(rpc_->requests[0].gameMode, EGameMode::EASY);
  EXPECT_FALSE(rpc_->requests[0].isPrivate);

  const relay::Room* room = RelayStatics::Client->CurrentRoom();
  ASSERT_NE(room, nullptr);
  const auto& properties = room->CustomProperties();
  EXPECT_EQ(KeysOf(properties), (std::vector<PropertyKey>{PropertyId::Seed, PropertyId::CreateTime, PropertyId::MaxPlayerCount,
                                                          PropertyId::GameMode, PropertyId::MasterClientName,
                                                          std::string("C0"), std::string("C1"), PropertyId::RoomId}));
  // Only the seed's presence and type are checked, as the test does not fix its value.
  EXPECT_TRUE(properties.Get<std::int32_t>(PropertyId::Seed).has_value());
  EXPECT_EQ(properties.Get<std::int64_t>(PropertyId::CreateTime), time_->UtcNow().Ticks());
  EXPECT_EQ(properties.Get<std::int32_t>(PropertyId::MaxPlayerCount), 2);
  EXPECT_EQ(properties.Get<std::int32_t>(PropertyId::GameMode), 1);
  EXPECT_EQ(properties.Get<std::string>(PropertyId::MasterClientName), "Tester");
  EXPECT_EQ(properties.Get<std::int32_t>(std::string("C0")), 1);
  EXPECT_EQ(properties.Get<std::int32_t>(std::string("C1")), 0);
  EXPECT_EQ(properties.Get<std::string>(PropertyId::RoomId), "backend-room-7");
  EXPECT_EQ(room->MaxPlayers(), 2);

  Partner& partner = AddPartner("player-2");
  ASSERT_TRUE(partner.client->OpJoinRandomRoom(QuickMatchJoin(EGameMode::EASY)));
  // Stops on either outcome, so a refused join fails at once with its code instead of running to
  // the frame limit. The message below reads failures.front() only when the client is not in a
  // room, and then there is a failure to read.
  ASSERT_TRUE(RunUntil([&partner] { return partner.client->InRoom() || !partner.heard.failures.empty(); }));
  ASSERT_TRUE(partner.client->InRoom()) << partner.heard.failures.front();
  EXPECT_EQ(partner.client->CurrentRoom()->Name(), room->Name());
}

// A room made with the quick match's arguments is found by the first
// search; the joined room's players are listed and the cancel button hides.
TEST_F(MatchRoomsTest, QuickMatchJoinsAWaitingRoomWithoutCreating) {
  ASSERT_EQ(RegisterAndConnect("player-1"), DisconnectCause::None);
  Partner& partner = AddPartner("player-2");
  const std::function<void(relay::PropertyTable&)> roomId = [](relay::PropertyTable& t) { t.Set(PropertyId::RoomId, std::string("r")); };
  // Building the room with the manager's own arguments gives it the properties the quick match
  // filters on.
  ASSERT_TRUE(partner.client->OpCreateRoom(M::CreateEnterRoomArgument(EGameMode::EASY, "match_lobby_1", false, "", roomId).Args));
  ASSERT_TRUE(RunUntil([&partner] { return partner.client->InRoom(); }));
  std::vector<JoinRoomResult> announced;
  // Subscribed before the match starts, so the announcement cannot be missed.
  M::OnJoinedRoomEvent().Add([&announced](JoinRoomResult r) { announced.push_back(r); });

  auto match = M::MatchMaking(EGameMode::EASY, {});
  ASSERT_TRUE(RunUntilDone(match));
  EXPECT_EQ(match.Result(), Result(true, 0, false));
  // Exactly one announcement, carrying the same result as the task.
  EXPECT_EQ(announced, std::vector<JoinRoomResult>{match.Result()});
  EXPECT_EQ(log_->Starting("TryMatchMaking").size(), 1u);
  EXPECT_TRUE(rpc_->requests.empty());
  ASSERT_EQ(RelayStatics::ListRoomPlayer.size(), 2u);
  // The room's creator is listed first, the joining player after it.
  EXPECT_EQ(RelayStatics::ListRoomPlayer[0].UserId, "player-2");
  EXPECT_EQ(RelayStatics::ListRoomPlayer[1].UserId, "player-1");
  EXPECT_EQ(popup_->setCancelButton, std::vector<bool>{false});
}

// With no further searches the first miss reserves and creates at once; a
// failed reservation waits, searches once more and reserves again. A miss
// forgets the framework's reconnection record.
TEST_F(MatchRoomsTest, QuickMatchWithoutFurtherSearchesCreatesAtOnceAndRetriesAFailedReservation) {
  struct Case {
    const char* name;
    std::vector<std::int32_t> reservations;  // error codes answered in turn
    std::size_t searches;
    double atLeastSeconds;
    double underSeconds;
  };
  // In the second row the match searches, gets -1, waits 5 s, searches again and gets 0, which
  // makes two searches, two requests and 5 to 5.5 s. The first row has no wait at all.
  const std::vector<Case> cases{
      {"reserved", {0}, 1, 0, 0.5},
      {"first reservation fails", {-1, 0}, 2, kSearchDelaySeconds, kSearchDelaySeconds + 0.5},
  };
  ASSERT_EQ(RegisterAndConnect("player-1"), DisconnectCause::None);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log_->records.clear();
    rpc_->requests.clear();
    // Answers are queued in advance and used up one per request, so the request count must equal
    // their number.
    for (std::int32_t code : c.reservations) rpc_->Script(code, "backend-room");
    // Stored anew for each row, so the check that it is gone tests this row's miss and not an
    // earlier one.
    fw::ReconnectInformation::Store({"player-1", "old-room", "kr"});
    const auto start = clock_->Now();

    auto match = M::MatchMaking(EGameMode::NORMAL, {});
    ASSERT_TRUE(RunUntilDone(match, kTwentySeconds));
    EXPECT_EQ(match.Result(), Result(true, 0, true));
    const double took = SecondsBetween(start, clock_->Now());
    EXPECT_GE(took, c.atLeastSeconds);
    EXPECT_LT(took, c.underSeconds);
    EXPECT_EQ(log_->Starting("TryMatchMaking").size(), c.searches);
    EXPECT_EQ(rpc_->requests.size(), c.reservations.size());
    ASSERT_TRUE(RelayStatics::Client->InRoom());
    EXPECT_EQ(RelayStatics::Client->CurrentRoom()->CustomProperties().Get<std::int32_t>(PropertyId::GameMode), 2);
    EXPECT_FALSE(fw::ReconnectInformation::Load().has_value());

    // CloseRoom does nothing outside a room, so it has to come before the leave.
    M::CloseRoom();  // so that the next case's search does not find it
    auto leave = RelayStatics::Client->LeaveRoomAsync(false);
    ASSERT_TRUE(RunUntilDone(leave));
  }
}

// Every way the quick match ends short of a room.
TEST_F(MatchRoomsTest, QuickMatchFailuresAndCancellation) {
  struct Case {
    const char* name;
    bool connect;
    std::int32_t failNextJoin;       // 0: none
    std::optional<double> cancelAt;  // seconds after the start; 0 cancels before it
    JoinRoomResult expected;
    std::size_t searches;
  };
  // A full room is not treated as a miss: it ends the match after one search. A cancel at 2 s
  // falls inside the 5 s wait that follows the first search, so no second one is made, and a
  // cancel before the start prevents even the first.
  const std::vector<Case> cases{
      {"a full room", true, relay::error_code::kGameFull, std::nullopt, Result(false, 32765), 1},
      {"cancelled during a wait", true, 0, 2.0, Result(false, 2014), 1},
      {"cancelled before the start", true, 0, 0.0, Result(false, 2014), 0},
      {"the client refuses", false, 0, std::nullopt, Result(false, -1), 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.connect) {
      ASSERT_EQ(RegisterAndConnect("player-1"), DisconnectCause::None);
    } else {
      // Registered but never connected, so the client itself turns the search down and the result
      // is -1.
      M::RegisterRelayClient("player-1");
    }
    log_->records.clear();
    if (c.failNextJoin != 0) server_->FailNextJoin(c.failNextJoin);
    async::CancellationTokenSource source;
    // An empty optional never equals 0.0, so rows without a cancellation are not touched.
    if (c.cancelAt == 0.0) source.Cancel();

    auto match = M::MatchMaking(EGameMode::EASY, source.Token());
    if (c.cancelAt.has_value() && *c.cancelAt > 0) {
      // 2.0 s is 120 frames; the match must still be waiting by then, or the cancel would test
      // nothing.
      RunFrames(static_cast<int>(*c.cancelAt * 60));
      ASSERT_FALSE(match.IsCompleted());
      source.Cancel();
    }
    ASSERT_TRUE(RunUntilDone(match));
    ASSERT_TRUE(match.IsCompletedSuccessfully());
    EXPECT_EQ(match.Result(), c.expected);
    EXPECT_EQ(log_->Starting("TryMatchMaking").size(), c.searches);
    EXPECT_TRUE(rpc_->requests.empty());
    // Whichever way the match ended, no pending join may be left in the shared state.
    EXPECT_FALSE(M::Shared().tcsJoinRoom.has_value());
  }
}

// A room the relay will not create ends the quick match with its error.
TEST_F(MatchRoomsTest, QuickMatchRaisesAFailedCreation) {
  ASSERT_EQ(RegisterAndConnect("player-1"), DisconnectCause::None);
  server_->FailNextCreate(relay::error_code::kGameIdAlreadyExists);
  // NORMAL creates right after its first miss, so the armed failure is met without any wait.
  auto match = M::MatchMaking(EGameMode::NORMAL, {});
  ASSERT_TRUE(RunUntilDone(match));
  // The error arrives as an exception, whereas a code room's refused creation comes back as an
  // unsuccessful result.
  ASSERT_TRUE(match.IsFaulted());
  try {
    // Always throws, so the check in the handler cannot be skipped; an exception of another type
    // escapes and gtest fails the test.
    std::rethrow_exception(match.Error());
  } catch (const relay::RelayOperationException& error) {
    EXPECT_EQ(error.Code(), relay::error_code::kGameIdAlreadyExists);
  }
}

// Code rooms are named by the mode and the code; joining one that is not
// there, a creation the relay refuses and a refused request all fail.
TEST_F(MatchRoomsTest, CodeRoomsByName) {
  struct Case {
    const char* name;
    EGameMode mode;
    std::string code;
    bool joinOnly;      // JoinRoomAsync rather than JoinOrCreateRoomAsync
    bool partnerHosts;  // a partner created the room first
    std::int32_t failNextCreate;
    JoinRoomResult expected;
    std::string roomName;
  };
  // Names are the mode's number and the code as text, so leading zeros survive: EASY with "0042"
  // is "10042" and NORMAL with "0427" is "20427".
  const std::vector<Case> cases{
      {"create 0042", EGameMode::EASY, "0042", false, false, 0, Result(true, 0), "10042"},
      {"join 0427", EGameMode::NORMAL, "0427", true, true, 0, Result(true, 0), "20427"},
      {"join or create an existing 0428", EGameMode::NORMAL, "0428", false, true, 0, Result(true, 0), "20428"},
      {"join a missing room", EGameMode::EASY, "9999", true, false, 0, Result(false, relay::error_code::kGameDoesNotExist), ""},
      {"creation refused", EGameMode::EASY, "0043", false, false, relay::error_code::kGameIdAlreadyExists,
       Result(false, relay::error_code::kGameIdAlreadyExists), ""},
  };
  ASSERT_EQ(RegisterAndConnect("player-1"), DisconnectCause::None);
  Partner& partner = AddPartner("player-2");
  const std::function<void(relay::PropertyTable&)> roomId = [](relay::PropertyTable& t) { t.Set(PropertyId::RoomId, std::string("private")); };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.partnerHosts) {
      ASSERT_TRUE(partner.client->OpCreateRoom(M::CreateEnterRoomArgument(c.mode, "match_lobby_2", true, c.code, roomId).Args));
      ASSERT_TRUE(RunUntil([&partner] { return partner.client->InRoom(); }));
    }
    // Armed after the partner's own creation, which would otherwise use up the failure.
    if (c.failNextCreate != 0) server_->FailNextCreate(c.failNextCreate);

    // Both the partner and the manager set the room id through the same function, so the property
    // check below holds whichever of them created the room.
    auto join = c.joinOnly ? M::JoinRoomAsync(c.mode, c.code) : M::JoinOrCreateRoomAsync(c.mode, c.code, roomId);
    ASSERT_TRUE(RunUntilDone(join));
    EXPECT_EQ(join.Result(), c.expected);
    if (c.expected.IsSuccess) {
      const relay::Room* room = RelayStatics::Client->CurrentRoom();
      ASSERT_NE(room, nullptr);
      EXPECT_EQ(room->Name(), c.roomName);
      EXPECT_EQ(room->CustomProperties().Get<std::int32_t>(std::string("C1")), 1);
      EXPECT_EQ(room->CustomProperties().Get<std::string>(PropertyId::RoomId), "private");
      // A client is in one room at a time, so the manager leaves here and a hosting partner leaves
      // below before the next row.
      auto leave = RelayStatics::Client->LeaveRoomAsync(false);
      ASSERT_TRUE(RunUntilDone(leave));
    }
    if (partner.client->InRoom()) {
      auto leave = partner.client->LeaveRoomAsync(false);
      ASSERT_TRUE(RunUntilDone(leave));
    }
  }
}

// A refused code-room request checks the connection (here: connects) and fails as the client's own.
TEST_F(MatchRoomsTest, ARefusedCodeRoomRequestChecksTheConnection) {
  M::RegisterRelayClient("player-1");
  auto join = M::JoinOrCreateRoomAsync(EGameMode::EASY, "0042", nullptr);
  ASSERT_TRUE(RunUntilDone(join));
  // The request is not repeated once the connection is up: it still fails with -1, and the client
  // ends up connected but in no room.
  EXPECT_EQ(join.Result(), Result(false, -1));
  EXPECT_TRUE(RelayStatics::Client->IsConnected());
  EXPECT_FALSE(RelayStatics::Client->InRoom());
}

// Only the master starts: the room leaves the lobby's search with its size
// fixed, and the start reaches both devices; the match start only the other.
TEST_F(MatchRoomsTest, StartEventsComeOnlyFromTheMaster) {
  Partner& guest = HostCodeRoomWithPartner("0042");
  std::vector<relay::EventData> hostHeard;
  M::OnCustomEventCallback().Add([&hostHeard](const relay::EventData& e) { hostHeard.push_back(e); });

  M::SendStartGameEvent();
  M::SendMatchStartEvent();
  ASSERT_TRUE(RunUntil([&guest] { return guest.heard.events.size() == 2; }));
  // Gives a match start wrongly sent back to the host time to arrive before the host's events are
  // counted.
  RunFrames(5);
  // Read from the guest's copy of the room, so the change has passed through the server.
  const relay::PropertyTable& seenByGuest = guest.client->CurrentRoom()->CustomProperties();
  EXPECT_EQ(seenByGuest.Get<std::int32_t>(std::string("C0")), 0);
  EXPECT_EQ(seenByGuest.Get<std::int32_t>(PropertyId::MaxPlayerCount), 2);
  EXPECT_EQ(guest.heard.events[0].Code, RelayEventCode::GameStart);
  EXPECT_EQ(guest.heard.events[0].Content, PropertyValue(std::int32_t{2}));
  EXPECT_EQ(guest.heard.events[1].Code, RelayEventCode::MatchStart);
  EXPECT_EQ(guest.heard.events[1].Content, PropertyValue(std::int32_t{2}));
  ASSERT_EQ(hostHeard.size(), 1u);  // the match start goes to the others only
  EXPECT_EQ(hostHeard[0].Code, RelayEventCode::GameStart);
  EXPECT_EQ(hostHeard[0].Content, PropertyValue(std::int32_t{2}));
}

TEST_F(MatchRoomsTest, AMemberThatIsNotMasterStartsNothing) {
  ASSERT_EQ(RegisterAndConnect("player-1"), DisconnectCause::None);
  Partner& master = AddPartner("player-2");
  ASSERT_TRUE(master.client->OpCreateRoom(M::CreateEnterRoomArgument(EGameMode::EASY, "match_lobby_1", true, "0042", nullptr).Args));
  ASSERT_TRUE(RunUntil([&master] { return master.client->InRoom(); }));
  auto join = M::JoinRoomAsync(EGameMode::EASY, "0042");
  ASSERT_TRUE(RunUntilDone(join));
  ASSERT_TRUE(join.Result().IsSuccess);
  // A copy, not a reference: the client's own table would change along with the room and the
  // comparison at the end could never fail.
  const relay::PropertyTable before = master.client->CurrentRoom()->CustomProperties();

  M::SendStartGameEvent();
  M::SendMatchStartEvent();
  // A marker from the same sender arrives after anything raised before it.
  ASSERT_TRUE(RelayStatics::Client->OpRaiseEvent(7, std::string("marker"), {relay::ReceiverGroup::Others}, {}));
  ASSERT_TRUE(RunUntil([&master] { return !master.heard.events.empty(); }));
  // The marker is the only event, so neither of the two calls raised one.
  ASSERT_EQ(master.heard.events.size(), 1u);
  EXPECT_EQ(master.heard.events[0].Code, 7);
  EXPECT_EQ(master.client->CurrentRoom()->CustomProperties(), before);
}

// Public and closed change the room in a room and nothing outside one.
TEST_F(MatchRoomsTest, PublicAndClosedRooms) {
  M::SetRoomPublic();  // no client at all
  M::CloseRoom();
  ASSERT_EQ(RegisterAndConnect("player-1"), DisconnectCause::None);
  M::SetRoomPublic();  // connected, in no room
  M::CloseRoom();
  // Lets a request sent by mistake reach the server before its rooms are counted.
  RunFrames(5);
  EXPECT_FALSE(RelayStatics::Client->InRoom());
  EXPECT_EQ(server_->RoomCount(), 0u);

  Partner& guest = HostCodeRoomWithPartner("0042");
  M::SetRoomPublic();
  // A code room starts with C1 at 1, so seeing 0 on the guest's side shows that the change was
  // made and passed on.
  ASSERT_TRUE(RunUntil([&guest] { return guest.client->CurrentRoom()->CustomProperties().Get<std::int32_t>(std::string("C1")) == 0; }));
  M::CloseRoom();
  ASSERT_TRUE(RunUntil([&guest] { return !guest.client->CurrentRoom()->IsOpen(); }));
  // No frame runs between the wait and these checks, so the visibility and the properties must
  // reach the guest no later than the closed flag. Closing sets the player count to 0, while
  // starting the game leaves it at 2.
  const relay::Room& seen = *guest.client->CurrentRoom();
  EXPECT_FALSE(seen.IsVisible());
  EXPECT_EQ(seen.CustomProperties().Get<std::int32_t>(std::string("C0")), 0);
  EXPECT_EQ(seen.CustomProperties().Get<std::int32_t>(PropertyId::MaxPlayerCount), 0);
}

TEST_F(MatchRoomsTest, ResetForgetsOnlyTheClient) {
  ASSERT_EQ(RegisterAndConnect("player-1"), DisconnectCause::None);
  // Filled by hand, since Reset is tested on the statics alone and needs no room.
  RelayStatics::ListRoomPlayer = {relay::RelayPlayer{1, "player-1"}, relay::RelayPlayer{2, "player-2"}};
  RelayStatics::CurrentRoomCode = "0042";
  RelayStatics::MaxPlayerCount = 2;
  RelayStatics::Reset();
  EXPECT_EQ(RelayStatics::Client, nullptr);
  // The count comes from the player list and not from the client, so it survives the reset;
  // whoever needs an empty list or code has to clear them separately.
  EXPECT_EQ(RelayStatics::RoomPlayerCount(), 2);
  EXPECT_EQ(RelayStatics::CurrentRoomCode, "0042");
  EXPECT_EQ(RelayStatics::MaxPlayerCount, 2);
}

}  // namespace
}  // namespace bc::match::test
