#pragma once

#include <cstdint>
#include <functional>

#include "platform/engine/scene/component.h"
#include "platform/sim_framework/ecs/entity_ref.h"
#include "platform/sim_framework/ecs/frame.h"
#include "platform/sim_framework/ecs/type_id.h"
#include "platform/sim_runner/game.h"

namespace bc::fw {

// The presentation's way in to the simulation's events and the runner's
// callbacks. Subscriptions are process-wide, so a view can subscribe before
// any run starts; each runner's events reach them while the run lasts. A
// subscription ends with its listener: once the listener is destroyed its
// handlers are dropped and never called. With `onlyIfActiveAndEnabled` a
// handler is skipped while its listener is not active and enabled.
// Handlers run on the main thread, in subscription order.
class SessionEvents {
 public:
  template <typename E>
  static void Subscribe(engine::Component& listener, std::function<void(const Frame&, const E&)> handler,
                        bool onlyIfActiveAndEnabled = false) {
    std::function<void(const Frame&, const void*)> typeErased;
    if (handler) {  // an empty one is refused by AddEvent
      typeErased = [h = std::move(handler)](const Frame& frame, const void* event) { h(frame, *static_cast<const E*>(event)); };
    }
    AddEvent(listener, TypeSeq<E>(), std::move(typeErased), onlyIfActiveAndEnabled);
  }

  // The runner's callbacks, with the same listener rule.
  static void OnGameInitialised(engine::Component& listener, std::function<void(Game&)> handler,
                                bool onlyIfActiveAndEnabled = false);
  static void OnGameResynced(engine::Component& listener, std::function<void(Game&)> handler,
                             bool onlyIfActiveAndEnabled = false);
  static void OnLocalPlayerConfirmed(engine::Component& listener, std::function<void(Game&, PlayerRef)> handler,
                                     bool onlyIfActiveAndEnabled = false);
  // Once per rendered frame once the run's first tick is verified, after the step.
  static void OnUpdateView(engine::Component& listener, std::function<void(Game&)> handler,
                           bool onlyIfActiveAndEnabled = false);
  // Before each update's ticks, for every local slot.
  static void OnPollInput(engine::Component& listener, std::function<void(Game&, int slot)> handler,
                          bool onlyIfActiveAndEnabled = false);

  // Drops every subscription of the listener now.
  static void Unsubscribe(const engine::Component& listener);

 private:
  static void AddEvent(engine::Component& listener, std::uint32_t eventType,
                       std::function<void(const Frame&, const void*)> handler, bool onlyIfActiveAndEnabled);
};

}  // namespace bc::fw
