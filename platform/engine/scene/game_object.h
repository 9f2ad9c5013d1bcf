#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/scene/component.h"
#include "platform/engine/scene/object.h"
#include "platform/engine/scene/quaternion.h"
#include "platform/engine/scene/transform.h"
#include "platform/engine/scene/vector3.h"

namespace bc::engine {

class Scene;

// A named node of the scene hierarchy with an active flag, children and
// components. Hierarchy order is depth-first: an object, its components in
// the order they were added, then its children in order.
class GameObject final : public Object {
 public:
  // Stored object templates load as free-standing game objects.
  static constexpr std::string_view kAssetTypeName = "GameObject";

  // A free-standing object (a template or an object not yet in a scene).
  static std::shared_ptr<GameObject> Create(std::string name);

  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }

  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  GameObject* parent() const { return parent_; }
  const std::vector<std::shared_ptr<GameObject>>& children() const { return children_; }
  // Creates a child at the end of this object's children.
  GameObject& AddChild(std::string name);
  // Moves the object under `parent`, or to the roots of its scene when null.
  // The local placement is kept (as when a template is made under a parent)
  // unless worldPositionStays, which keeps the world placement instead.
  void SetParent(GameObject* parent, bool worldPositionStays = false);

  // The scene whose hierarchy holds the object; none for a free-standing tree.
  Scene* scene() const;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  // World placement, through the parents' placements.
  Vector3 position() const;
  void set_position(const Vector3& world);
  Quaternion rotation() const;
  void set_rotation(const Quaternion& world);
  // Maps a point of this object's local space to world space and back.
  Vector3 TransformPoint(const Vector3& local) const;
  Vector3 InverseTransformPoint(const Vector3& world) const;

  template <typename T, typename... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    T& result = *component;
    Attach(component);
    return result;
  }

  template <typename T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
    }
    return nullptr;
  }

  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_) {
      if (auto* typed = dynamic_cast<T*>(c.get())) found.push_back(typed);
    }
    return found;
  }

  // Components of type T on this object and its descendants, in hierarchy
  // order; objects inactive in the hierarchy are left out unless asked for.
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    VisitHierarchy(includeInactive, [&found](const GameObject& object) {
      for (const auto& c : object.components_) {
        if (auto* typed = dynamic_cast<T*>(c.get())) found.push_back(typed);
      }
    });
    return found;
  }

  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    const auto found = GetComponentsInChildren<T>(includeInactive);
    return found.empty() ? nullptr : found.front();
  }

  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

  // Visits this object and its descendants in hierarchy order; an inactive
  // object (and so its subtree) is skipped unless includeInactive.
  void VisitHierarchy(bool includeInactive, const std::function<void(const GameObject&)>& visit) const;

 private:
  explicit GameObject(std::string name) : name_(std::move(name)) {}
  void Attach(std::shared_ptr<Component> component);
  // The product of the scales down to this object (turns left out).
  Vector3 WorldScale() const;
  // Sets the local placement that puts the object at the given world one
  // under its present parent.
  void KeepWorldPlacement(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
  // Active in the hierarchy of a scene, and not destroyed.
  bool IsLiveInScene() const;
  // Brings the subtree's components in line with where the objects now are:
  // those that just became live get Awake (the first time), OnEnable and a
  // queued Start; those that just stopped being live get OnDisable.
  void SyncLiveness();
  // One component's part of it, `live` telling whether the object is live.
  void SyncComponent(Component& component, bool live);
  static void Disable(Component& component);

  friend class Component;
  friend class Scene;
  friend class ObjectLifetime;

  std::string name_;
  bool active_ = true;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;  // set on root objects only
  std::vector<std::shared_ptr<GameObject>> children_;
  std::vector<std::shared_ptr<Component>> components_;
  Transform transform_;
};

}  // namespace bc::engine
