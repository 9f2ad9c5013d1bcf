#include "platform/sim_runner/session_events.h"

#include <exception>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/async/unhandled_error.h"
#include "platform/core/errors.h"
#include "platform/core/statics.h"
#include "platform/engine/scene/object.h"
#include "platform/sim_runner/session_event_delivery.h"

namespace bc::fw {
namespace {

using detail::RunnerCallback;

// What one delivery hands a handler; each kind reads its own fields.
struct Delivery {
  const Frame* frame = nullptr;
  const void* event = nullptr;
  Game* game = nullptr;
  int value = 0;
};

struct Subscription {
  // Answers null once the listener is destroyed or freed, so a handler is
  // never called for a listener that is gone.
  engine::ObjectRef<engine::Component> listener;
  bool onlyIfActiveAndEnabled = false;
  bool dropped = false;
  std::function<void(const Delivery&)> handler;
};

// An event type (a callback is keyed by its kind alone), each list in
// subscription order.
using Key = std::pair<bool, std::uint32_t>;
Key EventKey(std::uint32_t typeSeq) { return {true, typeSeq}; }
Key CallbackKey(RunnerCallback which) { return {false, static_cast<std::uint32_t>(which)}; }

using SubscriptionList = std::vector<std::shared_ptr<Subscription>>;

std::map<Key, SubscriptionList>& Subscriptions() {
  static std::map<Key, SubscriptionList> subscriptions;
  return subscriptions;
}

const core::StaticReset kResetSubscriptions{"fw.SessionEvents", [] { Subscriptions().clear(); },
                                             core::MovesState(Subscriptions)};

bool IsGone(const Subscription& subscription) { return subscription.dropped || !subscription.listener; }

void Add(engine::Component& listener, Key key, std::function<void(const Delivery&)> handler, bool onlyIfActiveAndEnabled) {
  // A component outside any game object cannot be watched for its end.
  if (listener.weak_from_this().expired()) {
    throw core::ArgumentException("a session event listener must be a component on a game object");
  }
  if (listener.IsDestroyed()) return;
  auto& list = Subscriptions()[key];
  std::erase_if(list, [](const auto& s) { return IsGone(*s); });
  auto subscription = std::make_shared<Subscription>();
  subscription->listener = engine::ObjectRef<engine::Component>(&listener);
  subscription->onlyIfActiveAndEnabled = onlyIfActiveAndEnabled;
  subscription->handler = std::move(handler);
  list.push_back(std::move(subscription));
}

template <typename Handler>
void RequireHandler(const Handler& handler) {
  if (!handler) throw core::ArgumentNullException("a session event subscription needs a handler");
}

void Deliver(Key key, const Delivery& delivery, const bool* stop) {
  auto& subscriptions = Subscriptions();
  const auto found = subscriptions.find(key);
  if (found == subscriptions.end()) return;
  // A handler may subscribe or unsubscribe: this delivery goes to the list
  // as it was when it began, less what is dropped on the way. Ended
  // listeners are passed over here and cleared out afterwards, only when
  // there were any, so a busy event pays one liveness check per listener.
  const SubscriptionList listeners = found->second;
  bool sawGone = false;
  for (const auto& subscription : listeners) {
    if (stop != nullptr && *stop) break;
    const engine::Component* listener = subscription->dropped ? nullptr : subscription->listener.Get();
    if (listener == nullptr) {
      sawGone = true;
      continue;
    }
    if (subscription->onlyIfActiveAndEnabled && !listener->isActiveAndEnabled()) continue;
    try {
      subscription->handler(delivery);
    } catch (...) {
      async::ReportUnhandledError(std::current_exception());  // the other subscribers still hear it
    }
  }
  if (!sawGone) return;
  // A handler may have changed the table: look the list up again.
  if (const auto again = subscriptions.find(key); again != subscriptions.end()) {
    std::erase_if(again->second, [](const auto& s) { return IsGone(*s); });
  }
}

void AddCallback(engine::Component& listener, RunnerCallback which, std::function<void(const Delivery&)> handler,
                 bool onlyIfActiveAndEnabled) {
  Add(listener, CallbackKey(which), std::move(handler), onlyIfActiveAndEnabled);
}

}  // namespace

void SessionEvents::AddEvent(engine::Component& listener, std::uint32_t eventType,
                             std::function<void(const Frame&, const void*)> handler, bool onlyIfActiveAndEnabled) {
  RequireHandler(handler);
  Add(listener, EventKey(eventType),
      [h = std::move(handler)](const Delivery& d) { h(*d.frame, d.event); }, onlyIfActiveAndEnabled);
}

void SessionEvents::OnGameInitialised(engine::Component& listener, std::function<void(Game&)> handler,
                                      bool onlyIfActiveAndEnabled) {
  RequireHandler(handler);
  AddCallback(listener, RunnerCallback::GameInitialised, [h = std::move(handler)](const Delivery& d) { h(*d.game); },
              onlyIfActiveAndEnabled);
}

void SessionEvents::OnGameResynced(engine::Component& listener, std::function<void(Game&)> handler,
                                   bool onlyIfActiveAndEnabled) {
  RequireHandler(handler);
  AddCallback(listener, RunnerCallback::GameResynced, [h = std::move(handler)](const Delivery& d) { h(*d.game); },
              onlyIfActiveAndEnabled);
}

void SessionEvents::OnLocalPlayerConfirmed(engine::Component& listener, std::function<void(Game&, PlayerRef)> handler,
                                           bool onlyIfActiveAndEnabled) {
  RequireHandler(handler);
  AddCallback(listener, RunnerCallback::LocalPlayerConfirmed,
              [h = std::move(handler)](const Delivery& d) { h(*d.game, PlayerRef{d.value}); }, onlyIfActiveAndEnabled);
}

void SessionEvents::OnUpdateView(engine::Component& listener, std::function<void(Game&)> handler,
                                 bool onlyIfActiveAndEnabled) {
  RequireHandler(handler);
  AddCallback(listener, RunnerCallback::UpdateView, [h = std::move(handler)](const Delivery& d) { h(*d.game); },
              onlyIfActiveAndEnabled);
}

void SessionEvents::OnPollInput(engine::Component& listener, std::function<void(Game&, int slot)> handler,
                                bool onlyIfActiveAndEnabled) {
  RequireHandler(handler);
  AddCallback(listener, RunnerCallback::PollInput, [h = std::move(handler)](const Delivery& d) { h(*d.game, d.value); },
              onlyIfActiveAndEnabled);
}

void SessionEvents::Unsubscribe(const engine::Component& listener) {
  for (auto& [key, list] : Subscriptions()) {
    for (auto& subscription : list) {
      const engine::Component* held = subscription->listener.Get();
      if (held == nullptr || held == &listener) subscription->dropped = true;
    }
    std::erase_if(list, [](const auto& s) { return s->dropped; });
  }
}

namespace detail {

void DeliverEventToSubscribers(const Frame& frame, std::uint32_t typeSeq, const void* event) {
  Deliver(EventKey(typeSeq), Delivery{&frame, event, nullptr, 0}, nullptr);
}

void NotifySubscribers(RunnerCallback which, Game& game, int value, const bool& stop) {
  Deliver(CallbackKey(which), Delivery{nullptr, nullptr, &game, value}, &stop);
}

}  // namespace detail

}  // namespace bc::fw
