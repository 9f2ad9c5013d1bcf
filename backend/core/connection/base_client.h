#pragma once

#include <memory>

#include "backend/core/connection/login_option.h"
#include "backend/core/log/logger.h"
#include "backend/core/protocol/account_context.h"
#include "backend/core/protocol/login_records.h"
#include "backend/core/protocol/nimbrel_error_code.h"
#include "platform/async/task.h"

namespace bc::backend {

// Open, close and log in: what the account manager drives of a backend client.
class IBaseClient {
 public:
  virtual ~IBaseClient() = default;

  // Success, AlreadyConnected or FailedConnect; bad options raise an
  // argument error.
  virtual async::Task<NimbrelErrorCode> InitializeAsync(std::shared_ptr<ILogger> base_logger, LoginOption option) = 0;
  virtual async::Task<void> CloseAsync() = 0;
  virtual async::Task<AccountResult> LoginAsync(AccountContext context) = 0;
};

}  // namespace bc::backend
