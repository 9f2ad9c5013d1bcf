/*
 * Reacts to failures of the backend connection, the relay connection and room joins. While the
 * backend connection retries, OnDisconnect puts the loading popup up and OnReconnect takes it
 * down; if the retry failed, OnReconnect also unbinds the handlers, shuts the sessions down and
 * returns to the title. Relay disconnects are first posted to the main thread. The shared state is
 * the pair of handler ids, which makes repeated binding or unbinding harmless.
 */
#include <optional>
#include <string>
#include <utility>

#include "backend/core/log/nim_log.h"
#include "platform/async/forget.h"
#include "platform/async/main_thread_context.h"
#include "platform/core/composite_format.h"
#include "platform/core/statics.h"
#include "platform/engine/application.h"
#include "platform/engine/log_console.h"
#include "shell/Common/global_statics.h"
#include "shell/Scene/scene_changer.h"
#include "shell/System/error_reactions.h"
#include "shell/System/error_system.h"
#include "shell/System/match_session_port.h"
#include "shell/System/session_shutdown_port.h"

namespace bc::shell {
namespace {

using backend::NimWebSocketCloseDescription;
using relay::DisconnectCause;

// The ids of the bound connection handlers, so each is bound once and
// removed by its own id.
std::optional<core::HandlerId> g_on_disconnect;
std::optional<core::HandlerId> g_on_reconnect;
// The reset forgets the ids without calling Remove, so the next AddConnectionHandlers binds both
// handlers again.
const core::StaticReset kResetHandlerIds{"shell::ErrorSystem handlers", [] {
  g_on_disconnect.reset();
  g_on_reconnect.reset();
}, core::MovesEach([]() -> auto& { return g_on_disconnect; }, []() -> auto& { return g_on_reconnect; })};

}  // namespace

async::Task<bool> ErrorSystem::JoinRoomErrorHandle(JoinRoomResult result) {
  if (result.IsSuccess) co_return true;
  engine::LogConsole::Log("진입 실패 reason : " + std::to_string(result.ErrorCode));
  // Awaited before any reaction, so the toast or the scene change starts only after the session's
  // disconnect has completed.
  co_await MatchSessionPort::DisconnectAsync();
  switch (result.ErrorCode) {
    case -1:     // failed before the relay service answered
    case 32767:  // the relay service refused the sign-in
      error_reactions::MoveToTitle();
      break;
    case core::ToUnderlying(GameErrorCode::MatchingCancelled):
      error_reactions::Toast("GameCancelMatchingMsg");
      break;
    case 32748:  // nobody inactive to rejoin as
    case 32749:  // the same user is already in the room
      error_reactions::Toast("FriendAlreadyStart");
      break;
    // Any other code, 5 for example, gets the general toast and the player stays in the current
    // scene.
    default:
      error_reactions::Toast("GameStartFriendNone");
      break;
  }
  co_return false;
}

async::Task<void> ErrorSystem::OnDisconnect(NimWebSocketCloseDescription errorCode, bool isReconnect) {
  backend::NimLog::Error(core::CompositeFormatOf("OnDisconnect reason: {0}, isReconnect : {1}",
                                                 core::EnumToString(errorCode), isReconnect));
  // Returns before the switch, so a connection that is being retried shows no popup, whatever the
  // close reason.
  if (isReconnect) {
    // OnReconnect follows and takes the loading popup down again.
    error_reactions::ShowLoading();
    co_return;
  }
  switch (errorCode) {
    case NimWebSocketCloseDescription::NetworkError:
    case NimWebSocketCloseDescription::NoPingPong:
      co_await error_reactions::PopupThenTitle("NetworkErrorReturnTitle");
      break;
    case NimWebSocketCloseDescription::ServerMaintenance:
      co_await error_reactions::PopupThenTitle("ServerMaintenance");
      break;
    case NimWebSocketCloseDescription::DuplicateLogin:
      // The answer is ignored: the application quits once the popup is closed, where the other
      // handled reasons lead to the title.
      co_await error_reactions::Popup("ErrorCodeDuplicatedLogin");
      engine::Application::Quit();
      break;
    case NimWebSocketCloseDescription::Kickout:
      co_await error_reactions::PopupThenTitle("KickUser");
      break;
    default:
      break;
  }
}

async::Task<void> ErrorSystem::OnReconnect(backend::NimbrelErrorCode errorCode) {
  // Done before the code is checked, so the loading popup also goes away after a failed retry and
  // does not stay up with the popup below.
  error_reactions::HideLoading();
  backend::NimLog::Info("OnReconnect errorCode: " + core::EnumToString(errorCode));
  if (errorCode == backend::NimbrelErrorCode::Success) co_return;
  // The connection is gone for good: nothing may react to it again while
  // the client goes back to the title.
  RemoveConnectionHandlers();
  // Sessions are stopped before the popup, so they don't keep running while it waits for the
  // player.
  co_await SessionShutdownPort::ShutdownAll();
  // The table's row for this code only shows a popup, so the move to the title has to follow here.
  // The player's answer does not change it.
  co_await Throw(GameErrorCode::NeedToTitle);
  co_await SceneChanger::MoveScene("TitleScene", true);
}

void ErrorSystem::AddConnectionHandlers() {
  auto& callback = GlobalStatics::NimbrelCallback();
  // A held id means the handler is already bound; adding it again would run the reaction twice for
  // each event.
  if (!g_on_disconnect) g_on_disconnect = callback.onDisconnect.Add(&ErrorSystem::OnDisconnect);
  if (!g_on_reconnect) g_on_reconnect = callback.onReconnect.Add(&ErrorSystem::OnReconnect);
}

void ErrorSystem::RemoveConnectionHandlers() {
  auto& callback = GlobalStatics::NimbrelCallback();
  // The exchange empties the stored id before Remove runs, so a second call finds nothing left to
  // remove.
  if (g_on_disconnect) callback.onDisconnect.Remove(*std::exchange(g_on_disconnect, std::nullopt));
  if (g_on_reconnect) callback.onReconnect.Remove(*std::exchange(g_on_reconnect, std::nullopt));
}

void ErrorSystem::OnRelayDisconnectedLoadScene(DisconnectCause cause) {
  // The cause is captured by value because the lambda runs after this call may have returned.
  async::MainThreadContext::Instance().Post([cause] { OnRelayDisconnectedLoadSceneMainThreadMethod(cause); });
}

// Exceptions go straight to the title, while timeouts and ClientLogic show a popup first. Other
// causes are only logged.
void ErrorSystem::OnRelayDisconnectedLoadSceneMainThreadMethod(DisconnectCause cause) {
  engine::LogConsole::Log(core::EnumToString(cause) + " OnRelayDisconnectedLoadScene");
  switch (cause) {
    case DisconnectCause::ExceptionOnConnect:
    case DisconnectCause::Exception:
      error_reactions::MoveToTitle();
      break;
    case DisconnectCause::ServerTimeout:
    case DisconnectCause::ClientTimeout:
    case DisconnectCause::ClientLogic:
      async::Forget(error_reactions::PopupThenTitle("NetworkErrorReturnTitle"));
      break;
    default:
      break;
  }
}

}  // namespace bc::shell
