#pragma once

#include <string>
#include <string_view>

#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/object.h"
#include "platform/engine/ui/cloneable.h"

namespace bc::engine::tween {

// The object a configured tween animates: set directly, or named by a path
// (see FindByPath) from the component's own object, or
// (with neither) the own object. Fixed the first time it is resolved, so a
// target destroyed later stays gone instead of falling back to the owner.
class ObjectTarget {
 public:
  ObjectRef<GameObject> object;
  std::string path;

  // The target, or none when the path names no object or it is destroyed.
  GameObject* Resolve(GameObject& owner);
  // For the copy of a component: references into the copied tree follow it.
  void Remap(const CloneMap& map) { object = ObjectRef<GameObject>(map.Map(object.Get())); }
  // What a copy starts from: the same reference and path, not yet resolved.
  ObjectTarget CopyUnresolved() const;

 private:
  bool resolved_ = false;
};

// The descendant of `from` at `path` ('/'-separated child names; the first
// child of a name wins), or of the top of `from`'s tree when the path starts
// with '/'; `from` itself for an empty path; none when missing.
GameObject* FindByPath(GameObject& from, std::string_view path);

}  // namespace bc::engine::tween
