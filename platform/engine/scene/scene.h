#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/scene/game_object.h"

namespace bc::engine {

// One scene: a name and its root objects, in order.
class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  bool isLoaded() const { return loaded_; }

  // Creates an active root object at the end of the roots.
  GameObject& CreateGameObject(std::string name);
  // Moves a free-standing or root object (with its subtree) into this scene.
  void AddRootGameObject(std::shared_ptr<GameObject> object);
  std::vector<GameObject*> GetRootGameObjects() const;
  std::size_t rootCount() const { return roots_.size(); }

 private:
  friend class GameObject;
  friend class ObjectLifetime;
  friend class SceneManager;

  std::shared_ptr<GameObject> DetachRoot(GameObject& object);

  std::string name_;
  bool loaded_ = true;
  std::vector<std::shared_ptr<GameObject>> roots_;
};

}  // namespace bc::engine
