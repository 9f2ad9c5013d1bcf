#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "data/tables/record_enums.h"
#include "match/matching_timer.h"
#include "match/ports/game_service_ports.h"
#include "platform/async/task.h"
#include "platform/core/event.h"
#include "platform/relay/relay_types.h"
#include "shell/Manager/manager_ports.h"

namespace bc::match {

// Takes the player from the lobby's quick-play button to the battle scene:
// stamina, first-time funnel steps, the matching popup, a record refresh,
// matchmaking by mode and the countdown. On every client it turns the
// room's game-start event into the repeated game-start call and the move to
// the battle scene. It also owns the backend calls of rooms: the
// reservation, and the refresh and deletion of a private room's code.
// Main thread only; held by the manager root as its `join` slot.
class JoinGameManager : public shell::IJoinGameManager {
 public:
  // Session time the backend keeps a waiting private room's code, and the
  // shorter one a finished battle of that room leaves it.
  static constexpr std::int32_t TimeOfDefault = 35;
  static constexpr std::int32_t TimeOfEndRoom = 3;
  enum class RefreshType : std::int32_t { Default = 0, ForRoomEnd = 1 };

  // The root's instance (none without a root or before it bound its slots).
  static JoinGameManager* Instance();

  async::Task<void> QuickMatchingAsync();
  // The room's game-start event; its content is the player count the master
  // saw when it raised the event. Does not look at the event's code.
  void OnCustomEventCallbackEvent(const relay::EventData& event);
  // Repeats the game-start call until the backend accepts it or this
  // manager is destroyed; no wait of its own between attempts.
  async::Task<void> StartLoopStartCheck();
  // Shows the scene-loading popup and hides the matching popup.
  void GameStart();
  // Unsubscribes the start event, stops a running countdown and forgets the
  // shared countdown source.
  void ResetEvents();
  // The backend's room reservation with the loading popup.
  async::Task<CreateRoomResponse> CreateRoom(CreateRoomRequest request);

  // The current private room code's session time on the backend.
  async::Task<void> RefreshRoomCodeSessionTime(RefreshType type);
  // Deletes the current private room code on the backend.
  async::Task<void> DeleteRoomCode();
  // Deletes `code` on the backend: the path of a room whose open failed
  // before its code became the current one.
  async::Task<void> DeleteRoomCode(std::string code);

  // The countdown of the current or last quick match (none before the first).
  MatchingTimer* CurrentMatchingTimer() const { return _matchingTimer.get(); }

  void OnDestroy() override;

 private:
  // Steps 3 to 13 of a quick match: everything the failure handler guards.
  async::Task<void> MatchInRoom(data::EGameMode mode);
  async::Task<void> OnQuickMatchFailed(std::exception_ptr error);
  void SubscribeStartEvent();
  // Also drops the lost-connection watch of a run in its room.
  void UnsubscribeStartEvent();
  void SubscribeDisconnect();

  std::shared_ptr<MatchingTimer> _matchingTimer;
  std::optional<core::HandlerId> startEventHandler_;
  std::optional<core::HandlerId> disconnectHandler_;
};

}  // namespace bc::match
