#pragma once

#include <chrono>
#include <memory>

#include "backend/core/connection/login_option.h"
#include "backend/core/log/logger.h"
#include "backend/core/protocol/account_context.h"
#include "backend/core/protocol/login_records.h"
#include "backend/core/protocol/message_requester.h"
#include "backend/core/protocol/nimbrel_error_code.h"
#include "platform/async/task.h"

namespace bc::backend {

// The four pauses of the connection's loops, replaceable by tests.
struct ConnectionLoopDelays {
  std::chrono::milliseconds reconnect_wait;
  std::chrono::milliseconds send_queue;
  std::chrono::milliseconds rpc_response;
  std::chrono::milliseconds pong;
};

// What the client facade needs of the backend connection: open, close, log
// in, tuning, and the requester that the senders call through.
class IBackendConnection : public IMessageRequester {
 public:
  // Validates and keeps the option (bad options raise an argument error),
  // opens the socket and starts the loops: Success, AlreadyConnected or
  // FailedConnect.
  virtual async::Task<NimbrelErrorCode> InitializeAsync(std::shared_ptr<ILogger> base_logger, LoginOption option) = 0;
  virtual async::Task<void> CloseAsync() = 0;
  virtual async::Task<AccountResult> RequestLogin(AccountContext context) = 0;

  // false while some caller needs the liveness check off; calls nest.
  virtual void CheckPingPong(bool enable) = 0;
  virtual void SetDelay_Test(ConnectionLoopDelays delays) = 0;
  // A socket is there and open.
  virtual bool IsConnected() const = 0;
  // Idle release on or off.
  virtual void ReleaseConnection(bool enable) = 0;
};

}  // namespace bc::backend
