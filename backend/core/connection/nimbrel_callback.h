#pragma once

#include <string>

#include "backend/core/connection/async_handlers.h"
#include "backend/core/protocol/nim_web_socket_close_description.h"
#include "backend/core/protocol/nimbrel_error_code.h"
#include "platform/async/main_thread_context.h"

namespace bc::backend {

// The game's reactions to the backend connection: server notifications,
// disconnects (with whether a reconnect will be tried) and reconnect
// outcomes. The connection raises them on the main thread.
class NimbrelCallback {
 public:
  // The main thread that connection events and main-thread work go to; none
  // until the app's start-up runs Init.
  static async::MainThreadContext* MainThreadContext();
  static void SetMainThreadContext(async::MainThreadContext* context);
  // Run once at start-up on the main thread: captures its context.
  static void Init();

  AsyncHandlers<std::string> onNotify;
  AsyncHandlers<NimWebSocketCloseDescription, bool> onDisconnect;
  AsyncHandlers<NimbrelErrorCode> onReconnect;
};

}  // namespace bc::backend
