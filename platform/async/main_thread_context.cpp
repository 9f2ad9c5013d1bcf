#include "platform/async/main_thread_context.h"

#include <memory>
#include <utility>

#include "platform/async/unhandled_error.h"
#include "platform/core/statics.h"

namespace bc::async {
namespace {

std::unique_ptr<MainThreadContext>& InstanceSlot() {
  static std::unique_ptr<MainThreadContext> instance;
  return instance;
}

std::mutex& InstanceMutex() {
  static std::mutex mutex;
  return mutex;
}

// Each test starts on a main thread of its own: the test thread, nothing queued.
const core::StaticReset reset_instance{"async.MainThreadContext", [] {
                                         std::lock_guard lock(InstanceMutex());
                                         auto& instance = InstanceSlot();
                                         if (!instance) instance = std::make_unique<MainThreadContext>();
                                         instance->Clear();
                                         instance->BindToCurrentThread();
                                       },
                                       core::StaticSwap{[]() -> std::shared_ptr<void> {
                                                          std::lock_guard lock(InstanceMutex());
                                                          return std::make_shared<std::unique_ptr<MainThreadContext>>(
                                                              std::move(InstanceSlot()));
                                                        },
                                                        [](std::shared_ptr<void> saved) {
                                                          std::lock_guard lock(InstanceMutex());
                                                          auto& instance = InstanceSlot();
                                                          instance = std::move(
                                                              *static_cast<std::unique_ptr<MainThreadContext>*>(
                                                                  saved.get()));
                                                          // Work awaited inside this client resumes on it.
                                                          if (instance) instance->BindToCurrentThread();
                                                        }}};

}  // namespace

MainThreadContext::MainThreadContext() { BindToCurrentThread(); }

MainThreadContext::~MainThreadContext() {
  if (IsMainThread() && CurrentExecutor() == this) BindThreadExecutor(previous_on_owner_);
}

MainThreadContext& MainThreadContext::Instance() {
  std::lock_guard lock(InstanceMutex());
  auto& instance = InstanceSlot();
  if (!instance) instance = std::make_unique<MainThreadContext>();
  return *instance;
}

void MainThreadContext::BindToCurrentThread() {
  {
    std::lock_guard lock(mutex_);
    owner_ = std::this_thread::get_id();
  }
  Executor* previous = BindThreadExecutor(this);
  if (previous != this) previous_on_owner_ = previous;
}

bool MainThreadContext::IsMainThread() const {
  std::lock_guard lock(mutex_);
  return owner_ == std::this_thread::get_id();
}

void MainThreadContext::Enqueue(std::function<void()> work) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(work));
  }
  work_queued_.notify_all();
}

bool MainThreadContext::WaitForWork(std::chrono::nanoseconds timeout) {
  std::unique_lock lock(mutex_);
  return work_queued_.wait_for(lock, timeout, [this] { return !queue_.empty(); });
}

std::size_t MainThreadContext::Drain() {
  std::deque<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    batch.swap(queue_);
  }
  const std::size_t count = batch.size();
  while (!batch.empty()) {
    std::function<void()> work = std::move(batch.front());
    batch.pop_front();
    try {
      work();
    } catch (...) {
      ReportUnhandledError(std::current_exception());
    }
  }
  return count;
}

std::size_t MainThreadContext::PendingCount() const {
  std::lock_guard lock(mutex_);
  return queue_.size();
}

void MainThreadContext::Clear() {
  std::deque<std::function<void()>> dropped;
  std::lock_guard lock(mutex_);
  dropped.swap(queue_);
}

}  // namespace bc::async
