#include "platform/engine/tween/tween_runner.h"

#include <algorithm>
#include <map>

#include "platform/core/errors.h"
#include "platform/core/statics.h"
#include "platform/engine/engine.h"

namespace bc::engine::tween {

namespace {

// The engine's hook owns its runner; this map only finds it. An engine gone
// leaves an expired entry, so a later engine at the same address gets a
// runner (and a hook) of its own.
std::map<const Engine*, std::weak_ptr<TweenRunner>>& Runners() {
  static std::map<const Engine*, std::weak_ptr<TweenRunner>> runners;
  return runners;
}

const core::StaticReset reset_runners{"engine.tween.runners", [] { Runners().clear(); }};

}  // namespace

std::shared_ptr<TweenRunner> TweenRunner::Current() {
  Engine* engine = Engine::Current();
  if (engine == nullptr) throw core::InvalidOperationException("Tweens need a running engine.");
  auto& runners = Runners();
  std::erase_if(runners, [](const auto& entry) { return entry.second.expired(); });
  if (auto found = runners.find(engine); found != runners.end()) return found->second.lock();
  auto runner = std::make_shared<TweenRunner>();
  engine->AddPhaseHook(Phase::Tweens, [runner, engine] {
    runner->Update(engine->Time().DeltaTime(), engine->Time().UnscaledDeltaTime());
  });
  runners.emplace(engine, runner);
  return runner;
}

void TweenRunner::Add(std::shared_ptr<Playable> playable) {
  playable->listed_ = true;
  playing_.push_back(std::move(playable));
}

void TweenRunner::Update(double scaled_delta, double unscaled_delta) {
  // Those that start playing during the update (from a completion action)
  // wait for the next frame; those that stop are dropped after it.
  const std::size_t count = playing_.size();
  bool any_stopped = false;
  for (std::size_t i = 0; i < count; ++i) {
    Playable& playable = *playing_[i];
    if (playable.IsPlaying() && !playable.nested_) {
      playable.Advance(playable.unscaled_ ? unscaled_delta : scaled_delta);
    }
    any_stopped = any_stopped || !playable.IsPlaying() || playable.nested_;
  }
  // Most frames stop nothing; one stopped by a later completion this frame is found next frame.
  if (!any_stopped) return;
  std::erase_if(playing_, [](const std::shared_ptr<Playable>& playable) {
    const bool drop = !playable->IsPlaying() || playable->nested_;
    if (drop) playable->listed_ = false;
    return drop;
  });
}

}  // namespace bc::engine::tween
