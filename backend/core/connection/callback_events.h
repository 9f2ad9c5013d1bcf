#pragma once

#include <memory>
#include <string>

#include "backend/core/connection/nimbrel_callback.h"
#include "backend/core/log/logger.h"

namespace bc::backend {

// How the connection raises the game's callbacks: each event is posted to the
// main thread without waiting (run at once while no main thread is set), in
// the order raised. There the handlers run and are awaited; a failure is
// logged at Error through `logger` (the ambient logger when none) and goes
// no further, so the next event still arrives. A missing callback object
// drops the event.
class CallbackEvents {
 public:
  // Made on the main thread: its main thread is the one events go to, also
  // while another client of the process has swapped in its own.
  CallbackEvents(std::shared_ptr<NimbrelCallback> callback, std::shared_ptr<const ILogger> logger);

  void RaiseNotify(std::string payload) const;
  void RaiseDisconnect(NimWebSocketCloseDescription reason, bool will_reconnect) const;
  void RaiseReconnect(NimbrelErrorCode code) const;

 private:
  std::shared_ptr<NimbrelCallback> callback_;
  std::shared_ptr<const ILogger> logger_;
  async::MainThreadContext* main_thread_;
};

}  // namespace bc::backend
