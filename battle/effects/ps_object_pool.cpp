/*
 * Makes, hands out and takes back the copies of one template. An instance's on_stack_ flag is set
 * when it is pushed and cleared when it is popped, and the two must change together, since the
 * flag alone decides whether a return is refused.
 */
#include "battle/effects/ps_object_pool.h"

#include <fmt/format.h>

#include <utility>

#include "battle/effects/ps_object_pool_manager.h"
#include "platform/engine/journal/journal.h"
#include "platform/engine/log_console.h"

namespace bc::battle {

// The two detail strings read key_, which is declared before them and so already set; the key
// parameter has been moved from by then.
PSObjectPool::PSObjectPool(std::string key, std::shared_ptr<engine::GameObject> prefab, int count,
                           engine::GameObject* parent)
    : key_(std::move(key)),
      spawn_detail_("spawn " + key_),
      return_detail_("return " + key_),
      prefab_(std::move(prefab)),
      parent_(parent) {
  MakeObjectPool(count);
}

void PSObjectPool::MakeObjectPool(int count) {
  if (count <= 0) return;
  if (prefab_ == nullptr) {
    engine::LogConsole::LogError("Pool : prefab [" + key_ + "] is null");
    return;
  }
  for (int i = 0; i < count; ++i) {
    // Raised before the name is made, so numbering starts at 1: a template Fx_Hit with a count of
    // 5 gives Fx_Hit_1 to Fx_Hit_5, and the first one made on a dry stack is Fx_Hit_6.
    ++count_;
    engine::GameObject& copy = engine::Instantiate(*prefab_, parent_.Get());
    auto* pooled = copy.GetComponent<PSObject>();
    if (pooled == nullptr) pooled = &copy.AddComponent<PSObject>();
    copy.set_name(fmt::format("{}_{}", prefab_->name(), count_));
    pooled->InitPool(*this);
    pooled->on_stack_ = true;
    stack_.emplace_back(pooled);
    copy.SetActive(false);
  }
}

PSObject* PSObjectPool::SpawnObject(const engine::Vector3& position, const engine::Quaternion& rotation,
                                    engine::GameObject* parent) {
  PSObject* instance = nullptr;
  while (instance == nullptr) {
    if (stack_.empty()) MakeObjectPool(1);
    // Still empty after a try means there is no template; without this test the loop would never
    // end.
    if (stack_.empty()) return nullptr;
    instance = stack_.back().Get();  // none when destroyed while free
    stack_.pop_back();
  }
  instance->on_stack_ = false;

  engine::GameObject* target = parent;
  if (parent == nullptr) {
    target = parent_.Get();
  } else {
    const PSObjectPoolManager* manager = PSObjectPoolManager::instance();
    if (manager != nullptr && parent == &manager->gameObject()) {
      target = nullptr;
    } else {
      // Parented before Spawn, which writes a local rotation: the turn is then relative to this
      // parent. Spawn finds the parent already in place and does not move the instance again.
      instance->gameObject().SetParent(parent, true);
    }
  }
  instance->Spawn(position, rotation, target);
  // The instance's name alone: a full path costs a walk up its parents on
  // every spawn and return, and the name already tells the instances apart.
  engine::Journal::Current().Write("pool", instance->gameObject().name(), spawn_detail_);
  return instance;
}

bool PSObjectPool::ReturnObject(PSObject& instance) {
  // Tests the stack flag and not inPool, so an instance put away by a direct Revert is still
  // accepted and becomes free to spawn again.
  if (instance.IsDestroyed() || CheckAlreadyReturn(instance)) return false;
  engine::Journal::Current().Write("pool", instance.gameObject().name(), return_detail_);
  instance.Revert();
  instance.on_stack_ = true;
  stack_.emplace_back(&instance);
  return true;
}

}  // namespace bc::battle
