#pragma once

#include "platform/engine/scene/object.h"

namespace bc::engine {

class GameObject;

// A component attached to one game object. The scripted hooks run as the
// engine does for scene objects: Awake when the component first becomes part
// of an active object in a scene, Start before its first frame update,
// OnDestroy when it is destroyed.
class Component : public Object {
 public:
  GameObject& gameObject() const { return *owner_; }
  bool IsAwake() const { return awoken_; }
  bool IsStarted() const { return started_; }

  virtual void Awake() {}
  virtual void Start() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class ObjectLifetime;
  GameObject* owner_ = nullptr;
  bool awoken_ = false;
  bool started_ = false;
  bool start_queued_ = false;
};

}  // namespace bc::engine
