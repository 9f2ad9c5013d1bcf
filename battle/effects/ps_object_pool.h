#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/effects/ps_object.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/object.h"

namespace bc::battle {

// One key's instances of one effect template. Free instances wait on a stack
// (last returned, first given out); a dry pool makes one more at a time and
// never shrinks.
class PSObjectPool {
 public:
  // Makes `count` instances under `parent` at once.
  PSObjectPool(std::string key, std::shared_ptr<engine::GameObject> prefab, int count, engine::GameObject* parent);
  PSObjectPool(const PSObjectPool&) = delete;
  PSObjectPool& operator=(const PSObjectPool&) = delete;

  // Copies the template `count` times under the parent, each named
  // "<template>_<n>" with n counting every instance made so far, and puts
  // them on the stack inactive. Without a template it logs and makes none.
  void MakeObjectPool(int count);
  // Takes a free instance (making one when none is free) and places it:
  // no parent means the pool's parent, the pool manager's own object means
  // the scene's root. None when the pool can make none.
  PSObject* SpawnObject(const engine::Vector3& position, const engine::Quaternion& rotation,
                        engine::GameObject* parent);
  // False when the instance is already on the stack (or destroyed); else
  // its Revert runs and it goes back on the stack.
  bool ReturnObject(PSObject& instance);
  bool CheckAlreadyReturn(const PSObject& instance) const { return instance.on_stack_; }

  const std::string& KeyName() const { return key_; }
  // The template the instances are copied from; none when there is none.
  const engine::GameObject* Template() const { return prefab_.get(); }
  engine::GameObject* TrParent() const { return parent_.Get(); }
  // Instances made so far.
  int Count() const { return count_; }
  std::size_t FreeCount() const { return stack_.size(); }

 private:
  std::string key_;
  // The journal details of this pool's traffic, built once: every spawn and
  // return writes one.
  std::string spawn_detail_;
  std::string return_detail_;
  std::shared_ptr<engine::GameObject> prefab_;
  engine::ObjectRef<engine::GameObject> parent_;
  int count_ = 0;
  std::vector<engine::ObjectRef<PSObject>> stack_;
};

}  // namespace bc::battle
