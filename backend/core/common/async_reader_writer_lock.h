#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/async/cancellation_token.h"
#include "platform/async/task.h"
#include "platform/async/timer_service.h"
#include "platform/core/time_span.h"

namespace bc::backend {

// Many readers or one writer, waiting without blocking a thread. Waiters are
// admitted strictly in arrival order: a queued writer holds back readers that
// come after it, even while other readers hold the lock. A time-out or a
// cancellation gives no scope instead of an error.
class AsyncReaderWriterLock {
 public:
  // One hold of the lock, released when disposed (or destroyed).
  class Scope {
   public:
    Scope(AsyncReaderWriterLock& lock, bool isReader) : lock_(&lock), is_reader_(isReader) {}
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope();

    bool IsReader() const noexcept { return is_reader_; }
    // Releases the hold; later calls do nothing.
    void Dispose();

   private:
    AsyncReaderWriterLock* lock_;
    bool is_reader_;
  };

  AsyncReaderWriterLock();
  ~AsyncReaderWriterLock();
  AsyncReaderWriterLock(const AsyncReaderWriterLock&) = delete;
  AsyncReaderWriterLock& operator=(const AsyncReaderWriterLock&) = delete;

  // No time-out, or -1 ms, means no limit; 0 gives no scope even on a free
  // lock; another negative time-out is an argument-out-of-range error raised
  // by the call itself. Time-outs run on `timers`.
  async::Task<std::unique_ptr<Scope>> EnterReadScopeAsync(std::optional<core::TimeSpan> timeout = std::nullopt,
                                                          async::CancellationToken cancellationToken = {},
                                                          async::TimerService& timers = async::TimerService::Default());
  async::Task<std::unique_ptr<Scope>> EnterWriteScopeAsync(
      std::optional<core::TimeSpan> timeout = std::nullopt, async::CancellationToken cancellationToken = {},
      async::TimerService& timers = async::TimerService::Default());

  // Queued waiters and current holders of one kind.
  std::int32_t WaiterCount(bool isReader) const;
  std::int32_t EnteredCount(bool isReader) const;

 private:
  struct Waiter;
  struct State;

  // True once entered, false when the time-out or the token came first.
  async::Task<bool> Enter(bool isReader, std::optional<core::TimeSpan> timeout,
                          const async::CancellationToken& cancellationToken, async::TimerService& timers);
  // Leaving without a hold of that kind is an invalid-operation error.
  void Exit(bool isReader);

  // Shared with the withdrawal callbacks, which may outlive the lock.
  std::shared_ptr<State> state_;
};

}  // namespace bc::backend
