/*
 * Keeps a list of waits, each stamped with the frame it was added in, and polls the older ones in
 * Run. BeginFrame sets the stamp and has to come before the waits of that frame, or Run would poll
 * them in the frame they were added. Waits are polled and destroyed outside the mutex, since both
 * can run code that adds new ones.
 */
#include "platform/async/frame_scheduler.h"

#include <atomic>
#include <utility>

#include "platform/async/unhandled_error.h"
#include "platform/core/statics.h"

namespace bc::async {
namespace {

std::atomic<FrameScheduler*> g_current{nullptr};

// The atomic itself cannot move: its value is what a client keeps.
const core::StaticReset reset_current{
    "async.FrameScheduler.Current", [] { g_current = nullptr; },
    core::StaticSwap{[]() -> std::shared_ptr<void> { return std::make_shared<FrameScheduler*>(g_current.load()); },
                     [](std::shared_ptr<void> saved) { g_current = *static_cast<FrameScheduler**>(saved.get()); }}};

}  // namespace

FrameScheduler::~FrameScheduler() {
  Shutdown();
  FrameScheduler* self = this;
  // Clears the current scheduler just when it is still this one; another installed meanwhile
  // stays.
  g_current.compare_exchange_strong(self, nullptr);
}

FrameScheduler* FrameScheduler::Current() { return g_current.load(); }

FrameScheduler* FrameScheduler::SetCurrent(FrameScheduler* scheduler) {
  return g_current.exchange(scheduler);
}

void FrameScheduler::Add(Wait wait) {
  {
    std::lock_guard lock(mutex_);
    if (!shut_down_) {
      waits_.push_back(Entry{std::move(wait), frame_});
      return;
    }
  }
  wait = nullptr;  // dropped outside the lock: the drop may resume its awaiter
}

void FrameScheduler::BeginFrame(std::int64_t frame_count) {
  std::lock_guard lock(mutex_);
  frame_ = frame_count;
}

// A wait added in frame 5 is put back by Run for frame 5 and polled by Run for frame 6.
void FrameScheduler::Run(const FrameTick& tick) {
  std::vector<Entry> due;
  {
    std::lock_guard lock(mutex_);
    std::vector<Entry> later;
    for (Entry& entry : waits_) {
      (entry.added_in_frame < tick.frame_count ? due : later).push_back(std::move(entry));
    }
    waits_.swap(later);
  }
  std::vector<Entry> kept;
  for (Entry& entry : due) {
    // Stays true when the wait throws, so a failing wait is reported once and dropped rather than
    // polled again.
    bool finished = true;
    try {
      finished = entry.wait(tick);
    } catch (...) {
      ReportUnhandledError(std::current_exception());
    }
    if (!finished) kept.push_back(std::move(entry));
  }
  due.clear();  // finished waits are released before the next frame
  std::lock_guard lock(mutex_);
  // Waits added while polling are newer, so they go behind the kept ones to preserve the order.
  kept.insert(kept.end(), std::make_move_iterator(waits_.begin()), std::make_move_iterator(waits_.end()));
  waits_.swap(kept);
}

void FrameScheduler::Shutdown() {
  std::vector<Entry> dropped;
  {
    std::lock_guard lock(mutex_);
    shut_down_ = true;
    dropped.swap(waits_);
  }
}

std::size_t FrameScheduler::PendingCount() const {
  std::lock_guard lock(mutex_);
  return waits_.size();
}

}  // namespace bc::async
