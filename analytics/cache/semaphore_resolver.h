#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/async/async_semaphore.h"
#include "platform/async/task.h"
#include "platform/async/timer_service.h"

namespace bc::analytics {

// One permit of a semaphore, held until Dispose (or destruction) returns it,
// once. Move-only.
class SemaphoreResolver {
 public:
  // A permit taken within `timeoutMs` of real time (-1: no limit; 0: a
  // try-lock that never suspends while a permit is free), else none.
  static async::Task<std::optional<SemaphoreResolver>> WaitAsync(std::shared_ptr<async::AsyncSemaphore> semaphore,
                                                                 std::int64_t timeoutMs = -1,
                                                                 async::TimerService& timers =
                                                                     async::TimerService::Default());

  SemaphoreResolver(SemaphoreResolver&& other) noexcept;
  SemaphoreResolver& operator=(SemaphoreResolver&& other) noexcept;
  SemaphoreResolver(const SemaphoreResolver&) = delete;
  SemaphoreResolver& operator=(const SemaphoreResolver&) = delete;
  ~SemaphoreResolver() { Dispose(); }

  void Dispose() noexcept;

 private:
  explicit SemaphoreResolver(std::shared_ptr<async::AsyncSemaphore> semaphore) : semaphore_(std::move(semaphore)) {}

  std::shared_ptr<async::AsyncSemaphore> semaphore_;
};

}  // namespace bc::analytics
