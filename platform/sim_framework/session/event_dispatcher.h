#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/sim_framework/ecs/frame.h"
#include "platform/sim_framework/ecs/presentation_effect.h"
#include "platform/sim_framework/ecs/schema.h"
#include "platform/sim_framework/view/presentation_sink.h"

namespace bc::fw {

// Hands the events and effects of each step to the presentation:
// - a verified-only kind is handed over only from verified steps (each tick
//   is verified once, so exactly once);
// - any other event or effect is handed over the first time it is raised
//   for a tick; a later step of the same tick (re-simulation, or the
//   verified step) that raises an equal one (same kind, equal fields, same
//   occurrence count) is not handed over again; one that first appears in
//   a re-simulation is handed over then;
// - when a tick is verified, those handed over earlier that the verified
//   step did not raise are reported as cancelled.
class EventDispatcher {
 public:
  explicit EventDispatcher(const Schema& schema) : schema_(&schema), handlers_(schema.Events().size()), cancelHandlers_(schema.Events().size()) {}

  template <typename E>
  void Subscribe(std::function<void(const Frame&, const E&)> handler) {
    const int slot = Slot<E>();
    handlers_[static_cast<std::size_t>(slot)].push_back(
        [h = std::move(handler)](const Frame& f, const void* e) { h(f, *static_cast<const E*>(e)); });
  }
  // Called with the tick of a predicted event that the verified step did not raise.
  template <typename E>
  void SubscribeCancelled(std::function<void(std::int32_t tick, const E&)> handler) {
    const int slot = Slot<E>();
    cancelHandlers_[static_cast<std::size_t>(slot)].push_back(
        [h = std::move(handler)](std::int32_t tick, const void* e) { h(tick, *static_cast<const E*>(e)); });
  }
  // Called with every event handed over, whatever its kind, after that
  // kind's own handlers: the type id (TypeSeq of the event type) tells the
  // kind, and `event` points at an object of that type.
  using AnyEventHandler = std::function<void(const Frame&, std::uint32_t typeSeq, const void* event)>;
  void SubscribeAll(AnyEventHandler handler) { anyHandlers_.push_back(std::move(handler)); }
  void SetSink(PresentationSink* sink) { sink_ = sink; }
  const Schema& GetSchema() const { return *schema_; }

  // After every step of f (its Number is the tick stepped).
  void AfterStep(const Frame& f, bool verified);
  // Ticks still holding records (not yet verified).
  std::size_t PendingTicks() const { return delivered_.size(); }

 private:
  template <typename E>
  int Slot() const {
    const int slot = schema_->EventSlot(TypeSeq<E>());
    if (slot < 0) throw core::InvalidOperationException("event type is not in the schema");
    return slot;
  }
  struct Record {
    bool IsEffect = false;
    int Slot = 0;
    std::shared_ptr<const void> Event;
    PresentationEffect Effect;
    bool Matched = false;
  };
  void Deliver(const Frame& f, int slot, const void* event);
  void Deliver(const Frame& f, const PresentationEffect& effect);

  const Schema* schema_;
  PresentationSink* sink_ = nullptr;
  std::vector<std::vector<std::function<void(const Frame&, const void*)>>> handlers_;
  std::vector<std::vector<std::function<void(std::int32_t, const void*)>>> cancelHandlers_;
  std::vector<AnyEventHandler> anyHandlers_;
  std::map<std::int32_t, std::vector<Record>> delivered_;
};

}  // namespace bc::fw
