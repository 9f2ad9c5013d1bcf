// The room operations of MatchSessionManager: room arguments, quick
// matchmaking, code rooms, the room's lobby keys and the start events, and
// the callbacks that complete the pending join.
#include <cstdint>
#include <exception>
#include <string>
#include <utility>

#include "backend/core/log/logger_scope.h"
#include "data/tables/rows/stage_rows.h"
#include "data/tables/table_loader.h"
#include "match/game_room_options.h"
#include "match/match_session_manager.h"
#include "match/match_session_state.h"
#include "match/ports/game_service_ports.h"
#include "match/relay_statics.h"
#include "match/room_keys.h"
#include "platform/async/frame_waits.h"
#include "platform/core/composite_format.h"
#include "platform/core/errors.h"
#include "platform/crypto/guid.h"
#include "platform/engine/log_console.h"
#include "shell/Common/game_error_code.h"

namespace bc::match {
namespace {

// The number also goes into lobby names, room names and the GameMode property, so clients must
// agree on the enum's values.
std::int32_t ModeValue(data::EGameMode mode) { return static_cast<std::int32_t>(mode); }

// Mode value 3 gives "match_lobby_3". Quick matches and code rooms both take their lobby from
// here.
std::string LobbyName(data::EGameMode mode) { return core::CompositeFormatOf("match_lobby_{0}", ModeValue(mode)); }

// Keeps the given code for the caller, unlike CreateFailResult, whose code is fixed at -1.
// IsRejoin stays at its default.
JoinRoomResult Failure(std::int32_t code) {
  JoinRoomResult result;
  result.IsSuccess = false;
  result.ErrorCode = code;
  return result;
}

// The registered client's current room, or none.
relay::Room* ClientRoom() { return RelayStatics::Client ? RelayStatics::Client->CurrentRoom() : nullptr; }

// Only the room's master raises the start events and changes its lobby keys.
relay::Room* RoomIfMaster() {
  // A room is found only through a registered client, so the client can be dereferenced once the
  // null test has passed.
  relay::Room* room = ClientRoom();
  return room != nullptr && room->MasterClientId() == RelayStatics::Client->LocalActorNumber() ? room : nullptr;
}

// The room leaves the quick match's search ("C0" 0) with its player count fixed.
void CloseToSearch(relay::Room& room, std::int32_t maxPlayerCount) {
  // Both keys go out in one property change. SendStartGameEvent passes the current player count,
  // CloseRoom passes 0.
  relay::PropertyTable changes;
  changes.Set(std::string(MatchingSqlKey::RoomOpen), std::int32_t{0});
  changes.Set(PropertyId::MaxPlayerCount, maxPlayerCount);
  room.SetCustomProperties(changes);
}

// Dereferences the client and its room unchecked, so callers first make sure through RoomIfMaster
// that both exist. The event's payload is the room's player count.
void RaiseToRoom(std::uint8_t code, relay::ReceiverGroup receivers) {
  relay::RaiseEventOptions options;
  options.Receivers = receivers;
  relay::SendOptions send;
  send.Reliability = true;
  const std::int32_t playerCount = RelayStatics::Client->CurrentRoom()->PlayerCount();
  RelayStatics::Client->OpRaiseEvent(code, relay::PropertyValue{playerCount}, options, send);
}

// A code room by its name: joined, or created when missing and asked to.
// A refused request checks the connection and fails as the client's own.
async::Task<JoinRoomResult> EnterCodeRoom(data::EGameMode mode, std::string roomCode,
                                          std::function<void(relay::PropertyTable&)> extraStep, bool createWhenMissing) {
  const std::string lobby = LobbyName(mode);
  engine::LogConsole::Log((createWhenMissing ? "JoinOrCreateRoom lobby : " : "JoinRoom lobby : ") + lobby);
  // Building the argument also checks that a client is registered, which the requests below rely
  // on. Code rooms are marked private, so the quick match's filter passes them over.
  const EnterRoomArgument argument = MatchSessionManager::CreateEnterRoomArgument(mode, lobby, true, roomCode, extraStep);
  const bool accepted = createWhenMissing ? RelayStatics::Client->OpJoinOrCreateRoom(argument.Args)
                                          : RelayStatics::Client->OpJoinRoom(argument.Args);
  if (!accepted) {
    // The check's answer is not used: the caller gets the -1 failure even when the connection is
    // restored.
    co_await MatchSessionManager::ReconnectedCheck(std::string());
    co_return MatchSessionManager::CreateFailResult(false);
  }
  // Completed by OnJoinedRoom with success, or by the join and create failure callbacks with the
  // relay's code.
  co_return co_await MatchSessionManager::Shared().NewPendingJoin();
}

}  // namespace

// Builds the name, options and lobby of a room without sending anything. It throws when no client
// is registered, and it also clears the shared rejoin flag.
EnterRoomArgument MatchSessionManager::CreateEnterRoomArgument(
    data::EGameMode mode, const std::string& lobbyName, bool isPrivate, const std::string& roomCode,
    const std::function<void(relay::PropertyTable&)>& extraStep) {
  ValidateCheck();
  relay::PropertyTable properties;
  // StartSessionRunner reads Seed and GameMode back from the room as 32-bit integers and refuses
  // to start without either.
  properties.Set(PropertyId::Seed, crypto::Guid::NewGuid().HashCode());
  properties.Set(PropertyId::CreateTime, TimeWrapperPort::UtcNow().Ticks());
  properties.Set(PropertyId::MaxPlayerCount, std::int32_t{2});
  properties.Set(PropertyId::GameMode, ModeValue(mode));
  properties.Set(PropertyId::MasterClientName, RelayStatics::Client->NickName());
  properties.Set(std::string(MatchingSqlKey::RoomOpen), std::int32_t{1});
  properties.Set(std::string(MatchingSqlKey::IsPrivate), std::int32_t{isPrivate ? 1 : 0});
  // Runs after the defaults are set, so the caller's step can add keys, such as the RoomId of a
  // quick match, or overwrite the ones above.
  if (extraStep) extraStep(properties);

  // Mode 1 with code "AB12" gives "1AB12", so one code names different rooms in different modes.
  // An empty code leaves the name empty, without the mode prefix.
  const std::string roomName = roomCode.empty() ? roomCode : core::CompositeFormatOf("{0}{1}", ModeValue(mode), roomCode);
  engine::LogConsole::Log("RoomCode : " + roomName);

  EnterRoomArgument argument;
  argument.Args.RoomName = roomName;
  argument.Args.Options =
      GameRoomOptions(2, {MatchingSqlKey::RoomOpen, MatchingSqlKey::IsPrivate}, std::move(properties));
  argument.Args.Lobby = relay::TypedLobby{lobbyName, relay::LobbyType::SqlLobby};
  // OnJoinedRoom copies this flag into its result; left over from an earlier rejoin, it would mark
  // a fresh join as one.
  Shared().isRejoin = false;
  return argument;
}

// Searches for an open public room again and again, and creates one after enough misses.
// Cancellation is returned as a MatchingCancelled result. The token is not handed to the join
// wait, so a cancel during a search is noticed once the relay has answered, and a join that
// succeeded is still returned.
async::Task<JoinRoomResult> MatchSessionManager::MatchMaking(data::EGameMode mode, async::CancellationToken token) {
  ValidateCheck();
  const std::string lobby = LobbyName(mode);
  engine::LogConsole::Log("MatchMaking lobby : " + lobby);
  relay::JoinRandomArgs args;
  args.Lobby = relay::TypedLobby{lobby, relay::LobbyType::SqlLobby};
  // Read before the first search, since the row supplies both the number of misses allowed and the
  // delay between searches.
  const auto modeRow = data::TableLoader::GetTable<data::ModeTable>(ModeValue(mode));
  if (!modeRow) {
    throw core::InvalidOperationException(core::CompositeFormatOf("ModeTable has no row for game mode {0}", ModeValue(mode)));
  }
  // Counts misses from -1, so creation begins after QuickSearchCount + 1 of them. With a
  // QuickSearchCount of 2, three misses take it to 0, 1 and 2, and the third passes the test
  // below. With 0, the first miss is enough.
  std::int32_t findCount = -1;
  try {
    for (;;) {
      if (token.IsCancellationRequested()) break;
      // Matches the two keys that CreateEnterRoomArgument sets: a public room starts with 1 and 0,
      // and CloseToSearch takes it out by setting the first to 0.
      args.SqlLobbyFilter =
          std::string(MatchingSqlKey::RoomOpen) + " = 1 AND " + std::string(MatchingSqlKey::IsPrivate) + " = 0";
      backend::LoggerScope::Current()->Info(core::CompositeFormatOf("TryMatchMaking Count:{0}", findCount + 1),
                                            core::Json{{"sql", args.SqlLobbyFilter}});

      // A fresh pending join for each search, made before the request so that the callback finds
      // it waiting.
      auto pending = Shared().NewPendingJoin();
      if (!RelayStatics::Client->OpJoinRandomRoom(args)) {
        // A refused request brings no callback to complete the pending join, so it is dropped
        // here.
        Shared().ClearPendingJoin();
        co_return CreateFailResult(false);
      }
      const JoinRoomResult joined = co_await std::move(pending);
      if (joined.ErrorCode == relay::error_code::kOk) co_return joined;
      // Only "no match found" leads to another search; any other code ends matchmaking and is
      // passed on unchanged.
      if (joined.ErrorCode != relay::error_code::kNoRandomMatchFound) co_return Failure(joined.ErrorCode);

      ++findCount;
      if (token.IsCancellationRequested()) break;
      engine::LogConsole::Log(core::CompositeFormatOf("Search Result : {0}", joined.ErrorCode));

      // The count is not reset when the room service refuses, so each later miss asks it again
      // after the usual delay.
      if (findCount >= modeRow->QuickSearchCount) {
        CreateRoomRequest request;
        request.gameMode = mode;
        request.isPrivate = false;
        const CreateRoomResponse response = co_await CreateRoomRpcPort::Get()->Start_Noloading(request);
        if (!response.Ok()) {
          engine::LogConsole::Log("RoomCreate Fail");
        } else {
          engine::LogConsole::Log("NoRandomMatchFound create room");
          engine::LogConsole::Log("Create Room Id : " + response.roomId);
          const std::function<void(relay::PropertyTable&)> addRoomId = [roomId = response.roomId](relay::PropertyTable& table) {
            table.Set(PropertyId::RoomId, roomId);
          };
          // Created as public and open, so other players' searches can find it. The id from the
          // room service travels as a room property.
          const EnterRoomArgument argument = CreateEnterRoomArgument(mode, lobby, false, std::string(), addRoomId);
          // A failed creation faults with the service's code and reaches the caller.
          co_await RelayStatics::Client->CreateAndJoinRoomAsync(argument.Args);
          JoinRoomResult created;
          created.IsSuccess = true;
          created.ErrorCode = relay::error_code::kOk;
          created.IsCreate = true;
          co_return created;
        }
      }

      // A cancel during this wait throws, and the catch below turns it into the common cancelled
      // result.
      co_await async::Delay(async::FromSeconds(modeRow->QuickSearchAfterDelay), async::DelayType::DeltaTime, token);
      if (token.IsCancellationRequested()) break;
    }
  } catch (const core::OperationCanceledException&) {
    // The wait was cancelled; answered below like a cancellation seen between steps.
  }
  co_return Failure(static_cast<std::int32_t>(shell::GameErrorCode::MatchingCancelled));
}

// Not a coroutine itself: it moves its arguments into EnterCodeRoom's task, which owns them while
// it is suspended.
async::Task<JoinRoomResult> MatchSessionManager::JoinOrCreateRoomAsync(
    data::EGameMode mode, std::string roomCode, std::function<void(relay::PropertyTable&)> extraStep) {
  return EnterCodeRoom(mode, std::move(roomCode), std::move(extraStep), true);
}

// A missing room is a failure here, and there is no extra step because nothing is created.
async::Task<JoinRoomResult> MatchSessionManager::JoinRoomAsync(data::EGameMode mode, std::string roomCode) {
  return EnterCodeRoom(mode, std::move(roomCode), nullptr, false);
}

// Changes the private key alone. The quick match also wants the open key at 1, so a room already
// closed to search stays unfound.
void MatchSessionManager::SetRoomPublic() {
  relay::Room* room = ClientRoom();
  if (room == nullptr) return;
  relay::PropertyTable changes;
  changes.Set(std::string(MatchingSqlKey::IsPrivate), std::int32_t{0});
  room->SetCustomProperties(changes);
}

// Takes the room out of the quick match's filter first, then closes and hides it. Does nothing
// outside a room.
void MatchSessionManager::CloseRoom() {
  relay::Room* room = ClientRoom();
  if (room == nullptr) return;
  CloseToSearch(*room, 0);
  room->SetIsOpen(false);
  room->SetIsVisible(false);
}

// Does nothing unless the local player is the room's master. The room leaves the search before the
// event goes out, and the event reaches the master too.
void MatchSessionManager::SendStartGameEvent() {
  relay::Room* room = RoomIfMaster();
  if (room == nullptr) return;
  CloseToSearch(*room, RelayStatics::RoomPlayerCount());
  RaiseToRoom(RelayEventCode::GameStart, relay::ReceiverGroup::All);
}

// Goes to the others only, so the master gets no event back from its own call. The room's keys
// stay as they are.
void MatchSessionManager::SendMatchStartEvent() {
  if (RoomIfMaster() == nullptr) return;
  RaiseToRoom(RelayEventCode::MatchStart, relay::ReceiverGroup::Others);
}

// Serves fresh joins and rejoins alike, told apart by the shared flag.
void MatchSessionManager::OnJoinedRoom() {
  engine::LogConsole::Log("OnJoinedRoom");
  State& state = Shared();
  JoinRoomResult result;
  result.IsSuccess = true;
  result.ErrorCode = relay::error_code::kOk;
  result.IsRejoin = state.isRejoin;

  // Rebuilt from the room before the event fires, so subscribers don't see players of an earlier
  // room.
  RelayStatics::ListRoomPlayer.clear();
  if (const relay::Room* room = ClientRoom()) {
    for (const auto& [actorNumber, player] : room->Players()) RelayStatics::ListRoomPlayer.push_back(player);
  }
  // With a second player already in the room, the match can no longer be cancelled from the popup.
  if (RelayStatics::RoomPlayerCount() > 1) MatchingPopupPort::Get()->SetCancelButton(false);
  // Subscribers run before the code awaiting the join is released.
  state.onJoinedRoom(result);
  state.CompletePendingJoin(result);
}

// Also drops the stored reconnect information, which OnJoinRoomFailed keeps. MatchMaking decides
// by the unchanged code whether to search again.
void MatchSessionManager::OnJoinRandomFailed(std::int32_t code, const std::string& /*message*/) {
  engine::LogConsole::Log("OnJoinRandomFailed");
  State& state = Shared();
  state.isRejoin = false;
  fw::ReconnectInformation::Reset();
  state.CompletePendingJoin(Failure(code));
}

// Also ends a failed rejoin, so the flag is cleared before the waiting code continues.
void MatchSessionManager::OnJoinRoomFailed(std::int32_t code, const std::string& message) {
  engine::LogConsole::Log(core::CompositeFormatOf("OnJoinRoomFailed {0}, {1}", code, message));
  State& state = Shared();
  state.isRejoin = false;
  state.CompletePendingJoin(Failure(code));
}

// Leaves the rejoin flag alone, since the paths that create rooms here clear it before their
// request.
void MatchSessionManager::OnCreateRoomFailed(std::int32_t code, const std::string& message) {
  engine::LogConsole::Log(core::CompositeFormatOf("[OnCreateRoomFailed] code : {0}, message : {1}", code, message));
  Shared().CompletePendingJoin(Failure(code));
}

}  // namespace bc::match
