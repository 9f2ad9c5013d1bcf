#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/scene/component.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/object.h"
#include "platform/engine/ui/cloneable.h"

namespace bc::battle {

// One row of a pool table: the key, the effect template, how many instances
// the pool makes when the battle starts, and the parent of its free
// instances (set to the listing category's object when the manager starts).
struct ObjectInfo {
  std::string KeyName;
  std::shared_ptr<engine::GameObject> Prefab;
  int Count = 0;
  engine::ObjectRef<engine::GameObject> OriginParent;
};

// A group of pool rows, placed on a child of the pool manager; its object
// holds the free instances of its rows.
class PSObjectCategory : public engine::Component, public engine::ICloneableComponent {
 public:
  std::vector<ObjectInfo> PoolTable;

  std::size_t GetTableCount() const { return PoolTable.size(); }

  engine::Component& CloneInto(engine::GameObject& target) const override;
};

}  // namespace bc::battle
