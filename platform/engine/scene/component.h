#pragma once

#include <functional>
#include <memory>

#include "platform/async/cancellation_token.h"
#include "platform/async/cancellation_token_source.h"
#include "platform/engine/scene/object.h"

namespace bc::engine {

class GameObject;

// A component attached to one game object. The scripted hooks run as the
// engine does for scene objects: Awake when the component first becomes part
// of an active object in a scene, OnEnable right after it and each time the
// object becomes active in its scene's hierarchy again, OnDisable each time
// it stops being so (and before OnDestroy), Start before its first frame
// update, Update and LateUpdate once a frame while it is live (components in
// creation order), OnDestroy when it is destroyed.
class Component : public Object {
 public:
  GameObject& gameObject() const { return *owner_; }
  bool IsAwake() const { return awoken_; }
  bool IsStarted() const { return started_; }
  // Between an OnEnable and its OnDisable.
  bool IsLive() const { return live_; }
  // A disabled component stays on its object but gets no OnEnable, Update
  // or LateUpdate; switching it while its object is active in the hierarchy
  // runs OnEnable or OnDisable at once.
  bool enabled() const { return enabled_; }
  void set_enabled(bool value);
  // Enabled, on an object active in its scene's hierarchy.
  bool isActiveAndEnabled() const { return live_; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Runs `call` once `seconds` of scaled game time have passed, even while
  // the object is inactive; it is dropped when this component or its object
  // is destroyed first. A negative or non-finite delay is an argument error.
  void Invoke(double seconds, std::function<void()> call);
  // Drops every delayed call this component has waiting.
  void CancelInvoke();
  bool IsInvoking() const;

  // Fires once this component is destroyed, on its own or with its object,
  // right after its OnDestroy; already fired when asked for too late.
  async::CancellationToken GetCancellationTokenOnDestroy();

 private:
  // Made on the first request: most components never ask.
  std::unique_ptr<async::CancellationTokenSource> destroy_source_;
  // Engine work owed when the component stops being live, ahead of the
  // scripted OnDisable, so an override cannot skip it.
  virtual void OnEngineDisable() {}

  friend class GameObject;
  friend class ObjectLifetime;
  GameObject* owner_ = nullptr;
  bool awoken_ = false;
  bool live_ = false;
  bool enabled_ = true;
  bool started_ = false;
  bool start_queued_ = false;
};

}  // namespace bc::engine
