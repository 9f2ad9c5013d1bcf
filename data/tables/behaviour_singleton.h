#pragma once

#include <typeinfo>

#include "platform/core/statics.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/scene/object.h"
#include "platform/engine/scene/scene_manager.h"

namespace bc::data {

// Base of scene components of which one instance exists. The instance is
// found among the loaded scenes' objects on demand and never created here;
// callers test for none.
template <typename T>
class BehaviourSingleton : public engine::Component {
 public:
  // The cached instance; when absent or destroyed, the first T of the loaded
  // scenes (inactive objects included), whose OnLoad then runs.
  static T* I() {
    if (T* cached = Cache().Get()) return cached;
    T* found = engine::FindObjectOfType<T>(true);
    Cache() = engine::ObjectRef<T>(found);
    if (found != nullptr) found->OnLoad();
    return found;
  }

  // The creation hook caches the instance the same way, without OnLoad.
  void Awake() override { Cache() = engine::ObjectRef<T>(engine::FindObjectOfType<T>(true)); }

  virtual void OnLoad() {}
  virtual void OnRelease() {}

 private:
  static engine::ObjectRef<T>& Cache() {
    static engine::ObjectRef<T> cache;
    static const core::StaticReset reset{typeid(T).name(), [] { cache.Reset(); },
                                         core::MovesState([]() -> engine::ObjectRef<T>& { return cache; })};
    return cache;
  }
};

}  // namespace bc::data
