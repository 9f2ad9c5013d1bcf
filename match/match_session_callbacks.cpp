/*
 * Turns relay client callbacks into settled waits and session events. Connection callbacks
 * complete the pending connection that Connect and ReConnect wait for, and a disconnect also
 * releases a pending join. Room callbacks keep RelayStatics::ListRoomPlayer in step before passing
 * the change on through the shared state. Start events are checked here before they are forwarded,
 * so their subscribers, the join manager among them, receive only accepted ones.
 */
#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "match/match_session_manager.h"
#include "match/match_session_state.h"
#include "match/ports/game_service_ports.h"
#include "match/relay_statics.h"
#include "match/room_keys.h"
#include "platform/async/forget.h"
#include "platform/core/composite_format.h"
#include "platform/engine/log_console.h"
#include "shell/Scene/scene_changer.h"
#include "shell/System/error_system.h"

namespace bc::match {

namespace {

using relay::DisconnectCause;

std::string StateText() {
  return RelayStatics::Client ? core::EnumToString(RelayStatics::Client->State()) : std::string("none");
}

// After a loss: the shared state is settled, every waiter is released, and
// a refused authentication sends the player back to the title.
async::Task<void> ReactToDisconnect(DisconnectCause cause) {
  auto& shared = MatchSessionManager::Shared();
  shared.isRejoin = false;
  engine::LogConsole::Log(
      core::CompositeFormatOf("OnDisconnected state : {0}, cause : {1}", StateText(), core::EnumToString(cause)));
  // Only these two causes cancel the shared source here; for the others, JoinGameManager's own
  // disconnect watch ends a running countdown. The exchange empties the shared slot before
  // cancelling, so code that runs on the cancellation no longer finds the source there.
  if (cause == DisconnectCause::ExceptionOnConnect || cause == DisconnectCause::Exception) {
    // Ends the matching waits that share this source.
    if (auto taken = std::exchange(RelayStatics::CancellationTokenSource, nullptr)) taken->Cancel();
  }
  // The waiter receives the cause itself, so ReConnect can tell a refused region from another
  // failure.
  shared.CompletePendingConnection(cause);
  shared.onDisconnect(cause);
  // Cleared after the disconnect handlers have been called, so they can still read the code of the
  // room that was lost.
  RelayStatics::CurrentRoomCode.clear();
  // A join still waiting would get no further answer from the lost connection, so it is given a
  // failed result.
  shared.CompletePendingJoin(MatchSessionManager::CreateFailResult(false));
  if (cause == DisconnectCause::InvalidAuthentication) co_await shell::SceneChanger::MoveScene("TitleScene", true);
}

// The start event decides everyone's battle, so only the room's current
// master may send it, and only with a known start value.
bool IsTrustedGameStart(const relay::EventData& event) {
  const auto client = RelayStatics::Client;
  const relay::Room* room = client ? client->CurrentRoom() : nullptr;
  // Without a current room there is no master to compare the sender with, so the event is refused.
  if (room == nullptr || event.Sender != room->MasterClientId()) return false;
  const auto* value = std::get_if<std::int32_t>(&event.Content);
  // Values 1 and 2 are accepted; 0, 3 or content of another type is refused. JoinGameManager
  // stores the accepted value as MaxPlayerCount.
  return value != nullptr && *value >= 1 && *value <= 2;
}

}  // namespace

void MatchSessionManager::OnConnected() { engine::LogConsole::Log("OnConnected"); }

void MatchSessionManager::OnConnectedToMaster() {
  // None stands for success: it is the value Connect and ReConnect hand back to their callers.
  // Reaching the master completes the wait; OnConnected only logs.
  Shared().CompletePendingConnection(DisconnectCause::None);
  engine::LogConsole::Log("OnConnectedToMaster");
}

void MatchSessionManager::OnDisconnected(DisconnectCause cause) {
  // The relay callback returns at once while the reaction may still wait for a scene change;
  // nobody awaits the task, so its errors are logged here.
  async::Forget(ReactToDisconnect(cause), [](std::exception_ptr error) { engine::LogConsole::LogException(error); });
}

void MatchSessionManager::OnPlayerEnteredRoom(const relay::RelayPlayer& player) {
  const auto client = RelayStatics::Client;
  const relay::Room* room = client ? client->CurrentRoom() : nullptr;
  engine::LogConsole::Log(core::CompositeFormatOf("OnPlayerEnteredRoom {0} : {1} / {2}", RelayStatics::RoomPlayerCount(),
                                                  player.ToJson(), room ? room->PlayerCount() : 0));
  RelayStatics::ListRoomPlayer.push_back(player);
  // With a second player listed the match concerns someone else too, so cancelling is withdrawn.
  if (RelayStatics::ListRoomPlayer.size() > 1) MatchingPopupPort::Get()->SetCancelButton(false);
  Shared().onPlayerEntered(player);
}

void MatchSessionManager::OnPlayerLeftRoom(const relay::RelayPlayer& player) {
  // Matched by actor number and not by the whole record, as the other details of a player may have
  // changed since the entry was stored.
  std::erase_if(RelayStatics::ListRoomPlayer,
                [&player](const relay::RelayPlayer& entry) { return entry.ActorNumber == player.ActorNumber; });
  Shared().onPlayerLeft(player);
}

void MatchSessionManager::OnMasterClientSwitched(const relay::RelayPlayer& newMaster) {
  Shared().onMasterSwitched(newMaster);
}

void MatchSessionManager::OnEvent(const relay::EventData& event) {
  auto& shared = Shared();
  switch (event.Code) {
    case RelayEventCode::GameStart:
      if (!IsTrustedGameStart(event)) {
        engine::LogConsole::LogWarning(
            core::CompositeFormatOf("Ignored a start event from actor {0} that is not the room's master or carries "
                                    "no start value",
                                    event.Sender));
        return;
      }
      shared.onCustomEvent(event);
      // Subscribed exactly once however many starts arrive.
      shared.onDisconnect.Remove(shared.errorPresenterDisconnectHandler);
      // From the first accepted start onward, a lost connection is also presented by the error
      // system. Removing the old handler before adding keeps a single one.
      shared.errorPresenterDisconnectHandler = shared.onDisconnect.Add(&shell::ErrorSystem::OnRelayDisconnectedLoadScene);
      return;
    // This event is forwarded without the sender and value check that GameStart passes through.
    case RelayEventCode::MatchStart:
      shared.onCustomEvent(event);
      return;
    default:
      return;
  }
}

void MatchSessionManager::OnJoinedLobby() { engine::LogConsole::Log("OnJoinedLobby"); }
void MatchSessionManager::OnLeftLobby() { engine::LogConsole::Log("OnLeftLobby"); }

void MatchSessionManager::OnLobbyStatisticsUpdate(const std::vector<relay::LobbyStatistics>& statistics) {
  engine::LogConsole::Log(core::CompositeFormatOf("OnLobbyStatisticsUpdate : {0}", statistics.size()));
}

void MatchSessionManager::OnGameStarted(fw::Game& game, bool isResync) {
  engine::LogConsole::Log(core::CompositeFormatOf("isResync : {0}", isResync));
  if (const auto client = RelayStatics::Client) {
    const relay::Room* room = client->CurrentRoom();
    // Stored before the pause check below, so a session that starts paused still leaves its
    // reconnect details. The room name is empty when the client is in no room.
    fw::ReconnectInformation::Store({client->UserId(), room ? room->Name() : std::string(), client->CloudRegion()});
  }
  if (game.IsPaused()) {
    engine::LogConsole::LogWarning("GameStart but session is paused");
    return;
  }
  MatchingPopupPort::Get()->SetCancelButtonIfOpen(false);
  engine::LogConsole::Log("GameStart");
  // Set only when the game resumed from a resync; the next disconnect clears it.
  if (isResync) Shared().isRejoin = true;
}

}  // namespace bc::match
