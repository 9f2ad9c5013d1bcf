#pragma once

#include <exception>
#include <string>

#include "platform/async/forget.h"
#include "platform/async/task.h"
#include "support/log/package_loggers.h"

namespace bc::analytics::TaskExtensions {

// Lets `task` run on unawaited; a failure becomes a warning line with its
// message. Cancellation is no failure.
template <typename T>
void Forget(const async::Task<T>& task) {
  async::Forget(task, [](std::exception_ptr error) {
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      support::EventLoggingVLog::Warning(e.what());
    } catch (...) {
      support::EventLoggingVLog::Warning("Unknown error");
    }
  });
}

}  // namespace bc::analytics::TaskExtensions
