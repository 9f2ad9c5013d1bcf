#pragma once

#include "platform/engine/scene/component.h"
#include "platform/engine/scene/game_object.h"

namespace bc::shell::ComponentExtensions {

// The T on the component's object, added when the object has none.
template <typename T>
T& GetOrAddComponent(const engine::Component& component) {
  engine::GameObject& object = component.gameObject();
  if (T* existing = object.GetComponent<T>()) return *existing;
  return object.AddComponent<T>();
}

// The same as GetOrAddComponent; both names are in use.
template <typename T>
T& AddOrGetComponent(const engine::Component& component) {
  return GetOrAddComponent<T>(component);
}

}  // namespace bc::shell::ComponentExtensions
