/*
 * Turns finger steps into frames for the engine's touch feed, appended in call order. Each frame
 * that carries a touch goes through the private Queue, which also records the position and down
 * state that later steps check or reuse. Tap and Drag are chains of the basic steps, so the same
 * finger checks apply to them.
 */
#include "testsupport/touch_script.h"

#include <string>

#include "platform/core/errors.h"

namespace bc::testsupport {
namespace {

using engine::TouchPhase;
using engine::Vector2;

void RequireFrames(int frames, int least) {
  if (frames < least) {
    throw core::ArgumentOutOfRangeException("A touch step needs at least " + std::to_string(least) +
                                            " frames, not " + std::to_string(frames) + ".");
  }
}

}  // namespace

void TouchScript::Queue(TouchPhase phase, Vector2 position) {
  feed_.Queue({{0, position, phase}});
  position_ = position;
  // Began, Moved and Stationary all leave the finger down; only the two ending phases lift it.
  down_ = phase != TouchPhase::Ended && phase != TouchPhase::Canceled;
}

void TouchScript::RequireDown(const char* step) const {
  if (!down_) throw core::InvalidOperationException(std::string(step) + " needs the finger down.");
}

TouchScript& TouchScript::Press(Vector2 position) {
  if (down_) throw core::InvalidOperationException("Press needs the finger up.");
  Queue(TouchPhase::Began, position);
  return *this;
}

TouchScript& TouchScript::Move(Vector2 position) {
  RequireDown("Move");
  Queue(TouchPhase::Moved, position);
  return *this;
}

TouchScript& TouchScript::Hold(int frames) {
  RequireDown("Hold");
  // Zero is accepted and queues nothing; a negative count throws before anything is queued.
  RequireFrames(frames, 0);
  for (int i = 0; i < frames; ++i) Queue(TouchPhase::Stationary, position_);
  return *this;
}

TouchScript& TouchScript::Release(Vector2 position) {
  RequireDown("Release");
  Queue(TouchPhase::Ended, position);
  return *this;
}

TouchScript& TouchScript::Cancel() {
  RequireDown("Cancel");
  Queue(TouchPhase::Canceled, position_);
  return *this;
}

TouchScript& TouchScript::Idle(int frames) {
  if (down_) throw core::InvalidOperationException("Idle needs the finger up.");
  RequireFrames(frames, 0);
  // An empty frame goes straight to the feed, since it changes neither the position nor the down
  // state.
  for (int i = 0; i < frames; ++i) feed_.Queue({});
  return *this;
}

TouchScript& TouchScript::Tap(Vector2 position) { return Press(position).Release(position); }

TouchScript& TouchScript::Drag(Vector2 from, Vector2 to, int frames) {
  // Checked before Press, so a bad count leaves nothing queued.
  RequireFrames(frames, 1);
  Press(from);
  // With x going from 0 to 100 in 4 frames, the loop moves to 25, 50 and 75. The last move uses
  // `to` itself, so rounding cannot make it miss. With the press and release, that queues frames +
  // 2 in all.
  for (int i = 1; i < frames; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(frames);
    Move({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
  }
  return Move(to).Release(to);
}

}  // namespace bc::testsupport
