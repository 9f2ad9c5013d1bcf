/*
 * Keeps the pools by key and lists the instances that are out. Awake claims the one live slot,
 * reads the table into categories and makes the pools, after which spawns and returns can be
 * served. A spawn takes an instance from its pool, turns and scales it, lists it under a new
 * number and activates it; a return goes back through the pool and can drop one number. Each
 * number is held both in active_ and on the instance, and the two sides must be kept in step.
 */
#include "battle/effects/ps_object_pool_manager.h"

#include <chrono>
#include <string>
#include <utility>

#include "battle/effects/pool_table.h"
#include "battle/effects/ps_object_category.h"
#include "platform/async/frame_waits.h"
#include "platform/async/timer_service.h"
#include "platform/core/errors.h"
#include "platform/core/statics.h"
#include "platform/engine/log_console.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/engine/ui/camera.h"

namespace bc::battle {

namespace {

// A static inside a function is made on first use, so callers do not depend on the order in which
// files set up their statics.
engine::ObjectRef<PSObjectPoolManager>& Live() {
  static engine::ObjectRef<PSObjectPoolManager> live;
  return live;
}

const core::StaticReset reset_live{"battle.PSObjectPoolManager.instance", [] { Live().Reset(); },
                                   core::MovesState(Live)};

}  // namespace

PSObjectPoolManager* PSObjectPoolManager::instance() { return Live().Get(); }

void PSObjectPoolManager::Awake() {
  // A second manager destroys its object and leaves before it reads a table or makes a pool. The
  // test in OnDestroy keeps its end from clearing the slot of the first.
  if (Live() && Live().Get() != this) {
    engine::SceneManager::Destroy(gameObject());
    return;
  }
  Live() = engine::ObjectRef<PSObjectPoolManager>(this);
  if (!tablePath.empty()) {
    const auto table = engine::Resources::LoadJson(tablePath);
    if (!table) throw core::FormatException("The pool table " + tablePath + " was not found.");
    BuildPoolCategories(gameObject(), *table, tablePath);
  }
  // Runs with or without a table: categories already placed under the manager are gathered too.
  BuildPools();
}

void PSObjectPoolManager::OnDestroy() {
  if (Live().Get() == this) Live().Reset();
}

void PSObjectPoolManager::BuildPools() {
  std::vector<ObjectInfo> rows;
  for (PSObjectCategory* category : gameObject().GetComponentsInChildren<PSObjectCategory>()) {
    for (ObjectInfo& row : category->PoolTable) {
      // Set before the row is copied, so the copy carries the parent under which the pool keeps
      // its free instances.
      row.OriginParent = engine::ObjectRef<engine::GameObject>(&category->gameObject());
      rows.push_back(row);
    }
  }
  for (const ObjectInfo& row : rows) {
    // Skipped before the key is tested, so a row without a template does not claim its key and a
    // later row with the same key can still make the pool.
    if (row.Prefab == nullptr) continue;
    if (pools_.contains(row.KeyName)) {
      engine::LogConsole::LogError("Pool : key [" + row.KeyName + "] is listed twice; the first row is kept");
      continue;
    }
    engine::GameObject* parent = row.OriginParent ? row.OriginParent.Get() : &gameObject();
    pools_.emplace(row.KeyName, std::make_unique<PSObjectPool>(row.KeyName, row.Prefab, row.Count, parent));
  }
}

engine::Camera* PSObjectPoolManager::MainCamera() {
  // Looking the camera up walks the whole scene, out effects included.
  engine::Camera* camera = main_camera_.Get();
  // A camera that was destroyed or switched off is looked up again. When none is found the
  // reference stays empty, so the next call searches once more.
  if (camera == nullptr || !camera->isActiveAndEnabled()) {
    camera = engine::Camera::FindInActiveScene();
    main_camera_ = engine::ObjectRef<engine::Camera>(camera);
  }
  return camera;
}

engine::Quaternion PSObjectPoolManager::Facing(const engine::Vector3& angles) {
  // Spawns of one key mostly come in with the same turn under the same
  // camera: the last angles' turn is reused instead of built again.
  if (!facing_ || facing_->first != angles) {
    facing_.emplace(angles, engine::Quaternion::Euler(angles.x, angles.y, angles.z));
  }
  return facing_->second;
}

float PSObjectPoolManager::CameraTilt() {
  const engine::Camera* camera = MainCamera();
  // With no camera a turned spawn gets an x angle of 0 and keeps its own y and z.
  if (camera == nullptr) return 0;
  // The camera seldom turns between spawns: its angles are read again only
  // when its turn changed.
  const engine::Quaternion turn = camera->gameObject().rotation();
  if (!camera_tilt_ || camera_tilt_->first != turn) camera_tilt_.emplace(turn, turn.eulerAngles().x);
  return camera_tilt_->second;
}

PSObject* PSObjectPoolManager::SpawnInstance(std::string_view key, const engine::Vector3& position,
                                             const engine::Quaternion& rotation, engine::GameObject* parent,
                                             float scale, bool isRotate) {
  const auto pool = pools_.find(key);
  if (pool == pools_.end()) {
    engine::LogConsole::LogError("Pool : key [" + std::string(key) + "] is null");
    return nullptr;
  }
  PSObject* instance = pool->second->SpawnObject(position, rotation, parent);
  if (instance == nullptr) return nullptr;
  engine::GameObject& object = instance->gameObject();
  if (isRotate) {
    // The same world read and write as rotation() and set_rotation(), with
    // the parents' turn walked once for both.
    engine::Quaternion& local = object.transform().localRotation;
    const engine::GameObject* holder = object.parent();
    const engine::Quaternion above = holder != nullptr ? holder->rotation() : engine::Quaternion::identity();
    const engine::Vector3 own = (holder != nullptr ? above * local : local).eulerAngles();
    // Only the x angle comes from the camera. An instance with world angles (0, 90, 0) under a
    // camera tilted by 45 ends at (45, 90, 0).
    const engine::Quaternion facing = Facing({CameraTilt(), own.y, own.z});
    // Undoes the parents' turn, so that above * local gives the wanted world turn again.
    local = holder != nullptr ? above.Inverse() * facing : facing;
  }
  engine::Vector3& localScale = object.transform().localScale;
  // A scale of 1.5 gives {1.5, 1.5, 1}. A scale of 0 writes z alone and leaves x and y as they
  // are.
  if (scale != 0) {
    localScale = {scale, scale, 1};
  } else {
    localScale.z = 1;
  }
  const std::uint64_t listing = ++next_listing_;
  active_[pool->first].emplace(listing, engine::ObjectRef<PSObject>(instance));
  instance->listings_.push_back(listing);
  // Activated last, so whatever runs on activation finds the instance placed, scaled and listed,
  // and can already give it back.
  object.SetActive(true);
  return instance;
}

void PSObjectPoolManager::ReturnObject(PSObject& instance, bool excludeFromActiveObjects) {
  if (instance.Pool == nullptr) return;
  // A return the pool refuses drops no number, so returning twice cannot remove the listing of
  // another spawn. Without excludeFromActiveObjects the number stays until a later return or
  // ReturnPools removes it.
  if (instance.Pool->ReturnObject(instance) && excludeFromActiveObjects) Unlist(instance.Pool->KeyName(), instance);
}

void PSObjectPoolManager::Unlist(const std::string& key, PSObject& instance) {
  if (instance.listings_.empty()) return;
  const auto list = active_.find(key);
  // Takes the oldest number first: with 4 and 9 on the instance, one return erases 4 from both
  // sides and leaves 9.
  if (list != active_.end()) list->second.erase(instance.listings_.front());
  instance.listings_.erase(instance.listings_.begin());
}

async::Task<void> PSObjectPoolManager::ReturnObjectAsync(PSObject& instance, double delay) {
  // The manager or the instance may be destroyed during the wait, so both are held as references
  // that can be tested afterwards, and neither is touched before that test.
  const engine::ObjectRef<PSObjectPoolManager> self(this);
  const engine::ObjectRef<PSObject> target(&instance);
  co_await async::Delay(async::FromSeconds(delay), async::DelayType::DeltaTime);
  if (!self || !target) co_return;  // the scene went first
  self->ReturnObject(*target.Get(), true);
}

void PSObjectPoolManager::ReturnPools(std::string_view key) {
  for (auto& [listKey, list] : active_) {
    // An empty key matches every list.
    if (!key.empty() && listKey != key) continue;
    for (const auto& [listing, ref] : list) {
      PSObject* instance = ref.Get();
      if (instance == nullptr || instance->Pool == nullptr) continue;
      // Goes straight to the pool: the manager's ReturnObject with its unlisting would erase from
      // the list this loop is walking. An instance already on the stack is refused without harm.
      instance->Pool->ReturnObject(*instance);
    }
    for (const auto& [listing, ref] : list) {
      // Removes exactly the number being cleared, also for instances the pool refused above, so no
      // instance keeps a number whose entry is gone.
      if (PSObject* instance = ref.Get()) std::erase(instance->listings_, listing);
    }
    list.clear();
  }
}

PSObjectPool* PSObjectPoolManager::GetPool(std::string_view key) const {
  const auto pool = pools_.find(key);
  return pool == pools_.end() ? nullptr : pool->second.get();
}

std::vector<PSObject*> PSObjectPoolManager::ActiveObjects(std::string_view key) const {
  std::vector<PSObject*> found;
  const auto list = active_.find(key);
  if (list == active_.end()) return found;
  // Destroyed instances are left out. One that holds two numbers appears twice, and one given back
  // without unlisting still appears.
  for (const auto& [listing, ref] : list->second) {
    if (PSObject* instance = ref.Get()) found.push_back(instance);
  }
  return found;
}

engine::Component& PSObjectPoolManager::CloneInto(engine::GameObject& target) const {
  auto& copy = target.AddComponent<PSObjectPoolManager>();
  // Only the path is copied; pools, listings and the cached camera stay with this manager.
  copy.tablePath = tablePath;
  return copy;
}

}  // namespace bc::battle
