#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "battle/effects/ps_object.h"
#include "battle/effects/ps_object_pool.h"
#include "platform/async/task.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/ui/camera.h"
#include "platform/engine/ui/cloneable.h"

namespace bc::battle {

// The key a pooled type is spawned under when the caller gives none.
template <typename T>
std::string_view PoolTypeName() {
  if constexpr (requires { T::kTypeName; }) {
    return T::kTypeName;
  } else {
    return {};
  }
}

// The battle scene's directory of effect pools, one per key. When it wakes
// it reads its pool table (tablePath, see pool_table.h) into categories under
// its object, then builds a pool for every row of every category found on
// its object and its active descendants. Views spawn by key and give back
// by delay; everything it lists as out can be called back at once.
class PSObjectPoolManager : public engine::Component, public engine::ICloneableComponent {
 public:
  static constexpr std::string_view kTypeName = "PSObjectPoolManager";

  // The resource path of the pool table read when the manager wakes; empty
  // when the categories are already placed.
  std::string tablePath;

  // The live manager, or none.
  static PSObjectPoolManager* instance();

  void Awake() override;
  void OnDestroy() override;

  // Takes an instance of `key`'s pool (the pooled type's name when `key` is
  // empty) and places it: with `isRotate` it faces the main camera's x
  // angle keeping its own y and z; a `scale` of 0 keeps the instance's x and
  // y scale, any other gives (scale, scale, 1), z always 1. The instance is
  // listed as out, activated, and its T returned (added when it has none).
  // An unknown key logs and gives none.
  template <typename T = PSObject>
  T* SpawnObject(std::string_view key, const engine::Vector3& position, const engine::Quaternion& rotation,
                 engine::GameObject* parent, float scale, bool isRotate) {
    PSObject* instance = SpawnInstance(key.empty() ? PoolTypeName<T>() : key, position, rotation, parent, scale,
                                       isRotate);
    if (instance == nullptr) return nullptr;
    if (auto* typed = dynamic_cast<T*>(instance)) return typed;
    engine::GameObject& object = instance->gameObject();
    if (T* found = object.GetComponent<T>()) return found;
    if constexpr (std::is_default_constructible_v<T>) {
      return &object.AddComponent<T>();
    } else {
      return nullptr;
    }
  }

  // Gives the instance back to its pool; with `excludeFromActiveObjects`
  // and when the pool took it, also drops its oldest listing as out.
  void ReturnObject(PSObject& instance, bool excludeFromActiveObjects);
  // ReturnObject (listing dropped) after `delay` seconds of scaled game time.
  async::Task<void> ReturnObjectAsync(PSObject& instance, double delay);
  // Gives back every instance listed as out under `key` (every key when
  // empty), put-away ones included, and empties those lists.
  void ReturnPools(std::string_view key = {});

  // The pool of `key`, or none.
  PSObjectPool* GetPool(std::string_view key) const;
  // The instances listed as out under `key`, in spawn order.
  std::vector<PSObject*> ActiveObjects(std::string_view key) const;

  engine::Component& CloneInto(engine::GameObject& target) const override;

 private:
  PSObject* SpawnInstance(std::string_view key, const engine::Vector3& position, const engine::Quaternion& rotation,
                          engine::GameObject* parent, float scale, bool isRotate);
  void BuildPools();
  // The scene's camera, kept while it stays live.
  engine::Camera* MainCamera();
  // The main camera's x angle in [0, 360), 0 without a camera.
  float CameraTilt();
  // Euler(angles), remembered for the last angles asked.
  engine::Quaternion Facing(const engine::Vector3& angles);
  void Unlist(const std::string& key, PSObject& instance);

  std::map<std::string, std::unique_ptr<PSObjectPool>, std::less<>> pools_;
  // Per key, the instances out by listing number: spawn order, and a
  // given-back instance found without scanning the list.
  std::map<std::string, std::map<std::uint64_t, engine::ObjectRef<PSObject>>, std::less<>> active_;
  std::uint64_t next_listing_ = 0;
  engine::ObjectRef<engine::Camera> main_camera_;
  // The camera's last world turn and its x angle.
  std::optional<std::pair<engine::Quaternion, float>> camera_tilt_;
  // The last billboard angles and their turn.
  std::optional<std::pair<engine::Vector3, engine::Quaternion>> facing_;
};

}  // namespace bc::battle
