#pragma once

#include <exception>

#include "platform/async/forget.h"
#include "platform/async/task.h"
#include "support/log/package_loggers.h"

namespace bc::auth::TaskExtensions {

// Lets `task` run on unawaited; a failure becomes a Warning with its message.
template <typename T>
void Forget(const async::Task<T>& task) {
  async::Forget(task, [](std::exception_ptr error) {
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      support::AuthVLog::Warning(e.what());
    } catch (...) {
      support::AuthVLog::Warning("Unknown error");
    }
  });
}

}  // namespace bc::auth::TaskExtensions
