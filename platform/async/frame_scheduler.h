#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace bc::async {

// What one frame's update tells the waits timed by frames.
struct FrameTick {
  double delta_time = 0;           // scaled by the time scale
  double unscaled_delta_time = 0;  // not scaled
  std::int64_t frame_count = 0;
};

// The waits resumed in the frame's update: frame-time delays, next-frame
// waits, polled conditions. The engine runs them once per frame; a wait added
// during frame N is first polled in frame N + 1. Waits may be added from any
// thread; they are polled on the thread that runs the frame. A wait that is
// dropped unpolled (shutdown) has its callback destroyed, which cancels it.
class FrameScheduler {
 public:
  // Polled once per frame; returns true when the wait is over.
  using Wait = std::function<bool(const FrameTick&)>;

  FrameScheduler() = default;
  ~FrameScheduler();
  FrameScheduler(const FrameScheduler&) = delete;
  FrameScheduler& operator=(const FrameScheduler&) = delete;

  // The scheduler of the running engine; null when none runs.
  static FrameScheduler* Current();
  // Installs `scheduler` and returns the previous one.
  static FrameScheduler* SetCurrent(FrameScheduler* scheduler);

  void Add(Wait wait);

  // Marks the start of frame `frame_count`; waits added from now on belong to it.
  void BeginFrame(std::int64_t frame_count);

  // Polls, in the order they were added, the waits added before this frame.
  void Run(const FrameTick& tick);

  // Drops every wait; waits added later are dropped at once.
  void Shutdown();

  std::size_t PendingCount() const;

 private:
  struct Entry {
    Wait wait;
    std::int64_t added_in_frame;
  };

  mutable std::mutex mutex_;
  std::vector<Entry> waits_;
  std::int64_t frame_ = 0;
  bool shut_down_ = false;
};

}  // namespace bc::async
