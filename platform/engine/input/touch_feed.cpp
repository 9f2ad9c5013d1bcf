/*
 * Builds each frame's touches from the queue and the frame before. Advance fills a separate list
 * and replaces the current one last, because Previous still needs the old positions.
 */
#include "platform/engine/input/touch_feed.h"

#include <utility>

namespace bc::engine {
namespace {

bool IsDown(const Touch& touch) { return touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled; }

}  // namespace

void TouchFeed::Queue(std::vector<Finger> frame) { queued_.push_back(std::move(frame)); }

void TouchFeed::Advance() {
  std::vector<Touch> next;
  if (queued_.empty()) {
    for (const Touch& touch : current_) {
      // A finger that ended or was canceled is dropped here, so its lift shows for one frame only.
      if (IsDown(touch)) next.push_back({touch.fingerId, touch.position, {}, TouchPhase::Stationary});
    }
  } else {
    for (const Finger& finger : queued_.front()) {
      Touch touch{finger.fingerId, finger.position, {}, finger.phase};
      const Touch* previous = Previous(finger.fingerId);
      // Moving from (10, 5) to (13, 9) gives a delta of (3, 4). A finger that begins keeps zero,
      // even if its id was in the last frame.
      if (previous != nullptr && finger.phase != TouchPhase::Began) {
        touch.deltaPosition = {finger.position.x - previous->position.x, finger.position.y - previous->position.y};
      }
      next.push_back(touch);
    }
    queued_.pop_front();
  }
  current_ = std::move(next);
}

const Touch* TouchFeed::Previous(int finger_id) const {
  for (const Touch& touch : current_) {
    if (touch.fingerId == finger_id) return &touch;
  }
  return nullptr;
}

}  // namespace bc::engine
