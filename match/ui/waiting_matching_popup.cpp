/*
 * Runs a private room's waiting screen from the moment it is shown until the room is left or the
 * game starts. Show fixes the role of the visit from State, and SetEvents hooks this instance to
 * the static session events, whose handlers start the countdown, hand the game start to the join
 * manager or leave the room. LeaveRoom is the shared way out, so it first stops whatever could
 * call it again: the connection watch, the event handlers and the countdown. Two cancellation
 * sources, one for the heartbeat and one for the watch, mark what is running and are cleared when
 * it is stopped. Work started through Run is not awaited; its errors end up in the log.
 */
#include "match/ui/waiting_matching_popup.h"

#include <chrono>
#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "data/tables/record_enums.h"
#include "match/join_game_manager.h"
#include "match/match_session_manager.h"
#include "match/matching_timer.h"
#include "match/relay_statics.h"
#include "match/room_keys.h"
#include "match/ui/matching_popup.h"
#include "platform/async/forget.h"
#include "platform/async/frame_waits.h"
#include "platform/core/errors.h"
#include "platform/engine/clipboard.h"
#include "platform/engine/log_console.h"
#include "shell/Common/game_error_code.h"
#include "shell/Manager/managers.h"
#include "shell/System/error_system.h"
#include "shell/UI/localization_text.h"
#include "shell/UI/Popup/loading_popup.h"
#include "shell/UI/Popup/system_popup.h"

