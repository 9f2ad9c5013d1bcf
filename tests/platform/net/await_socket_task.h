#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/async/main_thread_context.h"
#include "platform/async/task.h"
#include "testsupport/main_thread_pump.h"

namespace bc::net {

inline constexpr auto kSocketWait = std::chrono::seconds(10);

// Waits (bounded) for a socket task begun on the main thread, whose end hops
// back there; its result or error comes back. A part of a long message is
// usually in within microseconds: draining at once for a moment keeps a
// 16 MiB message from costing a pump pause per part.
template <typename T>
decltype(auto) Await(const async::Task<T>& task) {
  const auto spin_until = std::chrono::steady_clock::now() + std::chrono::milliseconds(2);
  while (!task.IsCompleted() && std::chrono::steady_clock::now() < spin_until) {
    async::MainThreadContext::Instance().Drain();
    std::this_thread::yield();
  }
  EXPECT_TRUE(testsupport::PumpMainThreadUntilComplete(task, kSocketWait));
  return task.Result();
}

}  // namespace bc::net
