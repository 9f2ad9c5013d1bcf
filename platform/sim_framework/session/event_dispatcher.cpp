/*
 * Passes the events of a step to subscribed handlers and its effects to the sink, while keeping
 * per-tick records of what was already passed on. AfterStep matches a step's output against the
 * records of the same tick, delivers what has no match, and on the verified step closes the tick
 * and reports leftover events as cancelled.
 */
#include "platform/sim_framework/session/event_dispatcher.h"

namespace bc::fw {

void EventDispatcher::Deliver(const Frame& f, int slot, const void* event) {
  // Iterates over a copy, so a handler may subscribe another one without invalidating the loop.
  const auto handlers = handlers_[static_cast<std::size_t>(slot)];
  for (const auto& h : handlers) h(f, event);
  if (anyHandlers_.empty()) return;
  const std::uint32_t typeSeq = schema_->Events()[static_cast<std::size_t>(slot)].TypeSeqId;
  const auto anyHandlers = anyHandlers_;
  for (const auto& h : anyHandlers) h(f, typeSeq, event);
}

void EventDispatcher::Deliver(const Frame& f, const PresentationEffect& effect) {
  if (sink_ == nullptr) return;
  switch (effect.EffectKind) {
    case PresentationEffect::Kind::Haptic: sink_->OnHaptic(f, effect.Value); break;
    case PresentationEffect::Kind::TimeScale: sink_->OnTimeScale(f, effect.Scale); break;
    case PresentationEffect::Kind::Log: sink_->OnLog(f, static_cast<LogLevel>(effect.Value), effect.Text); break;
  }
}

void EventDispatcher::AfterStep(const Frame& f, bool verified) {
  const std::int32_t tick = f.Number;
  auto& records = delivered_[tick];
  // Matching starts afresh for each step; a mark left by an earlier prediction would hide a
  // cancellation.
  for (auto& r : records) r.Matched = false;
  const auto& events = schema_->Events();

  for (const auto& raised : f.RaisedEvents()) {
    const auto& info = events[static_cast<std::size_t>(raised.Slot)];
    if (info.VerifiedOnly) {
      if (verified) Deliver(f, raised.Slot, raised.Data.get());
      continue;
    }
    bool seen = false;
    for (auto& r : records) {
      // A record absorbs one occurrence: if a prediction raised one event and the re-simulation
      // raises two equal ones, the first matches and the second is delivered.
      if (!r.Matched && !r.IsEffect && r.Slot == raised.Slot && info.Equal(r.Event.get(), raised.Data.get())) {
        r.Matched = true;
        seen = true;
        break;
      }
    }
    if (seen) continue;
    records.push_back({false, raised.Slot, raised.Data, {}, true});
    Deliver(f, raised.Slot, raised.Data.get());
  }
  for (const auto& effect : f.RaisedEffects()) {
    bool seen = false;
    for (auto& r : records) {
      if (!r.Matched && r.IsEffect && r.Effect == effect) {
        r.Matched = true;
        seen = true;
        break;
      }
    }
    if (seen) continue;
    records.push_back({true, 0, nullptr, effect, true});
    Deliver(f, effect);
  }

  if (!verified) return;
  // The tick is final: what was handed over from a prediction and did not
  // recur is cancelled, and nothing of this tick will be stepped again.
  auto entry = delivered_.find(tick);
  // Taken out of the map before the cancel handlers run, so the tick no longer counts in
  // PendingTicks.
  std::vector<Record> finished = std::move(entry->second);
  delivered_.erase(entry);
  for (const auto& r : finished) {
    if (r.Matched || r.IsEffect) continue;
    const auto handlers = cancelHandlers_[static_cast<std::size_t>(r.Slot)];
    for (const auto& h : handlers) h(tick, r.Event.get());
  }
}

}  // namespace bc::fw
