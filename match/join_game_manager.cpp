/*
 * Runs a quick match from the stamina check to the move into the battle scene. QuickMatchingAsync
 * guards MatchInRoom, which connects, finds a room and waits for the countdown; a successful
 * countdown sends the start event, and the handler for that event, subscribed before connecting,
 * performs the scene change. The countdown is shared with the popup's cancel action, the
 * disconnect watch and RelayStatics, so several paths can end it. Code that resumes after a wait
 * checks that the manager still exists before using its fields. The room reservation and room code
 * calls at the end are independent of that run.
 */
#include "match/join_game_manager.h"

#include <exception>
#include <functional>
#include <utility>
#include <variant>

#include "backend/core/log/logger_scope.h"
#include "match/match_session_manager.h"
#include "match/relay_statics.h"
#include "match/ui/matching_popup.h"
#include "platform/async/cancellation_token_source.h"
#include "platform/async/forget.h"
#include "platform/async/frame_waits.h"
#include "platform/core/enum_names.h"
#include "platform/core/errors.h"
#include "platform/engine/log_console.h"
#include "platform/engine/preferences.h"
#include "shell/Manager/managers.h"
#include "shell/Scene/scene_changer.h"
#include "shell/System/error_system.h"
#include "shell/UI/Popup/loading_popup.h"
#include "shell/UI/Popup/loading_scene_popup.h"
#include "shell/UI/Popup/system_popup.h"
#include "shell/UI/localization_text.h"

