#pragma once

#include <exception>

#include "platform/async/forget.h"
#include "platform/async/task.h"
#include "support/log/package_loggers.h"

namespace bc::support::user_agreement {

struct TaskExtensions {
  // Lets `task` run unawaited; a failure becomes a warning with its message.
  template <typename T>
  static void ForgetAsync(const async::Task<T>& task) {
    async::Forget(task, [](std::exception_ptr error) {
      try {
        std::rethrow_exception(error);
      } catch (const std::exception& e) {
        UserAgreementVLog::Warning(e.what());
      } catch (...) {
        UserAgreementVLog::Warning("Unknown error");
      }
    });
  }
};

}  // namespace bc::support::user_agreement
