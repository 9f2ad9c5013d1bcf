#include "platform/engine/scene/game_object.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/errors.h"
#include "platform/engine/scene/object_lifetime.h"
#include "platform/engine/scene/scene.h"
#include "platform/engine/scene/scene_manager.h"

namespace bc::engine {

namespace {

Vector3 Rotate(const Vector3& p, float degrees) {
  const double radians = static_cast<double>(degrees) * std::numbers::pi / 180.0;
  const double c = std::cos(radians);
  const double s = std::sin(radians);
  return {static_cast<float>(p.x * c - p.y * s), static_cast<float>(p.x * s + p.y * c), p.z};
}

// Maps a point of `object`'s local space to world space.
Vector3 TransformPoint(const GameObject& object, const Vector3& p) {
  const Transform& t = object.transform();
  const Vector3 scaled{p.x * t.localScale.x, p.y * t.localScale.y, p.z * t.localScale.z};
  const Vector3 turned = Rotate(scaled, t.localRotation);
  const Vector3 q{t.localPosition.x + turned.x, t.localPosition.y + turned.y,
                  t.localPosition.z + turned.z};
  return object.parent() != nullptr ? TransformPoint(*object.parent(), q) : q;
}

}  // namespace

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
  if (active) WakeSubtree();
}

GameObject& GameObject::AddChild(std::string name) {
  auto child = Create(std::move(name));
  child->parent_ = this;
  children_.push_back(child);
  child->WakeSubtree();
  return *child;
}

void GameObject::SetParent(GameObject* parent) {
  for (const GameObject* p = parent; p != nullptr; p = p->parent_) {
    if (p == this) throw core::ArgumentException("An object cannot become a child of itself or of its descendants.");
  }
  if (parent == parent_ && (parent != nullptr || scene_ != nullptr)) return;
  Scene* owner_scene = scene();
  if (parent == nullptr && owner_scene == nullptr) {
    throw core::InvalidOperationException("An object outside any scene needs a parent.");
  }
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
    WakeSubtree();
  } else {
    owner_scene->AddRootGameObject(self);
  }
}

Scene* GameObject::scene() const {
  const GameObject* root = this;
  while (root->parent_ != nullptr) root = root->parent_;
  return root->scene_;
}

Vector3 GameObject::position() const {
  return parent_ != nullptr ? TransformPoint(*parent_, transform_.localPosition) : transform_.localPosition;
}

float GameObject::rotation() const {
  float total = 0;
  for (const GameObject* o = this; o != nullptr; o = o->parent_) total += o->transform_.localRotation;
  return total;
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
  if (activeInHierarchy() && scene() != nullptr) WakeSubtree();
}

void GameObject::WakeSubtree() {
  if (IsDestroyed() || !activeInHierarchy() || scene() == nullptr) return;
  // Hooks may add components or children; walk by index and hold what we visit.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    auto component = components_[i];
    if (component->IsDestroyed()) continue;
    if (!component->awoken_) {
      component->awoken_ = true;
      component->Awake();
    }
    if (!component->started_ && !component->start_queued_ && !component->IsDestroyed()) {
      SceneManager::QueueStart(*component);
    }
  }
  for (std::size_t i = 0; i < children_.size(); ++i) {
    auto child = children_[i];
    if (child->active_) child->WakeSubtree();
  }
}

}  // namespace bc::engine