namespace bc::match {

namespace {

using Code = MatchingTimer::MatchingResultCode;
using data::EFunnelType;
using data::EGameMode;
using shell::LocalizationText;

// For steps that cannot go on without the root; the hide and toast helpers below tolerate its
// absence instead, so cleanup does not fail during teardown.
shell::Managers& Root() {
  shell::Managers* root = shell::Managers::I();
  if (root == nullptr) throw core::InvalidOperationException("The quick match needs the manager root.");
  return *root;
}

shell::PopupManager* Popups() {
  shell::Managers* root = shell::Managers::I();
  return root != nullptr ? root->popup : nullptr;
}

void HideLoading() {
  if (shell::PopupManager* popups = Popups()) popups->HidePopup<shell::LoadingPopup>();
}

void HideMatchingPopup() {
  if (shell::PopupManager* popups = Popups()) popups->HidePopup<MatchingPopup>();
}

void ShowToast(std::string_view key) {
  shell::Managers* root = shell::Managers::I();
  if (root != nullptr && root->toast != nullptr) root->toast->ShowToast(LocalizationText::GetLocalText(key));
}

// First-time steps go out once per installation: the mark is stored and
// saved before the event, so a crash in between loses the event rather than
// sending it twice.
void SendFunnelOnce(EFunnelType step) {
  const std::string key = core::EnumToString(step);
  // Any stored value other than zero means the step has been sent; a key never written reads as
  // the default 0 and lets the event through once.
  if (engine::Preferences::GetInt(key, 0) != 0) return;
  engine::Preferences::SetInt(key, 1);
  engine::Preferences::Save();
  if (shell::IEventLogManager* events = Root().eventLog) events->SendEventFunnel(0, core::ToUnderlying(step));
}

// Modes other than EASY and NORMAL send no funnel step, here and in SendMatchingSuccess.
void SendMatchingTry(EGameMode mode) {
  if (mode == EGameMode::EASY) SendFunnelOnce(EFunnelType::IsFirstEasyModeMatchingTry);
  if (mode == EGameMode::NORMAL) SendFunnelOnce(EFunnelType::IsFirstNormalModeMatchingTry);
}

void SendMatchingSuccess(EGameMode mode) {
  if (mode == EGameMode::EASY) SendFunnelOnce(EFunnelType::IsFirstEasyModeMatchingSuccess);
  if (mode == EGameMode::NORMAL) SendFunnelOnce(EFunnelType::IsFirstNormalModeMatchingSuccess);
}


}  // namespace

JoinGameManager* JoinGameManager::Instance() {
  shell::Managers* root = shell::Managers::I();
  // The cast also gives null when the slot holds some other implementation of the join interface,
  // so callers must test the result.
  return root != nullptr ? dynamic_cast<JoinGameManager*>(root->join) : nullptr;
}

async::Task<void> JoinGameManager::QuickMatchingAsync() {
  shell::Managers& root = Root();
  const std::int32_t selected = root.data->Local().SelectModeId;
  // Mode 0 counts as no selection: the player gets a message and goes back to the title. The
  // loading popup is not shown yet, so this return has nothing to hide.
  if (selected == 0) {
    co_await root.popup->ShowSystemPopup(std::string(shell::SystemPopup::kSystemTitleKey),
                                         LocalizationText::GetLocalText("ErrorApplicationQuit"),
                                         std::string(shell::SystemPopup::kOkKey), "");
    async::Forget(shell::SceneChanger::MoveScene("TitleScene", true));
    co_return;
  }
  root.popup->ShowPopup<shell::LoadingPopup>();

  // The root (and this manager with it) may be rebuilt while a step waits;
  // a run whose manager has gone touches none of its fields again.
  const engine::ObjectRef<JoinGameManager> self(this);
  // A coroutine cannot co_await inside a catch block, so the exception is kept here and handled
  // after the block has ended.
  std::exception_ptr failure;
  try {
    co_await MatchInRoom(static_cast<EGameMode>(selected));
  } catch (...) {
    failure = std::current_exception();
  }
  std::exception_ptr handlerFailure;
  // The failure handler is a member and may not run once the manager has gone; the error is then
  // only logged.
  if (failure && !self) {
    engine::LogConsole::LogException(failure);
  } else if (failure) {
    try {
      co_await OnQuickMatchFailed(failure);
    } catch (...) {
      handlerFailure = std::current_exception();
    }
  }
  // Reached after success, early return and failure alike, so the loading popup cannot be left
  // open by MatchInRoom. An exception from the failure handler is rethrown only after the popup is
  // hidden.
  co_await async::NextFrame();
  HideLoading();
  if (handlerFailure) std::rethrow_exception(handlerFailure);
}

async::Task<void> JoinGameManager::MatchInRoom(EGameMode mode) {
  // The popup's cancel action may outlive this run, so the source it
  // cancels is held in shared storage rather than in the coroutine.
  auto matchMakingSource = std::make_shared<std::shared_ptr<async::CancellationTokenSource>>();
  // The exchange empties the holder, so a second cancel finds nothing to do, as does one made
  // before the source is created.
  std::function<void()> cancelMatchMaking = [matchMakingSource] {
    if (auto source = std::exchange(*matchMakingSource, nullptr)) source->Cancel();
  };

  const engine::ObjectRef<JoinGameManager> self(this);
  // The stamina wait comes first in the condition, so the manager is checked after it has resumed.
  if (!co_await Root().user->CheckStamina(true) || !self) co_return;
  SendMatchingTry(mode);
  // Subscribed before connecting and joining, so that a start event raised soon after the join
  // already finds its handler.
  SubscribeStartEvent();
  const bool connected = co_await MatchSessionManager::ReconnectedCheck("");
  if (!self) co_return;
  if (!connected) {
    // Nothing of this run is left to start, so the start event must not
    // stay subscribed: a later private room's start would run twice.
    UnsubscribeStartEvent();
    HideLoading();
    co_return;
  }

  *matchMakingSource = std::make_shared<async::CancellationTokenSource>();
  const async::CancellationToken matchMakingToken = (*matchMakingSource)->Token();
  MatchingPopup* popup = Root().popup->GetPopup<MatchingPopup>();
  if (popup == nullptr) throw core::InvalidOperationException("The matching popup has no template.");
  const engine::ObjectRef<MatchingPopup> popupRef(popup);
  popup->SetInfo(true);
  // Cancelling is not offered until the room is joined; the button is decided again once the join
  // result is known.
  popup->SetCancelButton(false);
  popup->OnCancelEvent = cancelMatchMaking;

  const shell::OriginResponse synced = co_await Root().data->SyncServerDataNoLoading(false);
  // A failed record refresh is logged and the match goes on with the data already held.
  if (!synced.Ok()) engine::LogConsole::Log("SyncServerDataNoLoading Error : " + synced.ToString());

  Root().popup->ShowPopup<MatchingPopup>();
  HideLoading();

  const JoinRoomResult joined = co_await MatchSessionManager::MatchMaking(mode, matchMakingToken);
  // The error handler turns the join result into a yes or no. On no, the popup is hidden, the
  // connection dropped and the subscriptions removed.
  const bool inRoom = co_await shell::ErrorSystem::JoinRoomErrorHandle(joined);
  if (!self) co_return;
  if (!inRoom) {
    HideMatchingPopup();
    co_await MatchSessionManager::DisconnectAsync();
    if (self) ResetEvents();
    co_return;
  }

  _matchingTimer = MatchingTimer::CreateTimer(mode, RelayStatics::Client);
  // This copy keeps the countdown alive across the wait below even if the manager, which holds the
  // other reference, is destroyed meanwhile.
  const std::shared_ptr<MatchingTimer> timer = _matchingTimer;
  if (MatchingPopup* shown = popupRef.Get()) {
    // From here cancel acts on the countdown instead of the matchmaking source. The weak pointer
    // keeps the popup, which may outlive the run, from holding the timer.
    shown->OnCancelEvent = [weak = std::weak_ptr<MatchingTimer>(timer)] {
      if (auto countdown = weak.lock()) countdown->Cancel();
    };
    // Only the player whose join created the room may cancel; OnPlayerEnteredRoom withdraws the
    // button when a second player is listed.
    shown->SetCancelButton(joined.IsCreate);
  }
  // Sharing the countdown's source lets the session's disconnect reaction cancel it on a
  // connection exception.
  RelayStatics::CancellationTokenSource = timer->CancellationTokenSource();
  SubscribeDisconnect();

  const MatchingTimer::MatchingResult result = co_await timer->StartMatchTimer();
  if (!self) co_return;
  // The start subscription and the disconnect watch stay in place on success, because the run is
  // completed by the start event's handler and not here.
  if (result.IsSuccess) {
    SendMatchingSuccess(mode);
    if (MatchingPopup* shown = popupRef.Get()) shown->SetCancelButton(false);
    MatchSessionManager::SendStartGameEvent();
    co_return;
  }
  // A stopped countdown, unlike a cancelled one, was ended by code that does its own cleanup, such
  // as the start event's handler. Disconnecting here would take the player out of a battle that is
  // starting.
  if (result.resultCode == Code::StopTimer) co_return;

  // The watch is removed before the deliberate disconnect, which would otherwise be handled as a
  // lost connection.
  ResetEvents();
  MatchSessionManager::CloseRoom();
  co_await MatchSessionManager::DisconnectAsync();
  if (!self) co_return;
  HideMatchingPopup();
  if (result.resultCode == Code::Canceled) ShowToast("GameCancelMatchingMsg");
  if (result.resultCode == Code::NotEnoughUser) ShowToast("CanceledNotEnoughUser");
}

// Unsubscribes before disconnecting for the same reason as above, then tells the player and logs
// the original error last. An exception thrown in here reaches QuickMatchingAsync, which rethrows
// it after hiding the loading popup.
async::Task<void> JoinGameManager::OnQuickMatchFailed(std::exception_ptr error) {
  UnsubscribeStartEvent();
  co_await MatchSessionManager::DisconnectAsync();
  RelayStatics::CancellationTokenSource.reset();
  ShowToast("GameCancelMatchingMsg");
  HideMatchingPopup();
  engine::LogConsole::LogException(error);
}

void JoinGameManager::OnCustomEventCallbackEvent(const relay::EventData& event) {
  // A peer's event without a count is dropped before it changes anything:
  // throwing here would unwind through the relay client's event dispatch.
  const auto* playerCount = std::get_if<std::int32_t>(&event.Content);
  if (playerCount == nullptr) {
    engine::LogConsole::LogError("The game-start event carries no 32-bit player count; ignored.");
    return;
  }
  // The countdown is ended before the scene changes, so it cannot run out and close the room under
  // the starting battle.
  MatchingTimer::TryStopTimer();
  RelayStatics::CancellationTokenSource.reset();
  // The count comes from the event and not from the local player list, so clients receiving the
  // same event store the same value; a content of 2 gives MaxPlayerCount 2.
  RelayStatics::MaxPlayerCount = *playerCount;
  // Both tasks are started without waiting, so the event dispatch is not held up by the backend
  // call or the scene load.
  async::Forget(StartLoopStartCheck());
  async::Forget(shell::SceneChanger::MoveScene("GameScene", false));
  GameStart();
  // Removes this handler's subscription, so a repeated start event does not load the battle scene
  // twice.
  ResetEvents();
}

async::Task<void> JoinGameManager::StartLoopStartCheck() {
  // The token is taken before the first wait, since the manager may be gone afterwards. The loop
  // then uses only this token and shared statics, no field of the manager.
  const async::CancellationToken destroyed = GetCancellationTokenOnDestroy();
  for (;;) {
    shell::Managers* root = shell::Managers::I();
    // The root is looked up again on each attempt because it may have been rebuilt during the last
    // one; without it the loop gives up.
    if (root == nullptr || root->user == nullptr) co_return;
    const shell::OriginResponse response = co_await root->user->StartGame(RelayStatics::Client.get());
    if (response.Ok()) {
      backend::LoggerScope::Current()->Info("GameStartRpc Success!!");
      co_return;
    }
    if (destroyed.IsCancellationRequested()) co_return;
  }
}

void JoinGameManager::GameStart() {
  if (shell::PopupManager* popups = Popups()) popups->ShowPopup<shell::LoadingScenePopup>();
  engine::LogConsole::Log("Called gameStart");
  HideMatchingPopup();
}

void JoinGameManager::ResetEvents() {
  UnsubscribeStartEvent();
  // A countdown that has already finished is left alone, so its result is not disturbed.
  if (_matchingTimer && _matchingTimer->IsRunning()) _matchingTimer->StopTimer();
  RelayStatics::CancellationTokenSource.reset();
}

async::Task<CreateRoomResponse> JoinGameManager::CreateRoom(CreateRoomRequest request) {
  RpcExceptionCallback onException = [](const std::exception_ptr& error) { engine::LogConsole::LogException(error); };
  co_return co_await CreateRoomRpcPort::Get()->Start(request, std::move(onException));
}

async::Task<void> JoinGameManager::RefreshRoomCodeSessionTime(RefreshType type) {
  if (RelayStatics::CurrentRoomCode.empty()) {
    backend::LoggerScope::Current()->Info("Code is null or empty");
    co_return;
  }
  RefreshRoomCodeSessionTimeRequest request;
  request.code = RelayStatics::CurrentRoomCode;
  // Default sends 35 and ForRoomEnd sends 3; any other value of the enum would send 0.
  request.time = type == RefreshType::Default ? TimeOfDefault : type == RefreshType::ForRoomEnd ? TimeOfEndRoom : 0;
  RpcExceptionCallback onException = [](const std::exception_ptr& error) {
    backend::LoggerScope::Current()->Error("IRefreshRoomCodeSessionTimeRpc|RefreshRoomCodeSessionTime", std::nullopt,
                                           error);
  };
  co_await RoomCodeRpcsPort::Get()->RefreshRoomCodeSessionTime(std::move(request), std::move(onException));
}

// The code is passed by value, so a disconnect that clears CurrentRoomCode during the call does
// not change the request.
async::Task<void> JoinGameManager::DeleteRoomCode() { return DeleteRoomCode(RelayStatics::CurrentRoomCode); }

async::Task<void> JoinGameManager::DeleteRoomCode(std::string code) {
  if (code.empty()) {
    backend::LoggerScope::Current()->Info("Code is null or empty");
    co_return;
  }
  // Nothing to add: the wrapper has already presented the failure.
  RpcExceptionCallback ignore = [](const std::exception_ptr&) {};
  DeleteRoomCodeRequest request{std::move(code)};
  co_await RoomCodeRpcsPort::Get()->DeleteRoomCode(std::move(request), std::move(ignore));
}

void JoinGameManager::OnDestroy() {
  UnsubscribeStartEvent();
  // Its run would otherwise wait in its countdown with nobody to end it.
  if (_matchingTimer) _matchingTimer->Cancel();
}

void JoinGameManager::SubscribeStartEvent() {
  // Removing first keeps at most one start handler however often a match is begun. It also drops
  // the disconnect watch, so SubscribeDisconnect has to come after this call.
  UnsubscribeStartEvent();
  startEventHandler_ = MatchSessionManager::OnCustomEventCallback().Add(
      [this](const relay::EventData& event) { OnCustomEventCallbackEvent(event); });
}

void JoinGameManager::UnsubscribeStartEvent() {
  // Each id is cleared as it is taken, which makes repeated calls harmless; several exit paths
  // rely on that.
  if (auto id = std::exchange(startEventHandler_, std::nullopt)) MatchSessionManager::OnCustomEventCallback().Remove(*id);
  if (auto id = std::exchange(disconnectHandler_, std::nullopt)) MatchSessionManager::OnDisconnectEvent().Remove(*id);
}

// The relay manager cancels the shared source only for some causes; any
// lost connection ends a run that waits in its room, or a non-master's
// countdown (which ticks no time of its own) would wait for ever.
void JoinGameManager::SubscribeDisconnect() {
  if (auto id = std::exchange(disconnectHandler_, std::nullopt)) MatchSessionManager::OnDisconnectEvent().Remove(*id);
  disconnectHandler_ = MatchSessionManager::OnDisconnectEvent().Add([this](relay::DisconnectCause) {
    // Cancelling makes the waiting MatchInRoom resume and do the cleanup, so nothing more is done
    // here in that case.
    if (_matchingTimer && _matchingTimer->IsRunning()) {
      _matchingTimer->Cancel();
      return;
    }
    // A master whose countdown succeeded waits for a start that cannot come.
    UnsubscribeStartEvent();
    HideMatchingPopup();
  });
}

}  // namespace bc::match
