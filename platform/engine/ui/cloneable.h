#pragma once

#include <map>
#include <memory>

#include "platform/engine/scene/game_object.h"

namespace bc::engine {

// Originals of an object tree being copied, mapped to their copies.
class CloneMap {
 public:
  void Add(const Object* original, Object* copy) { copies_[original] = copy; }

  // The copy of `original` when it belongs to the copied tree, else `original`
  // itself (a reference out of the tree keeps pointing out of it).
  template <typename T>
  T* Map(T* original) const {
    if (original == nullptr) return nullptr;
    auto it = copies_.find(original);
    return it == copies_.end() ? original : dynamic_cast<T*>(it->second);
  }

 private:
  std::map<const Object*, Object*> copies_;
};

// A component that can be copied with its object. CloneInto adds the copy to
// `target`; once the whole tree is copied, every copy gets RemapReferences so
// that references inside the tree point into the copy.
class ICloneableComponent {
 public:
  virtual ~ICloneableComponent() = default;
  virtual Component& CloneInto(GameObject& target) const = 0;
  virtual void RemapReferences(const CloneMap& map) { (void)map; }
};

// Copies `original` with its components and children. With a parent the copy
// becomes its last child (its local placement kept, so world position is not
// kept); without one it becomes a root of the active scene. A component that
// is not cloneable raises InvalidOperationException and nothing is placed.
GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);

}  // namespace bc::engine
