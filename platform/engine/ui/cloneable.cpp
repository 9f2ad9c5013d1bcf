/*
 * Copies an object tree in two passes. CopyTree first builds the objects and components, recording
 * each original with its copy in the CloneMap; then the copied components remap their references
 * through the finished map. The new root joins its parent or the active scene last, so an
 * exception while copying leaves nothing placed.
 */
#include "platform/engine/ui/cloneable.h"

#include <typeinfo>
#include <vector>

#include "platform/core/errors.h"
#include "platform/engine/scene/scene.h"
#include "platform/engine/scene/scene_manager.h"

namespace bc::engine {

namespace {

struct Copied {
  const ICloneableComponent* original;
  ICloneableComponent* copy;
};

void CopyTree(const GameObject& original, GameObject& copy, CloneMap& map, std::vector<Copied>& copied) {
  map.Add(&original, &copy);
  copy.transform() = original.transform();
  copy.SetActive(original.activeSelf());
  for (const auto& component : original.components()) {
    const auto* cloneable = dynamic_cast<const ICloneableComponent*>(component.get());
    if (cloneable == nullptr) {
      const Component& uncopyable = *component;
      throw core::InvalidOperationException("The component " + std::string(typeid(uncopyable).name()) +
                                            " of '" + original.name() + "' cannot be copied.");
    }
    Component& made = cloneable->CloneInto(copy);
    // The enabled flag is carried over here, so CloneInto only has to copy a component's own
    // fields.
    made.set_enabled(component->enabled());
    map.Add(component.get(), &made);
    copied.push_back({cloneable, dynamic_cast<ICloneableComponent*>(&made)});
  }
  for (const auto& child : original.children()) {
    CopyTree(*child, copy.AddChild(child->name()), map, copied);
  }
}

}  // namespace

GameObject& Instantiate(const GameObject& original, GameObject* parent) {
  Scene* scene = parent != nullptr ? nullptr : SceneManager::GetActiveScene();
  if (parent == nullptr && scene == nullptr) {
    throw core::InvalidOperationException("There is no active scene to place the copy in.");
  }
  auto copy = GameObject::Create(original.name() + "(Clone)");
  CloneMap map;
  std::vector<Copied> copied;
  CopyTree(original, *copy, map, copied);
  // Remapping waits for the whole tree, since a component may refer to an object copied after it,
  // such as a later sibling.
  for (const auto& entry : copied) {
    if (entry.copy != nullptr) entry.copy->RemapReferences(map);
  }
  if (parent != nullptr) {
    copy->SetParent(parent);
  } else {
    scene->AddRootGameObject(copy);
  }
  return *copy;
}

}  // namespace bc::engine
