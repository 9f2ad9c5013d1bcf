#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/async/cancellation_token_source.h"
#include "platform/async/task.h"
#include "platform/core/event.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/text_label.h"
#include "platform/relay/disconnect_cause.h"
#include "platform/relay/relay_player.h"
#include "platform/relay/relay_types.h"
#include "shell/Common/join_room_result.h"
#include "shell/UI/Popup/base_popup.h"

namespace bc::match {

// The private room's waiting screen. The host sees the room code (with a
// copy button), keeps the code alive on the backend and waits for a guest;
// a guest waits for the host. Both follow the room's events while shown:
// the countdown starts once two players are in, the room is left when the
// relay connection drops, the partner leaves for good or this client
// becomes master, and the game-start event goes to the join manager.
// Main thread only; one pooled instance per popup manager.
class WaitingMatchingPopup : public shell::BasePopup {
 public:
  static constexpr std::string_view kPopupName = "WaitingMatchingPopup";
  // Minutes of game time between two refreshes of the host's room code.
  static constexpr std::int32_t RefreshTime = 30;
  // How many trailing characters of the room code the screen shows.
  static constexpr std::size_t MaxRoomCodeLength = 4;

  enum class EMatchingState : std::int32_t { JoinRoom = 0, MakeRoom = 1 };

  engine::ObjectRef<engine::TextLabel> textCode;
  engine::ObjectRef<engine::Button> cancelBtn;
  engine::ObjectRef<engine::Button> copyBtn;
  // The waiting and the matched looks.
  engine::ObjectRef<engine::GameObject> waitingNotice;
  engine::ObjectRef<engine::GameObject> matchedNotice;
  engine::ObjectRef<engine::GameObject> waiting;
  engine::ObjectRef<engine::GameObject> matched;

  // MakeRoom after SetInfo; every hide makes it JoinRoom again, so a show
  // without SetInfo is a guest's.
  EMatchingState State = EMatchingState::JoinRoom;

  // The host's visit: shows the last four characters of `roomCode`; a code
  // shorter than that is an ArgumentException (no guest could type it).
  void SetInfo(std::string_view roomCode);
  // The shown code goes to the clipboard, with the "CopySuccess" toast.
  void OnClickCopyToClipBoard();
  // Hides the screen, stops its loops and events, deletes the host's code
  // and closes its room, then disconnects the relay client.
  async::Task<void> LeaveRoom();
  // The countdown of a room with two players; its success starts the game.
  async::Task<void> ShowMatchStartPopup();
  void SetEvents();
  void ResetEvents();
  // Host only: refreshes the room code every RefreshTime minutes.
  async::Task<void> RoomHeartbeat();
  // Watches the shared relay source that a lost connection cancels; runs at
  // most once at a time.
  async::Task<void> CheckLoopRelayMasterServerCancellation();
  void StopLoopRelayMasterServerCancellation();

  // The room's events.
  void OnEventGameStartEvent(const relay::EventData& event);
  void OnPlayerEnteredRoomEvent(const relay::RelayPlayer& player);
  void OnPlayerLeftRoomEvent(const relay::RelayPlayer& player);
  void OnJoinedRoomEvent(const shell::JoinRoomResult& result);
  void OnEventDisconnect(relay::DisconnectCause cause);
  void OnMasterClientSwitchedEvent(const relay::RelayPlayer& newMaster);

  void OnPopupCreated() override;
  void Show() override;
  void Hide() override;
  // A destroyed screen leaves no handler on the static events and no loop.
  void OnDestroy() override;

  bool IsHost() const { return _isHost; }

 private:
  std::shared_ptr<async::CancellationTokenSource> _ctsLoopCheckRelayConnected;
  bool _isHost = false;
  std::shared_ptr<async::CancellationTokenSource> _ctsForHeartbeat;

  // The six subscriptions, 0 when not subscribed.
  struct Subscriptions {
    core::HandlerId gameStart = 0;
    core::HandlerId playerEntered = 0;
    core::HandlerId playerLeft = 0;
    core::HandlerId joinedRoom = 0;
    core::HandlerId disconnect = 0;
    core::HandlerId masterSwitched = 0;
  };
  Subscriptions _subscriptions;

  void ShowLook(bool isMatched);
  void UnsubscribeAll();
  // LeaveRoom, then the system popup telling that the match was called off.
  async::Task<void> LeaveAfterPartnerLeft();
};

}  // namespace bc::match
