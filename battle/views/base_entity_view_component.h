#pragma once

#include <functional>
#include <utility>

#include "platform/sim_framework/ecs/frame.h"
#include "platform/sim_runner/session_events.h"
#include "platform/sim_view/entity_view_component.h"

namespace bc::battle {

// Base of every battle entity view. Overrides of the four slots call the
// base first. Subscriptions made through Subscribe have the view as their
// listener, so they end with the view object; by default they are held back
// while the view is inactive (a pooled, waiting view object must not react
// to another entity's events). Initialising binds the references that the
// view template's components name by path (the updater builds the object
// with the engine's plain template reader, which leaves them unbound).
class BaseEntityViewComponent : public fw::EntityViewComponent {
 public:
  void OnInitialize() override {
    fw::EntityViewComponent::OnInitialize();
    ResolveTemplateLinks();
  }
  void OnActivate(const fw::Frame& frame) override { fw::EntityViewComponent::OnActivate(frame); }
  void OnDeactivate() override { fw::EntityViewComponent::OnDeactivate(); }
  void OnUpdateView() override { fw::EntityViewComponent::OnUpdateView(); }

 protected:
  // Binds every path reference of the view object's template, once; later
  // calls (by the object's other views) find nothing left to bind.
  void ResolveTemplateLinks();

  template <typename E>
  void Subscribe(std::function<void(const fw::Frame&, const E&)> handler, bool onlyIfActiveAndEnabled = true) {
    fw::SessionEvents::Subscribe<E>(*this, std::move(handler), onlyIfActiveAndEnabled);
  }
  // A member handler, bound to this view.
  template <typename E, typename View>
  void Subscribe(void (View::*handler)(const fw::Frame&, const E&), bool onlyIfActiveAndEnabled = true) {
    View* self = static_cast<View*>(this);
    Subscribe<E>([self, handler](const fw::Frame& frame, const E& event) { (self->*handler)(frame, event); },
                 onlyIfActiveAndEnabled);
  }
};

}  // namespace bc::battle
