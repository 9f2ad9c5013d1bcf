#include "match/ui/join_room_popup.h"

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include <boost/scope_exit.hpp>

#include "data/tables/record_enums.h"
#include "data/tables/table_loader.h"
#include "match/join_game_manager.h"
#include "match/match_session_manager.h"
#include "match/relay_statics.h"
#include "match/room_keys.h"
#include "match/ui/waiting_matching_popup.h"
#include "platform/async/forget.h"
#include "platform/async/frame_waits.h"
#include "platform/core/errors.h"
#include "platform/engine/log_console.h"
#include "shell/Common/game_error_code.h"
#include "shell/Manager/managers.h"
#include "shell/System/error_system.h"
#include "shell/UI/Popup/loading_popup.h"
#include "shell/UI/localization_text.h"

namespace bc::match {

namespace {

using shell::GameErrorCode;

shell::Managers& Root() {
  shell::Managers* root = shell::Managers::I();
  if (root == nullptr) throw core::InvalidOperationException("The private room popup needs the manager root.");
  return *root;
}

// The mode table row of the selected mode, or of the first mode when the
// selection has no row.
std::shared_ptr<const data::ModeTable> SelectedModeRow() {
  const auto row = data::TableLoader::GetTable<data::ModeTable>(Root().data->Local().SelectModeId);
  return row != nullptr ? row : data::TableLoader::GetTable<data::ModeTable>(1);
}

// The selected mode when its row names a game mode the client knows.
std::optional<data::EGameMode> PlayableMode() {
  const auto row = SelectedModeRow();
  if (row == nullptr) return std::nullopt;
  const auto mode = static_cast<data::EGameMode>(static_cast<std::uint8_t>(row->Id));
  if (!core::EnumIsDefined(mode)) return std::nullopt;
  return static_cast<data::EGameMode>(static_cast<std::uint8_t>(Root().data->Local().SelectModeId));
}

void ShowLoading() { Root().popup->ShowPopup<shell::LoadingPopup>(); }
void HideLoading() { Root().popup->HidePopup<shell::LoadingPopup>(); }

// The waiting screen opens as a guest's unless it was given the host's code.
void ShowGuestWaitingScreen() { Root().popup->ShowPopup<WaitingMatchingPopup>(); }
void ShowHostWaitingScreen(const std::string& roomCode) {
  if (WaitingMatchingPopup* waiting = Root().popup->GetPopup<WaitingMatchingPopup>()) waiting->SetInfo(roomCode);
  Root().popup->ShowPopup<WaitingMatchingPopup>();
}

void LogFlowError(const std::exception_ptr& error) { engine::LogConsole::LogException(error); }

// The end of an attempt that got as far as the loading popup. It also runs
// while a throw unwinds the flow, so it throws nothing itself.
void CloseAttempt(const engine::ObjectRef<JoinRoomPopup>& self) noexcept {
  try {
    if (shell::Managers::I() != nullptr) HideLoading();
    if (self) self->Hide();
  } catch (...) {
    LogFlowError(std::current_exception());
  }
}

}  // namespace

void JoinRoomPopup::OnPopupCreated() {
  BasePopup::OnPopupCreated();
  if (engine::InputField* input = tmpRoomNumber.Get()) {
    input->keyboardType = engine::InputField::KeyboardType::NumberPad;
    input->contentType = engine::InputField::ContentType::Standard;
    input->onValueChanged.Add([this](const std::string& text) { ValidateInput(text); });
  }
  if (engine::Button* make = makeRoomBtn.Get()) make->onClick.Add([this] { OnClickMakeRoomBtn(); });
  if (engine::Button* join = joinRoomBtn.Get()) join->onClick.Add([this] { OnClickJoinRoomBtn(); });
}

void JoinRoomPopup::Show() {
  BasePopup::Show();
  RefreshUI();
}

void JoinRoomPopup::RefreshUI() {
  if (engine::InputField* input = tmpRoomNumber.Get()) input->SetText("");
  const auto row = SelectedModeRow();
  if (row != nullptr && modeName) shell::LocalizationText::SetLocal(*modeName.Get(), row->ModeName);
}

void JoinRoomPopup::ValidateInput(const std::string& text) {
  std::string digits;
  for (const char c : text) {
    if (c >= '0' && c <= '9') digits.push_back(c);
  }
  if (engine::InputField* input = tmpRoomNumber.Get()) input->SetText(std::move(digits));
}

void JoinRoomPopup::OnClickJoinRoomBtn() { async::Forget(JoinRoomAsync(), LogFlowError); }

void JoinRoomPopup::OnClickMakeRoomBtn() { async::Forget(MakeRoomAsync(), LogFlowError); }

async::Task<void> JoinRoomPopup::JoinRoomAsync() {
  if (_isProcessing) co_return;
  _isProcessing = true;
  // The popup may go with its scene while a step waits; it is not touched then.
  const engine::ObjectRef<JoinRoomPopup> self(this);
  // However the attempt ends, a throw included, the next press is a new one.
  BOOST_SCOPE_EXIT_ALL(&) {
    if (self) _isProcessing = false;
  };
  const bool staminaOk = co_await Root().user->CheckStamina(true);
  if (!self || !staminaOk) co_return;
  const std::string typed = tmpRoomNumber ? tmpRoomNumber->text() : std::string();
  if (typed.size() < MaxRoomCodeLength) {
    Root().toast->ShowToast(shell::LocalizationText::GetLocalText("GamestartFriendExplain"));
    co_return;
  }
  const std::string code = typed.substr(0, MaxRoomCodeLength);
  ShowLoading();
  BOOST_SCOPE_EXIT_ALL(&) { CloseAttempt(self); };
  std::exception_ptr failure;
  try {
    co_await MatchSessionManager::ReconnectedCheck(std::string());
    if (const auto mode = PlayableMode()) {
      const JoinRoomResult result = co_await MatchSessionManager::JoinRoomAsync(*mode, code);
      // A refusal has already been shown by the error presenter.
      if (co_await shell::ErrorSystem::JoinRoomErrorHandle(result)) ShowGuestWaitingScreen();
    }
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    LogFlowError(failure);
    co_await shell::ErrorSystem::Throw(GameErrorCode::TryAgain);
  }
  co_await async::NextFrame();
}

async::Task<void> JoinRoomPopup::MakeRoomAsync() {
  const engine::ObjectRef<JoinRoomPopup> self(this);
  // Only the cached entry item, unlike the join, which asks the backend too.
  if (!co_await Root().user->CheckStamina(false)) co_return;
  const auto mode = PlayableMode();
  if (!mode) co_return;
  JoinGameManager* join = JoinGameManager::Instance();
  if (join == nullptr) throw core::InvalidOperationException("The private room popup needs the join manager.");
  const CreateRoomResponse response = co_await join->CreateRoom(CreateRoomRequest{*mode, true});
  if (response.errorCode != 0) {
    co_await shell::ErrorSystem::Handling(response);
    co_return;
  }
  ShowLoading();
  BOOST_SCOPE_EXIT_ALL(&) { CloseAttempt(self); };
  const std::string roomCode = response.roomName;
  bool failed = false;
  bool inRoom = false;
  try {
    co_await MatchSessionManager::ReconnectedCheck(std::string());
    const std::function<void(relay::PropertyTable&)> addRoomId = [roomId = response.roomId](relay::PropertyTable& table) {
      table.Set(PropertyId::RoomId, roomId);
    };
    const JoinRoomResult result = co_await MatchSessionManager::JoinOrCreateRoomAsync(*mode, roomCode, addRoomId);
    inRoom = result.IsSuccess;
    if (co_await shell::ErrorSystem::JoinRoomErrorHandle(result)) {
      ShowHostWaitingScreen(roomCode);
      RelayStatics::CurrentRoomCode = roomCode;
    } else {
      failed = true;
    }
  } catch (...) {
    LogFlowError(std::current_exception());
    failed = true;
  }
  if (failed) {
    // No waiting screen took the room, so nothing else would ever leave it.
    if (inRoom) {
      MatchSessionManager::CloseRoom();
      co_await MatchSessionManager::DisconnectAsync();
    }
    // The code has not become the current one yet, so it is named here:
    // otherwise it would stay reserved on the backend.
    co_await join->DeleteRoomCode(roomCode);
    co_await shell::ErrorSystem::Throw(GameErrorCode::TryAgain);
  }
  co_await async::NextFrame();
}

}  // namespace bc::match
