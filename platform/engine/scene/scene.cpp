/*
 * Keeps a scene's ordered list of owning root pointers in step with the parent and scene links
 * inside each object. An object leaves its old parent or scene before it is appended here, so only
 * one of them holds it at a time.
 */
#include "platform/engine/scene/scene.h"

#include <algorithm>

#include "platform/core/errors.h"

namespace bc::engine {

GameObject& Scene::CreateGameObject(std::string name) {
  auto object = GameObject::Create(std::move(name));
  AddRootGameObject(object);
  return *object;
}

void Scene::AddRootGameObject(std::shared_ptr<GameObject> object) {
  if (object == nullptr || object->IsDestroyed()) {
    throw core::ArgumentException("Only a live object can join a scene.");
  }
  if (object->parent_ != nullptr) {
    auto& siblings = object->parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), object));
    object->parent_ = nullptr;
  } else if (object->scene_ != nullptr) {
    // Adding a root to its own scene again keeps its place in the order.
    if (object->scene_ == this) return;
    object->scene_->DetachRoot(*object);
  }
  object->scene_ = this;
  roots_.push_back(object);
  // Runs last, once the object's links and the root list agree.
  object->SyncLiveness();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> roots;
  roots.reserve(roots_.size());
  for (const auto& r : roots_) roots.push_back(r.get());
  return roots;
}

std::shared_ptr<GameObject> Scene::DetachRoot(GameObject& object) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == &object; });
  if (it == roots_.end()) return nullptr;
  // Copied before the erase, so the object survives losing its place in the list.
  auto held = *it;
  roots_.erase(it);
  object.scene_ = nullptr;
  return held;
}

}  // namespace bc::engine
