#include "platform/engine/scene/game_object.h"

#include <algorithm>

#include "platform/core/errors.h"
#include "platform/engine/scene/component_updates.h"
#include "platform/engine/scene/object_lifetime.h"
#include "platform/engine/scene/scene.h"
#include "platform/engine/scene/scene_manager.h"

namespace bc::engine {

std::shared_ptr<GameObject> GameObject::Create(std::string name) {
  return std::shared_ptr<GameObject>(new GameObject(std::move(name)));
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o != nullptr; o = o->parent_) {
    if (!o->active_) return false;
  }
  return true;
}

void GameObject::SetActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  SyncLiveness();
}

GameObject& GameObject::AddChild(std::string name) {
  auto child = Create(std::move(name));
  child->parent_ = this;
  children_.push_back(child);
  child->SyncLiveness();
  return *child;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  for (const GameObject* p = parent; p != nullptr; p = p->parent_) {
    if (p == this) throw core::ArgumentException("An object cannot become a child of itself or of its descendants.");
  }
  if (parent == parent_ && (parent != nullptr || scene_ != nullptr)) return;
  Scene* owner_scene = scene();
  if (parent == nullptr && owner_scene == nullptr) {
    throw core::InvalidOperationException("An object outside any scene needs a parent.");
  }
  const Vector3 world_position = position();
  const Quaternion world_rotation = rotation();
  const Vector3 world_scale = WorldScale();
  auto self = std::static_pointer_cast<GameObject>(shared_from_this());
  if (parent_ != nullptr) {
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), self));
    parent_ = nullptr;
  } else if (scene_ != nullptr) {
    scene_->DetachRoot(*this);
  }
  if (parent != nullptr) {
    parent_ = parent;
    parent->children_.push_back(self);
  } else {
    owner_scene->AddRootGameObject(self);
  }
  // Placed before any Awake it causes, so the hook sees where it will be.
  if (worldPositionStays) KeepWorldPlacement(world_position, world_rotation, world_scale);
  if (parent != nullptr) SyncLiveness();
}

Scene* GameObject::scene() const {
  const GameObject* root = this;
  while (root->parent_ != nullptr) root = root->parent_;
  return root->scene_;
}

void GameObject::VisitHierarchy(bool includeInactive,
                                const std::function<void(const GameObject&)>& visit) const {
  if (!includeInactive && !activeInHierarchy()) return;
  visit(*this);
  for (std::size_t i = 0; i < children_.size(); ++i) {
    const auto& child = children_[i];
    if (includeInactive || child->active_) child->VisitHierarchy(includeInactive, visit);
  }
}

void GameObject::Attach(std::shared_ptr<Component> component) {
  if (IsDestroyed()) throw core::InvalidOperationException("Cannot add a component to a destroyed object.");
  component->owner_ = this;
  components_.push_back(component);
  ComponentUpdates::Register(*component);
  SyncLiveness();
}

bool GameObject::IsLiveInScene() const { return !IsDestroyed() && activeInHierarchy() && scene() != nullptr; }

void GameObject::Disable(Component& component) {
  component.live_ = false;
  component.OnEngineDisable();
  component.OnDisable();
}

void GameObject::SyncComponent(Component& component, bool live) {
  if (component.IsDestroyed()) return;
  if (!live) {
    if (component.live_) Disable(component);
    return;
  }
  // Awake comes with the object's first activation, enabled or not.
  if (!component.awoken_) {
    component.awoken_ = true;
    component.Awake();
    if (component.IsDestroyed() || IsLiveInScene() != live) return;
  }
  if (!component.enabled_) {
    if (component.live_) Disable(component);
    return;
  }
  if (!component.live_) {
    component.live_ = true;
    component.OnEnable();
  }
  if (!component.started_ && !component.start_queued_ && !component.IsDestroyed() && component.live_) {
    SceneManager::QueueStart(component);
  }
}

void GameObject::SyncLiveness() {
  // Hooks may add components or children, or move or switch this object
  // again; walk by index, hold what we visit, and leave the rest to the
  // nested sync once the object's state has flipped under us.
  const bool live = IsLiveInScene();
  for (std::size_t i = 0; i < components_.size(); ++i) {
    if (IsLiveInScene() != live) return;
    auto component = components_[i];
    SyncComponent(*component, live);
  }
  for (std::size_t i = 0; i < children_.size(); ++i) {
    if (IsLiveInScene() != live) return;
    auto child = children_[i];
    // An inactive child was not live before and is not now.
    if (child->active_) child->SyncLiveness();
  }
}

}  // namespace bc::engine
