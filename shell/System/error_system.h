#pragma once

#include "backend/core/protocol/nim_web_socket_close_description.h"
#include "backend/core/protocol/nimbrel_error_code.h"
#include "platform/async/task.h"
#include "platform/relay/disconnect_cause.h"
#include "shell/Common/game_error_code.h"
#include "shell/Common/join_room_result.h"
#include "shell/Common/origin_response.h"

namespace bc::shell {

// The one place where a result code becomes what the player sees: a toast, a
// system popup, an error log line, a move back to the title, or nothing.
// Main thread only. Toast and log reactions answer false; popups answer
// whether the player confirmed.
class ErrorSystem {
 public:
  // A code without a reaction is an ArgumentOutOfRangeException ("code") at
  // the call, before any task exists. `response` may be none.
  static async::Task<bool> Throw(GameErrorCode code, const OriginResponse* response = nullptr);
  static async::Task<bool> NimbrelThrow(backend::NimbrelErrorCode code);
  // True for a success; otherwise the reaction of the response's code: the
  // game's codes (negative or above 1000) through Throw, the backend's
  // through NimbrelThrow.
  static async::Task<bool> Handling(const OriginResponse& response);
  // True for a joined room; otherwise disconnects the relay session first,
  // reacts to the relay's code and answers false.
  static async::Task<bool> JoinRoomErrorHandle(JoinRoomResult result);

  // The backend connection's disconnect and reconnect callbacks.
  static async::Task<void> OnDisconnect(backend::NimWebSocketCloseDescription errorCode, bool isReconnect);
  static async::Task<void> OnReconnect(backend::NimbrelErrorCode errorCode);
  // Binds both to the client's callback object, once; Remove undoes it.
  static void AddConnectionHandlers();
  static void RemoveConnectionHandlers();

  // The relay client's disconnect handler outside a battle: may run on any
  // thread, so it only queues the reaction for the main thread.
  static void OnRelayDisconnectedLoadScene(relay::DisconnectCause cause);
  static void OnRelayDisconnectedLoadSceneMainThreadMethod(relay::DisconnectCause cause);
};

}  // namespace bc::shell
