/*
 * Drives relay clients against a fake relay server and checks how rooms are made, found, joined,
 * changed, left and expired. An operation's true result only means that the request went out; the
 * outcome lands later in that client's recorder, while ServiceUntil or Settle services the
 * clients. Time limits run on the server's Clock(), which moves when a test advances it. Tests
 * with two players begin with Meet, which leaves host_ in the room as actor 1 and guest_ as actor
 * 2. Each test runs once per transport, in-process and TCP.
 */
#include <gtest/gtest.h>

#include "platform/relay/link.h"
#include "platform/relay/relay_client.h"
#include "platform/relay/relay_protocol.h"
#include "tests/platform/relay/relay_fixture.h"

namespace bc::relay::testing {
namespace {

using RoomTest = RelayTest;

// Rooms from MatchRoom() meet this filter; the private room of the first test, MatchRoom(1, 1),
// must not.
constexpr const char* kFilter = "C0 = 1 AND C1 = 0";

JoinRandomArgs RandomArgs(const std::string& filter = kFilter) {
  return JoinRandomArgs{TypedLobby{"match_lobby_1", LobbyType::SqlLobby}, filter};
}

// The random join takes the oldest open, visible, non-full room whose lobby
// properties pass the filter; private, closed, hidden and other-version
// rooms are passed over.
TEST_P(RoomTest, RandomJoinMeetsInTheOldestMatchingRoom) {
  // Creation order matters here. The three rooms to be passed over are all older than the host's,
  // so if one of the checks were missing, the guest would land in the wrong room.
  TestClient& privateHost = Connected("private");
  ASSERT_TRUE(CreateRoom(privateHost, MatchRoom(1, 1)));
  TestClient& closedHost = Connected("closed");
  ASSERT_TRUE(CreateRoom(closedHost, MatchRoom()));
  closedHost.client.CurrentRoom()->SetIsOpen(false);
  // This room has the same properties as the host's and is open, so only the version given at
  // connect keeps the guest out of it.
  TestClient& otherVersion = AddClient("other");
  ASSERT_TRUE(ConnectClient(otherVersion, Settings({}, "2.0")));
  ASSERT_TRUE(CreateRoom(otherVersion, MatchRoom()));
  TestClient& host = Connected("host");
  ASSERT_TRUE(CreateRoom(host, MatchRoom()));
  TestClient& younger = Connected("younger");
  ASSERT_TRUE(CreateRoom(younger, MatchRoom()));
  // Closing the room is a request on another connection than the guest's. It has to be handled
  // before the guest asks, or the older closed room could still be taken.
  Settle();

  TestClient& guest = Connected("guest");
  ASSERT_TRUE(guest.client.OpJoinRandomRoom(RandomArgs()));
  // The two clients learn of the join through separate messages, so both are awaited before either
  // view is compared.
  ASSERT_TRUE(ServiceUntil([&] { return guest.recorder.Joined && host.recorder.Saw("entered 2"); }));
  EXPECT_EQ(guest.client.CurrentRoom()->Name(), host.client.CurrentRoom()->Name());
  EXPECT_EQ(guest.client.LocalActorNumber(), 2);
  const RelayPlayer* hostSeen = guest.client.CurrentRoom()->GetPlayer(1);
  ASSERT_NE(hostSeen, nullptr);
  EXPECT_EQ(hostSeen->UserId, "host");
  EXPECT_TRUE(hostSeen->IsMasterClient);
  EXPECT_FALSE(hostSeen->IsLocal);
  EXPECT_TRUE(guest.client.LocalPlayer()->IsLocal);
  EXPECT_EQ(guest.client.CurrentRoom()->CustomProperties(), MatchRoom().Options.CustomRoomProperties);

  // The room is full now, so the next one goes to the younger room.
  TestClient& third = Connected("third");
  ASSERT_TRUE(third.client.OpJoinRandomRoom(RandomArgs()));
  ASSERT_TRUE(ServiceUntil([&] { return third.recorder.Joined; }));
  EXPECT_EQ(third.client.CurrentRoom()->Name(), younger.client.CurrentRoom()->Name());

  // Both matching rooms now hold two players, so the same request finds nothing, and the failure
  // leaves the client on the master server, ready for another operation.
  TestClient& fourth = Connected("fourth");
  ASSERT_TRUE(fourth.client.OpJoinRandomRoom(RandomArgs()));
  ASSERT_TRUE(ServiceUntil([&] { return fourth.recorder.LastCode != 0; }));
  EXPECT_EQ(fourth.recorder.LastCode, error_code::kNoRandomMatchFound);
  EXPECT_EQ(fourth.client.State(), ClientState::ConnectedToMasterServer);
}

// Only `column op integer` terms joined by AND pass; everything else fails
// the join with the filter code and leaves client and server working.
TEST_P(RoomTest, FiltersOutsideTheGrammarFailTheJoin) {
  TestClient& host = Connected("host");
  ASSERT_TRUE(CreateRoom(host, MatchRoom()));
  TestClient& guest = Connected("guest");
  // Each entry breaks one rule: an unknown column, an operator or connective that is not allowed,
  // a value that is not a plain integer, a missing term or trailing text. The padded entry is
  // valid apart from its length, 6 + 260 = 266 characters, and 99999999999 does not fit in 32
  // bits.
  const std::vector<std::string> bad{
      "C0 = 1 AND C11 = 0",          "Seed = 1",        "C0 = 1 OR C1 = 0",
      "C0 = 'x'",                    "C0 = 1 AND",      "C0 = 1; DROP TABLE rooms",
      "C0 = 1" + std::string(260, ' '), "C0 == 1",      "(C0 = 1)",
      "C0 = 99999999999",            "C0 = 1abc",       "C0 LIKE 1",
  };
  for (const std::string& filter : bad) {
    // The guest is reused, so the code of the previous filter must be wiped; otherwise the wait
    // below would end at once on the old answer.
    guest.recorder.LastCode = 0;
    ASSERT_TRUE(guest.client.OpJoinRandomRoom(RandomArgs(filter))) << filter;
    ASSERT_TRUE(ServiceUntil([&] { return guest.recorder.LastCode != 0; })) << filter;
    EXPECT_EQ(guest.recorder.LastCode, error_code::kSqlFilterInvalid) << filter;
  }
  // The accepted forms in one filter: lower-case "and", both spellings of not-equal and all the
  // ordering operators. With C0 = 1 and C1 = 0 all six terms hold. Joining the host's room also
  // shows that the refusals above did no lasting harm.
  ASSERT_TRUE(guest.client.OpJoinRandomRoom(RandomArgs("C0 >= 1 and C1 <> 1 AND C1 != 2 AND C0 < 2 AND C0 <= 1 AND C0 > 0")));
  ASSERT_TRUE(ServiceUntil([&] { return guest.recorder.Joined; }));
}

// Events reach the receivers with the sender's actor, in the order sent,
// and are not kept for later joiners.
TEST_P(RoomTest, EventsReachTheirReceiversInOrder) {
  // A fatal assertion inside Meet only returns from Meet. The wrapper ends the test as well,
  // before host_ and guest_ are dereferenced.
  ASSERT_NO_FATAL_FAILURE(Meet(MatchRoom(1, 0, "ev")));
  TestClient& host = *host_;
  TestClient& guest = *guest_;

  // All includes the sender and Others does not, so the host ends with one event (the guest's) and
  // the guest with four: its own and the host's three.
  EXPECT_TRUE(guest.client.OpRaiseEvent(0, std::int32_t{2}, {ReceiverGroup::All}, {}));
  for (std::int32_t i = 0; i < 3; ++i) EXPECT_TRUE(host.client.OpRaiseEvent(7, i, {ReceiverGroup::Others}, {}));
  ASSERT_TRUE(ServiceUntil([&] { return host.recorder.Events.size() == 1 && guest.recorder.Events.size() == 4; }));
  // The counts can be right before a stray copy arrives. Settling first lets an event wrongly
  // echoed to the host show up in the size check.
  Settle();
  ASSERT_EQ(host.recorder.Events.size(), 1u) << "Others leaves out the sender";
  // Order holds per sender only: the two senders' events may interleave.
  auto from = [](const Recorder& r, std::int32_t sender) {
    std::vector<EventData> events;
    for (const auto& e : r.Events) {
      if (e.Sender == sender) events.push_back(e);
    }
    return events;
  };
  for (const auto* r : {&host.recorder, &guest.recorder}) {
    const auto events = from(*r, 2);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Code, 0);
    EXPECT_EQ(events[0].Content, PropertyValue(std::int32_t{2}));
  }
  const auto hostEvents = from(guest.recorder, 1);
  ASSERT_EQ(hostEvents.size(), 3u);
  for (std::int32_t i = 0; i < 3; ++i) EXPECT_EQ(hostEvents[static_cast<std::size_t>(i)].Content, PropertyValue(i));
  // The host already holds the guest's first event, so this one is found at index 1.
  ASSERT_TRUE(guest.client.OpRaiseEvent(9, std::string("late"), {ReceiverGroup::Others}, {}));
  ASSERT_TRUE(ServiceUntil([&] { return host.recorder.Events.size() == 2; }));
  EXPECT_EQ(host.recorder.Events[1].Content, PropertyValue(std::string("late")));
}

// Property changes merge in order on every member; open, visible and the
// master hand-over reach everyone; the master is re-chosen when it leaves.
TEST_P(RoomTest, RoomChangesPropagate) {
  ASSERT_NO_FATAL_FAILURE(Meet(MatchRoom(1, 0, "props")));
  TestClient& host = *host_;
  TestClient& guest = *guest_;

  // The three entries cover an overwrite of C0 from 1 to 0, an integer key with bytes, and a new
  // text key with a bool.
  PropertyTable changes;
  changes.Set(std::string("C0"), std::int32_t{0});
  changes.Set(std::int32_t{9}, std::vector<std::byte>{std::byte{1}, std::byte{2}});
  changes.Set(std::string("flag"), true);
  Room& hostRoom = *host.client.CurrentRoom();
  EXPECT_TRUE(hostRoom.SetCustomProperties(changes));
  EXPECT_EQ(hostRoom.CustomProperties().Get<std::int32_t>(std::string("C0")), 1) << "changed only by the broadcast";
  EXPECT_TRUE(hostRoom.SetIsOpen(false));
  EXPECT_TRUE(hostRoom.SetIsVisible(false));
  EXPECT_TRUE(hostRoom.SetMasterClient(2));
  // The hand-over was requested last and changes are broadcast in order, so once a member has seen
  // it, the properties and both flags have arrived too.
  ASSERT_TRUE(ServiceUntil([&] { return guest.recorder.Saw("master 2") && host.recorder.Saw("master 2"); }));
  for (TestClient* c : {&host, &guest}) {
    const Room& room = *c->client.CurrentRoom();
    // Merging keeps what the change does not name: C1 stays as created, C0 becomes 0, and the two
    // new keys are added.
    PropertyTable expected = MatchRoom().Options.CustomRoomProperties;
    expected.Merge(changes);
    EXPECT_EQ(room.CustomProperties(), expected);
    EXPECT_FALSE(room.IsOpen());
    EXPECT_FALSE(room.IsVisible());
    EXPECT_EQ(room.MasterClientId(), 2);
    EXPECT_TRUE(room.GetPlayer(2)->IsMasterClient);
    EXPECT_FALSE(room.GetPlayer(1)->IsMasterClient);
    // The 3 counts the changed entries, not the whole table, which by now also holds C1.
    EXPECT_TRUE(c->recorder.Saw("properties 3"));
  }

  // The guest is master at this point, so its departure forces a new choice, and the role falls
  // back to actor 1. Passing false gives the seat up for good; true would keep it as inactive.
  auto leave = guest.client.LeaveRoomAsync(false);
  ASSERT_TRUE(ServiceUntil([&] { return leave.IsCompleted() && host.recorder.Saw("master 1"); }));
  EXPECT_TRUE(leave.IsCompletedSuccessfully());
  EXPECT_TRUE(guest.recorder.Saw("left room"));
  EXPECT_EQ(guest.client.State(), ClientState::ConnectedToMasterServer);
  EXPECT_TRUE(host.recorder.Saw("player left 2"));
  EXPECT_EQ(host.client.CurrentRoom()->PlayerCount(), 1);
  EXPECT_FALSE(guest.client.CurrentRoom());
  EXPECT_TRUE(guest.client.LeaveRoomAsync(false).IsFaulted()) << "leaving outside a room";
}

// A dropped actor keeps its seat, inactive, for the player TTL: a rejoin
// restores it, a plain join by that user is refused, and after the TTL the
// seat is gone.
TEST_P(RoomTest, DroppedActorRejoinsWithinTheTtlOnly) {
  ASSERT_NO_FATAL_FAILURE(Meet(MatchRoom(1, 0, "ttl")));
  TestClient& host = *host_;
  TestClient& guest = *guest_;

  // The cause given here is the one the dropped client records. The host sees a leave marked
  // inactive, and the player stays in its room's list.
  Server().DropUser("guest", DisconnectCause::ClientTimeout);
  ASSERT_TRUE(ServiceUntil([&] { return !guest.recorder.Disconnects.empty() && host.recorder.Saw("player left 2 inactive"); }));
  EXPECT_EQ(guest.recorder.Disconnects.back(), DisconnectCause::ClientTimeout);
  EXPECT_TRUE(host.client.CurrentRoom()->GetPlayer(2)->IsInactive);

  ASSERT_TRUE(guest.client.Reconnect());
  ASSERT_TRUE(ServiceUntil([&] { return guest.recorder.Connected; }));
  // The user is known to the room, yet a plain join gets its own error code: the seat can be taken
  // back only by a rejoin. The refusal leaves the client able to send that rejoin below.
  ASSERT_TRUE(guest.client.OpJoinRoom(MatchRoom(1, 0, "ttl")));
  ASSERT_TRUE(ServiceUntil([&] { return guest.recorder.LastCode != 0; }));
  EXPECT_EQ(guest.recorder.LastCode, error_code::kJoinFailedFoundInactiveJoiner);

  // Rejoining 9000 ms after the drop is in time. The later step of 2000 ms brings the total to
  // 11000, past the expiry set at the drop, which shows that the rejoin cancelled it.
  Clock().Advance(std::chrono::milliseconds(9000));
  // The log still holds "entered 2" from the first meeting, which would satisfy the wait below
  // before the rejoin had happened.
  host.recorder.Log.clear();
  ASSERT_TRUE(guest.client.OpRejoinRoom("ttl"));
  ASSERT_TRUE(ServiceUntil([&] { return guest.recorder.Joined && host.recorder.Saw("entered 2"); }));
  EXPECT_EQ(guest.client.LocalActorNumber(), 2);
  EXPECT_FALSE(host.client.CurrentRoom()->GetPlayer(2)->IsInactive);
  Clock().Advance(std::chrono::milliseconds(2000));  // the first TTL timer must not remove the returned actor
  Settle();
  EXPECT_NE(host.client.CurrentRoom()->GetPlayer(2), nullptr);

  // Leaving as inactive works like a drop; past the TTL the seat is removed.
  host.recorder.Log.clear();
  auto leave = guest.client.LeaveRoomAsync(true);
  ASSERT_TRUE(ServiceUntil([&] { return leave.IsCompleted() && host.recorder.Saw("player left 2 inactive"); }));
  // Emptied again so that the check after the expiry sees only what the removal itself reports,
  // which should be nothing.
  host.recorder.Log.clear();
  Clock().Advance(std::chrono::milliseconds(10001));
  Settle();
  EXPECT_EQ(host.client.CurrentRoom()->GetPlayer(2), nullptr);
  EXPECT_TRUE(host.recorder.Log.empty()) << "an inactive actor's removal is no second leave: " << ::testing::PrintToString(host.recorder.Log);
  // The code of the refused plain join is still stored, so it is cleared before the next wait. The
  // host keeps the room alive; the rejoin therefore fails for the missing seat, not for a missing
  // room.
  guest.recorder.LastCode = 0;
  ASSERT_TRUE(guest.client.OpRejoinRoom("ttl"));
  ASSERT_TRUE(ServiceUntil([&] { return guest.recorder.LastCode != 0; }));
  EXPECT_EQ(guest.recorder.LastCode, error_code::kJoinFailedWithRejoinerNotFound);
}

// A room's properties stay small enough for every join answer: a create
// above the size cap fails with invalid operation; a change that would
// pass the size or the count cap is dropped, and the room goes on as before.
TEST_P(RoomTest, RoomPropertiesAreCapped) {
  const auto blob = [](std::size_t size) { return PropertyValue(std::vector<std::byte>(size, std::byte{1})); };
  EnterRoomArgs large = MatchRoom(1, 0, "large");
  // 70 KiB is above the size cap on its own, while the 40 KiB blobs below fit singly but not
  // together.
  large.Options.CustomRoomProperties.Set(std::int32_t{7}, blob(70 * 1024));
  TestClient& creator = Connected("creator");
  ASSERT_TRUE(creator.client.OpCreateRoom(large));
  ASSERT_TRUE(ServiceUntil([&] { return creator.recorder.LastCode != 0; }));
  EXPECT_EQ(creator.recorder.LastCode, error_code::kInvalidOperation);
  // A refused create leaves no room behind.
  EXPECT_EQ(Server().RoomCount(), 0u);

  ASSERT_NO_FATAL_FAILURE(Meet(MatchRoom(1, 0, "capped")));
  PropertyTable half;
  half.Set(std::int32_t{7}, blob(40 * 1024));
  PropertyTable otherHalf;
  otherHalf.Set(std::int32_t{8}, blob(40 * 1024));
  PropertyTable manyKeys, moreKeys;
  // Keys 100 to 299 are 200 entries and fit beside the earlier ones; keys 300 to 399 would take
  // the table past 300 entries and are refused as a whole.
  for (std::int32_t key = 100; key < 300; ++key) manyKeys.Set(key, key);
  for (std::int32_t key = 300; key < 400; ++key) moreKeys.Set(key, key);
  PropertyTable last;
  last.Set(std::string("C0"), std::int32_t{5});
  Room& room = *host_->client.CurrentRoom();
  // The order is part of the test: each oversized change follows the one that used up the space.
  // The calls return true even for changes the server then drops, so the small C0 change goes last
  // as a marker that all five were handled.
  for (const PropertyTable* changes : {&half, &otherHalf, &manyKeys, &moreKeys, &last}) {
    ASSERT_TRUE(room.SetCustomProperties(*changes));
  }
  // Broadcasts keep their order: once the last change is seen, so is any before it.
  ASSERT_TRUE(ServiceUntil([&] {
    return host_->client.CurrentRoom()->CustomProperties().Get<std::int32_t>(std::string("C0")) == 5 &&
           guest_->client.CurrentRoom()->CustomProperties().Get<std::int32_t>(std::string("C0")) == 5;
  }));
  for (TestClient* c : {host_, guest_}) {
    const PropertyTable& seen = c->client.CurrentRoom()->CustomProperties();
    // 299 is the last key of the accepted batch and 300 the first of the refused one. Key 8
    // belongs to the second blob, which would have made 80 KiB.
    EXPECT_TRUE(seen.Contains(std::int32_t{7}) && seen.Contains(std::int32_t{299}));
    EXPECT_FALSE(seen.Contains(std::int32_t{8})) << "the change past the size cap was applied";
    EXPECT_FALSE(seen.Contains(std::int32_t{300})) << "the change past the count cap was applied";
  }
  // The room's whole table still reaches a newcomer in its join answer.
  auto leave = guest_->client.LeaveRoomAsync(false);
  ASSERT_TRUE(ServiceUntil([&] { return leave.IsCompleted(); }));
  // The room seats two, so the newcomer can enter only after the guest's leave has completed.
  TestClient& late = Connected("late");
  ASSERT_TRUE(late.client.OpJoinRoom(MatchRoom(1, 0, "capped")));
  ASSERT_TRUE(ServiceUntil([&] { return late.recorder.Joined; }));
  EXPECT_EQ(late.client.CurrentRoom()->CustomProperties(), host_->client.CurrentRoom()->CustomProperties());
}

// An event wrapped for its receivers may outgrow the frame cap: that
// receiver is disconnected, the sender and the server go on.
TEST_P(RoomTest, EventAboveTheFrameCapDropsOnlyItsReceiver) {
  ASSERT_NO_FATAL_FAILURE(Meet(MatchRoom(1, 0, "big")));
  // Looks for the largest payload whose request still fits in a frame. Encoding adds some bytes,
  // so the search starts at the cap and shrinks until the whole request fits.
  std::size_t size = kMaxFrameBytes;
  const auto request = [&] {
    return wire::Encode(wire::Request(wire::RaiseEvent{1, std::vector<std::byte>(size), ReceiverGroup::Others}));
  };
  while (request().size() > kMaxFrameBytes) --size;
  // Checks the premise: the same payload as an event, now carrying its sender, must exceed the
  // cap. If it still fitted, the rest of the test would prove nothing.
  ASSERT_GT(wire::Encode(wire::ServerMessage(wire::Event{EventData{1, std::vector<std::byte>(size), 1}})).size(),
            kMaxFrameBytes);
  ASSERT_TRUE(host_->client.OpRaiseEvent(1, std::vector<std::byte>(size), RaiseEventOptions{}, SendOptions{}));
  // The host sees an inactive leave, so the guest was dropped and keeps its seat, as after a
  // time-out.
  ASSERT_TRUE(ServiceUntil([&] { return !guest_->recorder.Disconnects.empty() && host_->recorder.Saw("player left 2 inactive"); }));
  EXPECT_EQ(guest_->recorder.Disconnects.back(), DisconnectCause::ServerLogic);
  EXPECT_TRUE(guest_->recorder.Events.empty());
  EXPECT_TRUE(host_->client.InRoom());
  TestClient& next = Connected("next");
  EXPECT_TRUE(next.client.IsConnectedAndReady());
}

// A valid token vouches for its own user only: stating another user id
// with it is refused, so that user's inactive seat stays theirs.
TEST_P(RoomTest, TokenOfOneUserCannotTakeAnothersSeat) {
  ASSERT_NO_FATAL_FAILURE(Meet(MatchRoom(1, 0, "seat")));
  // Installed after Meet, so the players already connected needed no token. From here on a connect
  // must carry "tok-" plus its user id, for example "tok-guest" for "guest".
  Server().SetAuthValidator([](const AuthValues& values) {
    auto it = values.Parameters.find("token");
    return it != values.Parameters.end() && it->second == "tok-" + values.UserId;
  });
  Server().DropUser("guest", DisconnectCause::ClientTimeout);
  ASSERT_TRUE(ServiceUntil([&] { return host_->recorder.Saw("player left 2 inactive"); }));

  // The client is set up as "guest" but its auth values name "host" with the host's valid token.
  // The validator accepts that pair, so the refusal has to come from comparing the two user ids.
  TestClient& thief = AddClient("guest");
  thief.client.SetAuthValues(AuthValues{"host", {{"token", "tok-host"}}});
  ASSERT_TRUE(thief.client.Connect(Settings()));
  ASSERT_TRUE(ServiceUntil([&] { return !thief.recorder.Disconnects.empty(); }));
  EXPECT_EQ(thief.recorder.Disconnects.back(), DisconnectCause::InvalidAuthentication);

  // The real owner, with a token of its own, still gets actor number 2 back.
  guest_->client.SetAuthValues(AuthValues{"guest", {{"token", "tok-guest"}}});
  ASSERT_TRUE(guest_->client.Reconnect());
  ASSERT_TRUE(ServiceUntil([&] { return guest_->recorder.Connected; }));
  ASSERT_TRUE(guest_->client.OpRejoinRoom("seat"));
  ASSERT_TRUE(ServiceUntil([&] { return guest_->recorder.Joined; }));
  EXPECT_EQ(guest_->client.LocalActorNumber(), 2);
}

// A room without active actors lives for its empty-room TTL.
TEST_P(RoomTest, EmptyRoomLivesForItsTtl) {
  TestClient& host = Connected("host");
  ASSERT_TRUE(CreateRoom(host, MatchRoom(1, 0, "empty")));
  // The only actor turns inactive, and although its seat remains, the room counts as empty and its
  // expiry starts.
  Server().DropUser("host", DisconnectCause::ClientTimeout);
  ASSERT_TRUE(ServiceUntil([&] { return !host.recorder.Disconnects.empty(); }));
  Clock().Advance(std::chrono::milliseconds(4999));
  EXPECT_EQ(Server().RoomNames(), std::vector<std::string>{"empty"});
  ASSERT_TRUE(host.client.Reconnect());
  ASSERT_TRUE(ServiceUntil([&] { return host.recorder.Connected; }));
  ASSERT_TRUE(host.client.OpRejoinRoom("empty"));
  ASSERT_TRUE(ServiceUntil([&] { return host.recorder.Joined; }));
  EXPECT_TRUE(host.client.LocalPlayer()->IsMasterClient);
  // 4999 + 10 = 5009 ms since the drop, which is past the room's 5000 ms.
  Clock().Advance(std::chrono::milliseconds(10));
  EXPECT_EQ(Server().RoomCount(), 1u) << "the expiry was cancelled by the rejoin";

  auto leave = host.client.LeaveRoomAsync(false);
  ASSERT_TRUE(ServiceUntil([&] { return leave.IsCompleted(); }));
  // The count starts anew at this leave: at 4999 ms the room still stands, and one more
  // millisecond, exactly 5000, removes it.
  Clock().Advance(std::chrono::milliseconds(4999));
  EXPECT_EQ(Server().RoomCount(), 1u);
  Clock().Advance(std::chrono::milliseconds(1));
  EXPECT_EQ(Server().RoomCount(), 0u);
}

// One refused operation. Arrange may be null; otherwise it prepares the server or the host's room
// "taken" before the guest connects. Operate sends the guest's request, and Expected is the last
// line of the guest's log, naming the failure callback and its code.
struct FailureCase {
  std::string Name;
  std::function<void(FakeRelayServer&, TestClient& host)> Arrange;
  std::function<bool(RelayClient&)> Operate;
  std::string Expected;
};

// Each refused room operation answers its own failure callback and code,
// and leaves the client on the master server.
TEST_P(RoomTest, RefusedRoomOperationsAnswerTheirCodes) {
  auto named = [](const std::string& name) { return MatchRoom(1, 0, name); };
  // A join-or-create reports the step that failed: "taken" exists and is full, so the join fails,
  // while "fresh" does not exist, so the create fails. The injected codes 1234 and 4321 must come
  // through unchanged. The lambdas hold references to locals, so the table may not outlive this
  // test.
  const std::vector<FailureCase> cases{
      {"duplicate", nullptr, [&](RelayClient& c) { return c.OpCreateRoom(named("taken")); }, "create failed 32766"},
      {"missing", nullptr, [&](RelayClient& c) { return c.OpJoinRoom(named("nowhere")); }, "join failed 32758"},
      {"rejoin missing", nullptr, [&](RelayClient& c) { return c.OpRejoinRoom("nowhere"); }, "join failed 32758"},
      {"closed", [](FakeRelayServer&, TestClient& h) { h.client.CurrentRoom()->SetIsOpen(false); },
       [&](RelayClient& c) { return c.OpJoinRoom(named("taken")); }, "join failed 32764"},
      {"full",
       [&](FakeRelayServer&, TestClient&) {
         // The filler must be inside before the guest asks, since only then are both seats taken.
         TestClient& other = Connected("filler");
         other.client.OpJoinRoom(named("taken"));
         ServiceUntil([&] { return other.recorder.Joined; });
       },
       [&](RelayClient& c) { return c.OpJoinOrCreateRoom(named("taken")); }, "join failed 32765"},
      {"injected create", [](FakeRelayServer& s, TestClient&) { s.FailNextCreate(1234); },
       [&](RelayClient& c) { return c.OpJoinOrCreateRoom(named("fresh")); }, "create failed 1234"},
      {"injected join", [](FakeRelayServer& s, TestClient&) { s.FailNextJoin(4321); },
       [&](RelayClient& c) { return c.OpJoinRandomRoom(RandomArgs()); }, "random failed 4321"},
      {"unknown plugin", nullptr,
       [&](RelayClient& c) {
         EnterRoomArgs args = named("plugged");
         args.Options.Plugins = {"NoSuchPlugin"};
         return c.OpCreateRoom(args);
       },
       "create failed 32751"},
  };
  int serial = 0;
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Fresh names per case, so rooms of earlier cases do not interfere.
    TestClient& host = Connected("host" + std::to_string(++serial));
    EnterRoomArgs hostArgs = named("taken");
    ASSERT_TRUE(CreateRoom(host, hostArgs)) << c.Name;
    if (c.Arrange) c.Arrange(Server(), host);
    // Lets a change from Arrange, such as closing the room, reach the server before the guest's
    // request.
    Settle();
    TestClient& guest = Connected("guest" + std::to_string(serial));
    ASSERT_TRUE(c.Operate(guest.client));
    ASSERT_TRUE(ServiceUntil([&] { return guest.recorder.LastCode != 0; }));
    EXPECT_EQ(guest.recorder.Log.back(), c.Expected);
    EXPECT_EQ(guest.client.State(), ClientState::ConnectedToMasterServer);
    // Clear the stage: the host and any filler leave, so "taken" is free again.
    host.client.Disconnect();
    guest.client.Disconnect();
    // Runs after every case, including those that had no filler.
    Server().DropUser("filler", DisconnectCause::ClientTimeout);
    Settle();
    // Disconnected players may keep seats, and an empty room outlives them for a while. A minute
    // is past these limits; a surviving "taken" would make the next host's create fail as a
    // duplicate.
    Clock().Advance(std::chrono::seconds(60));
    ASSERT_EQ(Server().RoomCount(), 0u);
  }
}

