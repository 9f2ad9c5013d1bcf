#pragma once

#include <chrono>
#include <functional>

#include "platform/async/task.h"

namespace bc::testsupport {

// For loopback network tests: drains the main-thread queue, waiting a little
// between rounds, until `done` holds or `limit` of real time has passed.
// Returns whether `done` held.
bool PumpMainThreadUntil(const std::function<bool()>& done,
                         std::chrono::milliseconds limit = std::chrono::seconds(10));

template <typename T>
bool PumpMainThreadUntilComplete(const async::Task<T>& task,
                                 std::chrono::milliseconds limit = std::chrono::seconds(10)) {
  return PumpMainThreadUntil([&task] { return task.IsCompleted(); }, limit);
}

}  // namespace bc::testsupport
