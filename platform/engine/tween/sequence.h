#pragma once

#include <memory>
#include <vector>

#include "platform/engine/tween/playable.h"

namespace bc::engine::tween {

// Tweens (or sequences) on one timeline: each item starts at its insertion
// time, its own delay after that. Items belong to the sequence from then on:
// they move only with it, and killing it kills them.
class Sequence final : public Playable {
 public:
  // A playing, empty sequence of the running engine.
  static std::shared_ptr<Sequence> Make();

  // Places `item` at `at` seconds on the timeline. The item must be live,
  // not yet begun and in no other sequence, and the sequence itself not yet
  // begun: anything else is an argument or invalid-operation error.
  Sequence& Insert(double at, std::shared_ptr<Playable> item);
  // Places `item` at the current end of the timeline.
  Sequence& Append(std::shared_ptr<Playable> item);

 protected:
  void Render(double time) override;
  void RenderStart() override;
  void OnKill() override;

 private:
  explicit Sequence(std::weak_ptr<TweenRunner> runner) : Playable(std::move(runner)) {}

  struct Item {
    double at;
    std::shared_ptr<Playable> playable;
  };
  std::vector<Item> items_;
};

}  // namespace bc::engine::tween
