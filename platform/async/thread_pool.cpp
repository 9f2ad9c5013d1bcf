#include "platform/async/thread_pool.h"

#include <boost/asio/post.hpp>
#include <boost/asio/thread_pool.hpp>

#include <algorithm>
#include <mutex>
#include <thread>

#include "platform/async/unhandled_error.h"
#include "platform/core/statics.h"

namespace bc::async {
namespace {

std::mutex& SharedMutex() {
  static std::mutex mutex;
  return mutex;
}

std::unique_ptr<ThreadPool>& SharedSlot() {
  static std::unique_ptr<ThreadPool> pool;
  return pool;
}

const core::StaticReset reset_shared{"async.ThreadPool.Shared", [] {
                                       std::unique_ptr<ThreadPool> old;
                                       std::lock_guard lock(SharedMutex());
                                       old.swap(SharedSlot());
                                     }};

}  // namespace

struct ThreadPool::Impl {
  explicit Impl(std::size_t threads) : pool(threads) {}
  boost::asio::thread_pool pool;
};

ThreadPool::ThreadPool(std::size_t threads) : impl_(std::make_unique<Impl>(std::max<std::size_t>(threads, 1))) {}

ThreadPool::~ThreadPool() {
  impl_->pool.stop();
  impl_->pool.join();
}

ThreadPool& ThreadPool::Shared() {
  std::lock_guard lock(SharedMutex());
  auto& pool = SharedSlot();
  if (!pool) pool = std::make_unique<ThreadPool>(std::max(2u, std::thread::hardware_concurrency()));
  return *pool;
}

void ThreadPool::Enqueue(std::function<void()> work) {
  boost::asio::post(impl_->pool, [this, work = std::move(work)] {
    ExecutorScope scope(this);
    try {
      work();
    } catch (...) {
      ReportUnhandledError(std::current_exception());
    }
  });
}

}  // namespace bc::async