// The awaitable create faults with the service's code.
TEST_P(RoomTest, CreateAndJoinCompletesOrFaultsWithTheCode) {
  TestClient& host = Connected("host");
  // A disconnect ends the pending create, completed in the next Service.
  auto cut = host.client.CreateAndJoinRoomAsync(MatchRoom());
  host.client.Disconnect();
  EXPECT_FALSE(cut.IsCompleted());
  Settle();
  EXPECT_TRUE(cut.IsFaulted());
  ASSERT_TRUE(host.client.Reconnect());
  ASSERT_TRUE(ServiceUntil([&] { return host.recorder.Connected; }));

  // The injected failure is used up by one create, so the same call further down succeeds.
  Server().FailNextCreate(error_code::kGameIdAlreadyExists);
  auto failed = host.client.CreateAndJoinRoomAsync(MatchRoom());
  ASSERT_TRUE(ServiceUntil([&] { return failed.IsCompleted(); }));
  // Result() rethrows the stored fault. Reaching the line after it means that nothing was thrown,
  // which must count as a failure too.
  try {
    failed.Result();
    ADD_FAILURE() << "no fault";
  } catch (const RelayOperationException& e) {
    EXPECT_EQ(e.Code(), error_code::kGameIdAlreadyExists);
  }
  auto created = host.client.CreateAndJoinRoomAsync(MatchRoom());
  // The second call faults at once, without waiting for the server, and the first one still
  // completes.
  EXPECT_TRUE(host.client.CreateAndJoinRoomAsync(MatchRoom()).IsFaulted()) << "refused while pending";
  ASSERT_TRUE(ServiceUntil([&] { return created.IsCompleted(); }));
  EXPECT_TRUE(created.IsCompletedSuccessfully());
  EXPECT_TRUE(host.client.InRoom());
  EXPECT_FALSE(host.client.CurrentRoom()->Name().empty()) << "the server names unnamed rooms";
  EXPECT_TRUE(host.recorder.Saw("created"));
}

// With a delay set, answers wait on the server's clock.
TEST_P(RoomTest, DelayHoldsAnswersUntilTheClockMoves) {
  TestClient& host = Connected("host");
  // Set only after the client has connected, so that the connect itself is not held back.
  Server().SetDelay(std::chrono::seconds(1));
  ASSERT_TRUE(host.client.OpCreateRoom(MatchRoom()));
  // Gives the request time to reach the server and an early answer time to show, both before the
  // clock moves.
  Settle();
  EXPECT_FALSE(host.recorder.Joined);
  Clock().Advance(std::chrono::seconds(1));
  EXPECT_TRUE(ServiceUntil([&] { return host.recorder.Joined; }));
}

// Without this, the parameterized tests above would have no values to run with. TransportName
// supplies the suffix that tells the two runs apart.
INSTANTIATE_TEST_SUITE_P(Transports, RoomTest, ::testing::Values(Transport::InProcess, Transport::Tcp), TransportName);

}  // namespace
}  // namespace bc::relay::testing
