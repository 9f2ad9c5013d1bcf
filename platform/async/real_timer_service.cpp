#include "platform/async/real_timer_service.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>

#include <algorithm>
#include <mutex>
#include <set>
#include <thread>

#include "platform/async/timer_entry.h"

namespace bc::async {

struct RealTimerService::Impl {
  boost::asio::io_context io;
  boost::asio::executor_work_guard<boost::asio::io_context::executor_type> work{io.get_executor()};
  std::mutex mutex;
  std::set<std::shared_ptr<detail::TimerEntry>> live;
  std::thread thread{[this] { io.run(); }};

  void Forget(const std::shared_ptr<detail::TimerEntry>& entry) {
    std::lock_guard lock(mutex);
    live.erase(entry);
  }
};

RealTimerService::RealTimerService() : impl_(std::make_unique<Impl>()) {}

RealTimerService::~RealTimerService() {
  impl_->work.reset();
  impl_->io.stop();
  impl_->thread.join();
  std::set<std::shared_ptr<detail::TimerEntry>> live;
  {
    std::lock_guard lock(impl_->mutex);
    live.swap(impl_->live);
  }
  for (const auto& entry : live) entry->Cancel();
}

TimePoint RealTimerService::Now() const { return Clock::now(); }

Timer RealTimerService::Schedule(Duration delay, std::function<void()> callback) {
  auto entry = std::make_shared<detail::TimerEntry>(std::move(callback));
  {
    std::lock_guard lock(impl_->mutex);
    impl_->live.insert(entry);
  }
  const TimePoint due = Clock::now() + std::max(delay, Duration::zero());
  Impl* impl = impl_.get();
  boost::asio::post(impl->io, [impl, entry, due] {
    auto timer = std::make_shared<boost::asio::steady_timer>(impl->io, due);
    timer->async_wait([impl, entry, timer](const boost::system::error_code&) {
      impl->Forget(entry);
      entry->Fire();
    });
  });
  return Timer(entry);
}

void RealTimerService::SleepUntil(TimePoint time) { std::this_thread::sleep_until(time); }

}  // namespace bc::async
