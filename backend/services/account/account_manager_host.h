#pragma once

#include <memory>

#include "backend/core/connection/login_option.h"
#include "backend/core/log/logger.h"

namespace bc::backend {

// What the account manager needs of the application that owns it: the
// application's logger, and the app version filled into every login option.
class IAccountManagerHost {
 public:
  virtual ~IAccountManagerHost() = default;

  virtual std::shared_ptr<ILogger> Logger() const = 0;
  // Fills AppVersion and AppVersionState of `option`.
  virtual void ConfigureLoginOption(LoginOption& option) = 0;
};

}  // namespace bc::backend
