#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/async/executor.h"

namespace bc::async {

// The queue through which other threads reach the main thread. Work may be
// posted from any thread; the main thread runs it in posting order when it
// drains the queue (the engine does so at the start of every frame). It binds
// itself to the thread that creates it, as that thread's current executor.
class MainThreadContext final : public Executor {
 public:
  MainThreadContext();
  ~MainThreadContext() override;
  MainThreadContext(const MainThreadContext&) = delete;
  MainThreadContext& operator=(const MainThreadContext&) = delete;

  // The process-wide main thread, bound to the thread that first asks for it
  // and, between tests, to the test thread.
  static MainThreadContext& Instance();

  // Makes the calling thread the main thread.
  void BindToCurrentThread();
  bool IsMainThread() const;

  // Runs the work queued before the call began, in posting order; work posted
  // meanwhile waits for the next drain. An error raised by one item goes to
  // the unhandled-error handler and the next item runs. Returns the count run.
  std::size_t Drain();

  std::size_t PendingCount() const;

  // Blocks until work is queued or `timeout` has passed; true when work is queued.
  bool WaitForWork(std::chrono::nanoseconds timeout);

  // Drops queued work unrun.
  void Clear();

 protected:
  void Enqueue(std::function<void()> work) override;

 private:
  mutable std::mutex mutex_;
  std::condition_variable work_queued_;
  std::deque<std::function<void()>> queue_;
  std::thread::id owner_;
  Executor* previous_on_owner_ = nullptr;
};

}  // namespace bc::async
