#pragma once

#include <memory>

#include "platform/async/cancellation_token.h"
#include "platform/async/cancellation_token_source.h"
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

  // Fires once this component is destroyed, on its own or with its object,
  // right after its OnDestroy; already fired when asked for too late.
  async::CancellationToken GetCancellationTokenOnDestroy();

 private:
  // Made on the first request: most components never ask.
  std::unique_ptr<async::CancellationTokenSource> destroy_source_;
  friend class GameObject;
  friend class ObjectLifetime;
  GameObject* owner_ = nullptr;
  bool awoken_ = false;
  bool started_ = false;
  bool start_queued_ = false;
};

}  // namespace bc::engine
