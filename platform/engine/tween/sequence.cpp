/*
 * Drives other playables along one timeline. Insert takes an item over and stretches the duration
 * to fit it, Render gives each item whose time has come its own local time, and rewinding or
 * killing is passed on to the items.
 */
#include "platform/engine/tween/sequence.h"

#include <algorithm>
#include <cmath>

#include "platform/core/errors.h"
#include "platform/engine/tween/tween_runner.h"

namespace bc::engine::tween {

std::shared_ptr<Sequence> Sequence::Make() {
  std::shared_ptr<Sequence> sequence(new Sequence(TweenRunner::Current()));
  sequence->Play();
  return sequence;
}

Sequence& Sequence::Insert(double at, std::shared_ptr<Playable> item) {
  if (item == nullptr) throw core::ArgumentNullException("A sequence item cannot be none.");
  if (!std::isfinite(at) || at < 0) {
    throw core::ArgumentOutOfRangeException("A sequence item's time must be a finite number of zero or more seconds.");
  }
  if (item.get() == this || !item->IsActive() || item->HasBegun() || item->IsNested()) {
    throw core::ArgumentException("Only a live tween that has not begun and is in no sequence can join a sequence.");
  }
  if (HasBegun() || !IsActive()) throw core::InvalidOperationException("A sequence that has begun takes no new items.");
  // The checks all come before this mark, so a refused item stays free to play on its own.
  item->MarkNested();
  // A 1 second item with a 0.5 second delay, inserted at 2, makes the timeline at least 3.5
  // seconds long.
  SetDuration(std::max(Duration(), at + item->Delay() + item->Duration()));
  items_.push_back({at, std::move(item)});
  return *this;
}

Sequence& Sequence::Append(std::shared_ptr<Playable> item) { return Insert(Duration(), std::move(item)); }

void Sequence::Render(double time) {
  for (const Item& item : items_) {
    // The item takes off its own delay and completes by itself; once complete or killed it ignores
    // further moves.
    if (time >= item.at) item.playable->MoveTo(time - item.at);
  }
}

void Sequence::RenderStart() {
  // Last first, so that of two items on one value the earliest start wins.
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) it->playable->Rewind(true);
}

void Sequence::OnKill() {
  for (const Item& item : items_) item.playable->Kill();
}

}  // namespace bc::engine::tween
