#include "battle/effects/ps_object.h"

#include "battle/effects/ps_object_pool.h"
#include "battle/effects/ps_object_pool_manager.h"

namespace bc::battle {

void PSObject::Revert() {
  inPool = true;
  // The pool's parent goes only with the scene; an instance outliving it stays put.
  engine::GameObject* parent = Pool != nullptr ? Pool->TrParent() : nullptr;
  if (parent != nullptr && gameObject().parent() != parent) gameObject().SetParent(parent, true);
  gameObject().SetActive(false);
}

void PSObject::Return() {
  if (inPool) return;
  if (PSObjectPoolManager* manager = PSObjectPoolManager::instance()) manager->ReturnObject(*this, true);
}

void PSObject::ReturnDelay(double seconds) {
  Invoke(seconds, [this] { Return(); });
}

void PSObject::Spawn(const engine::Vector3& position, const engine::Quaternion& rotation, engine::GameObject* parent) {
  inPool = false;
  engine::GameObject& object = gameObject();
  object.set_position(position);
  object.transform().localRotation = rotation == kNoRotation ? engine::Quaternion::identity() : rotation;
  // Most spawns stay under the pool's parent: moving to where the instance
  // already hangs would change nothing.
  if (parent == nullptr || object.parent() != parent) object.SetParent(parent, true);
}

void PSObject::InitPool(PSObjectPool& pool) {
  Pool = &pool;
  rt = gameObject().GetComponent<engine::RectTransform>();
}

engine::Component& PSObject::CloneInto(engine::GameObject& target) const { return target.AddComponent<PSObject>(); }

}  // namespace bc::battle
