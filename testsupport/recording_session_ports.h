#pragma once

#include "shell/System/match_session_port.h"
#include "shell/System/session_shutdown_port.h"
#include "testsupport/recording_async_call.h"

namespace bc::testsupport {

// The relay session's disconnect, recorded.
class RecordingMatchSession : public shell::IMatchSession {
 public:
  RecordingAsyncCall disconnect;
  async::Task<void> DisconnectAsync() override { return disconnect.Call(); }
};

// The simulation runner's shutdown, recorded.
class RecordingSessionShutdown : public shell::ISessionShutdown {
 public:
  RecordingAsyncCall shutdown;
  async::Task<void> ShutdownAll() override { return shutdown.Call(); }
};

}  // namespace bc::testsupport