namespace bc::match {

namespace {

using Self = engine::ObjectRef<WaitingMatchingPopup>;

// Null without a manager root, so callers test the result, and they ask again after an await
// instead of keeping the old pointer.
shell::PopupManager* Popups() {
  shell::Managers* root = shell::Managers::I();
  return root != nullptr ? root->popup : nullptr;
}

void ShowToast(std::string_view key) {
  shell::Managers* root = shell::Managers::I();
  if (root != nullptr && root->toast != nullptr) root->toast->ShowToast(shell::LocalizationText::GetLocalText(key));
}

void HideMatchingPopup() {
  if (shell::PopupManager* popups = Popups()) popups->HidePopup<MatchingPopup>();
}

// Without a manager root or local data the mode is the enum value 0.
data::EGameMode SelectedMode() {
  shell::Managers* root = shell::Managers::I();
  const std::int32_t mode = root != nullptr && root->data != nullptr ? root->data->Local().SelectModeId : 0;
  return static_cast<data::EGameMode>(mode);
}

// The pointer is borrowed from the client, so it is fetched anew for each use and not stored.
relay::Room* CurrentRoom() {
  const auto& client = RelayStatics::Client;
  return client ? client->CurrentRoom() : nullptr;
}

// A room property the lobbies see; none when there is no room or no value.
std::optional<std::int32_t> RoomFlag(const char* key) {
  const relay::Room* room = CurrentRoom();
  if (room == nullptr) return std::nullopt;
  return room->CustomProperties().Get<std::int32_t>(std::string(key));
}

// The loops end on their own cancellation without a word; anything else is
// worth a line that names the loop.
void LogLoopError(std::string_view prefix, std::exception_ptr error) {
  // Rethrowing is how the type behind an exception_ptr is found; the catch order lets cancellation
  // pass silently before the general cases.
  try {
    std::rethrow_exception(std::move(error));
  } catch (const core::OperationCanceledException&) {
  } catch (const std::exception& e) {
    engine::LogConsole::LogError(std::string(prefix) + e.what());
  } catch (...) {
    engine::LogConsole::LogError(std::string(prefix) + "unknown error");
  }
}

// Starts a task nobody awaits. The name is copied into the handler, which may run long after the
// caller's view has ended; a failure of "LeaveRoom" is logged as "LeaveRoom error: " plus the
// message.
template <typename T>
void Run(async::Task<T> task, std::string_view name) {
  async::Forget(task, [name = std::string(name)](std::exception_ptr error) {
    LogLoopError(name + " error: ", std::move(error));
  });
}

// Clearing the id makes a second call do nothing, so the cleanup paths may overlap freely.
void Unsubscribe(auto& event, core::HandlerId& id) {
  if (id != 0) event.Remove(id);
  id = 0;
}

}  // namespace

void WaitingMatchingPopup::OnPopupCreated() {
  BasePopup::OnPopupCreated();
  if (engine::Button* button = cancelBtn.Get()) button->onClick.Add([this] { Run(LeaveRoom(), "LeaveRoom"); });
  if (engine::Button* button = copyBtn.Get()) button->onClick.Add([this] { OnClickCopyToClipBoard(); });
}

void WaitingMatchingPopup::SetInfo(std::string_view roomCode) {
  // Checked before anything changes, so a rejected code leaves State and the label as they were.
  // Call this before Show, which reads State to tell host from guest.
  if (roomCode.size() < MaxRoomCodeLength) {
    throw core::ArgumentException("A room code has at least " + std::to_string(MaxRoomCodeLength) +
                                  " characters; got '" + std::string(roomCode) + "'.");
  }
  State = EMatchingState::MakeRoom;
  if (engine::TextLabel* label = textCode.Get()) {
    // Keeps the tail of the code: for "AB1234" the start is 6 - 4 = 2 and the label shows "1234".
    label->text = std::string(roomCode.substr(roomCode.size() - MaxRoomCodeLength));
  }
}

void WaitingMatchingPopup::OnClickCopyToClipBoard() {
  // Copies what the label shows, so the shortened code and not the full one given to SetInfo.
  engine::Clipboard::SetText(textCode ? textCode->text : std::string());
  ShowToast("CopySuccess");
}

void WaitingMatchingPopup::Show() {
  BasePopup::Show();
  // Started before host and guest part ways, so both are watched; a guest turned away below stops
  // it again through LeaveRoom.
  Run(CheckLoopRelayMasterServerCancellation(), "CheckLoopRelayMasterServerCancellation");
  // Decided afresh on every visit: the pooled screen may have hosted
  // before, and a guest must never refresh, delete or close the host's room.
  _isHost = State == EMatchingState::MakeRoom;
  if (_isHost) {
    // A game start leaves the pooled screen in its matched look, so a new host visit sets the
    // waiting look again.
    ShowLook(false);
    SetEvents();
    return;
  }
  // An absent value does not equal 0, so only a flag explicitly set to 0 turns the guest away.
  // That path returns before SetEvents and so subscribes nothing.
  if (RoomFlag(MatchingSqlKey::RoomOpen) == 0) {
    Run(LeaveRoom(), "LeaveRoom");
    ShowToast("FriendAlreadyStart");
    return;
  }
  // Subscribed before a countdown can begin, so a partner leaving or the game start is noticed
  // while it runs.
  SetEvents();
  // The host made the room public because both players were already in.
  if (RoomFlag(MatchingSqlKey::IsPrivate) == 0) Run(ShowMatchStartPopup(), "ShowMatchStartPopup");
}

// Resets State but not _isHost: LeaveRoom hides the screen first and reads _isHost afterwards to
// decide whether to delete the code. Events and loops also outlive a plain hide; LeaveRoom, the
// game start and OnDestroy stop them.
void WaitingMatchingPopup::Hide() {
  BasePopup::Hide();
  State = EMatchingState::JoinRoom;
}

void WaitingMatchingPopup::OnDestroy() {
  // The handlers capture a bare this, so they must be off the static events before the instance is
  // gone.
  ResetEvents();
  StopLoopRelayMasterServerCancellation();
}

void WaitingMatchingPopup::ShowLook(bool isMatched) {
  for (auto* look : {&waiting, &waitingNotice}) {
    if (engine::GameObject* object = look->Get()) object->SetActive(!isMatched);
  }
  for (auto* look : {&matched, &matchedNotice}) {
    if (engine::GameObject* object = look->Get()) object->SetActive(isMatched);
  }
}

void WaitingMatchingPopup::SetEvents() {
  // The loop of an earlier visit ends with its source, so only one
  // heartbeat ever runs.
  if (auto previous = std::exchange(_ctsForHeartbeat, nullptr)) {
    previous->Cancel();
    previous->Dispose();
  }
  // Stored before the heartbeat starts, because RoomHeartbeat takes its source from this member in
  // its first step. A guest gets a source too, but no loop uses it.
  _ctsForHeartbeat = std::make_shared<async::CancellationTokenSource>();
  if (_isHost) Run(RoomHeartbeat(), "RoomHeartbeat");

  // Subscribed once however often the screen is shown.
  UnsubscribeAll();
  _subscriptions.gameStart =
      MatchSessionManager::OnCustomEventCallback().Add([this](const relay::EventData& e) { OnEventGameStartEvent(e); });
  _subscriptions.playerEntered = MatchSessionManager::OnPlayerEnteredRoomEvent().Add(
      [this](const relay::RelayPlayer& p) { OnPlayerEnteredRoomEvent(p); });
  _subscriptions.playerLeft =
      MatchSessionManager::OnPlayerLeftRoomEvent().Add([this](const relay::RelayPlayer& p) { OnPlayerLeftRoomEvent(p); });
  _subscriptions.joinedRoom =
      MatchSessionManager::OnJoinedRoomEvent().Add([this](shell::JoinRoomResult r) { OnJoinedRoomEvent(r); });
  _subscriptions.disconnect =
      MatchSessionManager::OnDisconnectEvent().Add([this](relay::DisconnectCause c) { OnEventDisconnect(c); });
  _subscriptions.masterSwitched = MatchSessionManager::OnMasterClientSwitchedEvent().Add(
      [this](const relay::RelayPlayer& p) { OnMasterClientSwitchedEvent(p); });
}

void WaitingMatchingPopup::ResetEvents() {
  UnsubscribeAll();
  if (auto heartbeat = std::exchange(_ctsForHeartbeat, nullptr)) {
    heartbeat->Cancel();
    heartbeat->Dispose();
  }
}

void WaitingMatchingPopup::UnsubscribeAll() {
  Unsubscribe(MatchSessionManager::OnCustomEventCallback(), _subscriptions.gameStart);
  Unsubscribe(MatchSessionManager::OnPlayerEnteredRoomEvent(), _subscriptions.playerEntered);
  Unsubscribe(MatchSessionManager::OnPlayerLeftRoomEvent(), _subscriptions.playerLeft);
  Unsubscribe(MatchSessionManager::OnJoinedRoomEvent(), _subscriptions.joinedRoom);
  Unsubscribe(MatchSessionManager::OnDisconnectEvent(), _subscriptions.disconnect);
  Unsubscribe(MatchSessionManager::OnMasterClientSwitchedEvent(), _subscriptions.masterSwitched);
}

async::Task<void> WaitingMatchingPopup::RoomHeartbeat() {
  // The local reference keeps the source alive after SetEvents or ResetEvents has cleared the
  // member.
  const auto source = _ctsForHeartbeat;
  if (!source) co_return;
  const async::CancellationToken token = source->Token();
  try {
    while (!token.IsCancellationRequested()) {
      // The wait comes first, so a new room's code is refreshed for the first time after 30
      // minutes. The try encloses the whole loop, so an error in a refresh is logged and ends the
      // heartbeat.
      co_await async::Delay(std::chrono::minutes(RefreshTime), async::DelayType::DeltaTime, token);
      JoinGameManager* join = JoinGameManager::Instance();
      if (join == nullptr) throw core::InvalidOperationException("The manager root has no join manager.");
      co_await join->RefreshRoomCodeSessionTime(JoinGameManager::RefreshType::Default);
    }
  } catch (const core::OperationCanceledException&) {
  } catch (const std::exception& e) {
    engine::LogConsole::LogError(std::string("Room heartbeat error: ") + e.what());
  }
}

async::Task<void> WaitingMatchingPopup::CheckLoopRelayMasterServerCancellation() {
  // A set member means a loop is already running. StopLoopRelayMasterServerCancellation clears it,
  // which lets the next Show start a new one.
  if (_ctsLoopCheckRelayConnected) co_return;
  const auto own = _ctsLoopCheckRelayConnected = std::make_shared<async::CancellationTokenSource>();
  // The relay manager cancels (and forgets) the shared source when the
  // connection drops; this loop keeps its own reference to see that.
  const auto relayLost = RelayStatics::CancellationTokenSource = std::make_shared<async::CancellationTokenSource>();
  // The screen may be destroyed during the frames this loop waits, so it is reached through a
  // reference that is tested before use.
  const Self self(this);
  const async::CancellationToken token = own->Token();
  // Its own source first: a LeaveRoom already under way has stopped the
  // loop, so a disconnect seen twice leaves the room once.
  while (!token.IsCancellationRequested()) {
    if (relayLost->IsCancellationRequested()) {
      if (self) co_await self->LeaveRoom();
      co_return;
    }
    // Cancelling the token during this wait ends the loop by an OperationCanceledException, which
    // LogLoopError drops.
    co_await async::NextFrame(token);
  }
}

void WaitingMatchingPopup::StopLoopRelayMasterServerCancellation() {
  // Without a loop of its own the screen leaves the shared source alone.
  if (!_ctsLoopCheckRelayConnected) return;
  if (auto shared = std::exchange(RelayStatics::CancellationTokenSource, nullptr)) shared->Dispose();
  // The member is emptied before the cancel, so code that runs because of the cancel and calls
  // this again returns at the first line.
  auto own = std::exchange(_ctsLoopCheckRelayConnected, nullptr);
  own->Cancel();
  own->Dispose();
}

async::Task<void> WaitingMatchingPopup::LeaveRoom() {
  const Self self(this);
  Hide();
  // The watch and the handlers are stopped before DisconnectAsync, so the disconnect asked for
  // here does not come back as a lost connection and start another leave.
  StopLoopRelayMasterServerCancellation();
  shell::PopupManager* popups = Popups();
  if (popups != nullptr) popups->ShowPopup<shell::LoadingPopup>();
  ResetEvents();
  // A countdown of this visit would otherwise end later as cancelled in no
  // room and leave it a second time.
  MatchingTimer::TryStopTimer();
  // The error is kept aside so that the loading popup is hidden on both the good and the failed
  // path before it goes on to the caller.
  std::exception_ptr failure;
  try {
    if (_isHost) {
      // The code is deleted while the room is still open and connected; closing and disconnecting
      // follow. _isHost falls only after both host steps, and only if the screen still exists
      // after the await.
      if (JoinGameManager* join = JoinGameManager::Instance()) co_await join->DeleteRoomCode();
      MatchSessionManager::CloseRoom();
      if (self) _isHost = false;
    }
    co_await MatchSessionManager::DisconnectAsync();
  } catch (...) {
    failure = std::current_exception();
  }
  // A failed leave must not leave the player behind the loading popup.
  if ((popups = Popups()) != nullptr) popups->HidePopup<shell::LoadingPopup>();
  // Lets Run log the failure and keeps LeaveAfterPartnerLeft from announcing a leave that did not
  // succeed.
  if (failure) std::rethrow_exception(failure);
}

void WaitingMatchingPopup::OnPlayerEnteredRoomEvent(const relay::RelayPlayer& player) {
  const auto client = RelayStatics::Client;
  // A room is only found through a client, so the client is not null once the room test has
  // passed.
  if (relay::Room* room = CurrentRoom(); room != nullptr && room->MasterClientId() == client->LocalActorNumber()) {
    // The room's creator came back: it takes the master role again. A
    // creator holding the role itself keeps it, even for a guest that
    // shares its nickname.
    const auto creator = room->CustomProperties().Get<std::string>(PropertyId::MasterClientName);
    // If "Ben" holds the role in a room created by "Ann", the role passes when a player named
    // "Ann" enters; nothing changes when the local player is "Ann".
    if (creator && *creator != client->NickName() && *creator == player.NickName) {
      room->SetMasterClient(player.ActorNumber);
    }
  }
  // The room turns public before the countdown starts; a guest whose Show finds the private flag
  // at 0 starts its own countdown from that.
  if (RelayStatics::RoomPlayerCount() > 1) {
    MatchSessionManager::SetRoomPublic();
    Run(ShowMatchStartPopup(), "ShowMatchStartPopup");
  }
}

void WaitingMatchingPopup::OnPlayerLeftRoomEvent(const relay::RelayPlayer& player) {
  // An inactive player may still come back.
  if (player.IsInactive) return;
  HideMatchingPopup();
  // Not awaited, so the message does not hold up leaving the room.
  async::Forget(shell::ErrorSystem::Throw(shell::GameErrorCode::GameCancelMatching));
  Run(LeaveRoom(), "LeaveRoom");
}

void WaitingMatchingPopup::OnJoinedRoomEvent(const shell::JoinRoomResult&) {}

// The cause plays no part. If the watch loop sees the same drop, this LeaveRoom has already
// cancelled its token.
void WaitingMatchingPopup::OnEventDisconnect(relay::DisconnectCause) { Run(LeaveRoom(), "LeaveRoom"); }

// Handing the role to a returning creator names the other player here, so the client that gave it
// away stays in the room.
void WaitingMatchingPopup::OnMasterClientSwitchedEvent(const relay::RelayPlayer& newMaster) {
  // The partner who held the master role has gone.
  if (!newMaster.IsLocal) return;
  // Errors from this path are logged under the name LeaveRoom.
  Run(LeaveAfterPartnerLeft(), "LeaveRoom");
}

async::Task<void> WaitingMatchingPopup::LeaveAfterPartnerLeft() {
  // The message waits for the leave to finish, when the loading popup is gone. No member is used
  // after this await.
  co_await LeaveRoom();
  shell::PopupManager* popups = Popups();
  if (popups == nullptr) co_return;
  co_await popups->ShowSystemPopup(std::string(shell::SystemPopup::kSystemTitleKey),
                                   shell::LocalizationText::GetLocalText("GameCancelMatchingMsg"),
                                   std::string(shell::SystemPopup::kOkKey), std::string());
}

void WaitingMatchingPopup::OnEventGameStartEvent(const relay::EventData& event) {
  // The callback delivers custom events of other codes as well.
  if (event.Code != RelayEventCode::GameStart) return;
  // The game goes on in this room, so the watch is stopped without LeaveRoom: nothing here closes
  // the room or disconnects.
  StopLoopRelayMasterServerCancellation();
  ShowLook(true);
  Hide();
  if (JoinGameManager* join = JoinGameManager::Instance()) {
    join->OnCustomEventCallbackEvent(event);
  } else {
    engine::LogConsole::LogError("The game start found no join manager.");
  }
  ResetEvents();
}

async::Task<void> WaitingMatchingPopup::ShowMatchStartPopup() {
  const Self self(this);
  if (shell::PopupManager* popups = Popups()) {
    if (MatchingPopup* popup = popups->GetPopup<MatchingPopup>()) {
      popup->SetInfo(false);
      popup->SetCancelButton(false);
      popups->ShowPopup<MatchingPopup>();
    }
  }
  // The timer stays held by this coroutine during the countdown, while LeaveRoom stops it through
  // the static TryStopTimer.
  const auto timer = MatchingTimer::CreateTimer(SelectedMode(), RelayStatics::Client);
  const MatchingTimer::MatchingResult result = co_await timer->StartMatchTimer();
  // Success only sends the event; the screen closes when OnEventGameStartEvent receives it.
  if (result.IsSuccess) {
    MatchSessionManager::SendStartGameEvent();
    co_return;
  }
  // A stopped timer means that LeaveRoom is already under way, so leaving again here would repeat
  // it.
  if (result.resultCode == MatchingTimer::MatchingResultCode::StopTimer) co_return;
  // The room is left, so the looking-for-a-partner popup goes with it.
  HideMatchingPopup();
  if (self) co_await self->LeaveRoom();
  // Told after the leave, so the message does not compete with the loading popup; other failures
  // leave without a message.
  if (result.resultCode == MatchingTimer::MatchingResultCode::NotEnoughUser) {
    co_await shell::ErrorSystem::Throw(shell::GameErrorCode::CanceledNotEnoughUser);
  }
}

}  // namespace bc::match
