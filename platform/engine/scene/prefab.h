#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/json.h"
#include "platform/engine/scene/game_object.h"

namespace bc::engine {

// Object templates stored as JSON trees:
//   {"name": "...", "active": true, "position": [x, y, z],
//    "rotation": z degrees or [x, y, z] Euler degrees,
//    "scale": [x, y, z], "components": [{"type": "...", ...fields}],
//    "children": [ ...nodes ]}
// Every key but "name" is optional. A component type must be registered
// with the function that adds it to an object from its JSON fields.
class PrefabComponents {
 public:
  using Adder = std::function<void(GameObject&, const core::Json&)>;
  static void Register(std::string type, Adder add);
  static bool IsRegistered(std::string_view type);
};

// Builds a free-standing object tree from a template. A malformed node or an
// unregistered component type raises FormatException naming the node.
std::shared_ptr<GameObject> InstantiatePrefab(const core::Json& node);

}  // namespace bc::engine
