/*
 * Finds the object a tween works on and remembers the outcome, even when it is none, so one
 * ObjectTarget walks its path at most once.
 */
#include "platform/engine/tween/object_target.h"

namespace bc::engine::tween {

GameObject* ObjectTarget::Resolve(GameObject& owner) {
  if (!resolved_) {
    resolved_ = true;
    if (!object) object = ObjectRef<GameObject>(FindByPath(owner, path));
  }
  return object.Get();
}

ObjectTarget ObjectTarget::CopyUnresolved() const {
  ObjectTarget copy;
  copy.object = object;
  copy.path = path;
  return copy;
}

GameObject* FindByPath(GameObject& from, std::string_view path) {
  GameObject* at = &from;
  if (path.starts_with('/')) {
    while (at->parent() != nullptr) at = at->parent();
  }
  // Empty names are skipped, so "a//b/" leads to the same object as "a/b", and the leading slash
  // of an absolute path needs no stripping.
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (name.empty()) continue;
    GameObject* next = nullptr;
    for (const auto& child : at->children()) {
      if (child->name() == name) {
        next = child.get();
        break;
      }
    }
    if (next == nullptr) return nullptr;
    at = next;
  }
  return at;
}

}  // namespace bc::engine::tween
