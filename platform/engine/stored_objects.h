#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/scene/game_object.h"

namespace bc::engine {

// Stored objects (object templates) in the resources, by path without
// extension: a registered builder first, else the template file
// <resources root>/<path>.json. Each load builds a new free-standing tree.
class StoredObjects {
 public:
  using Builder = std::function<std::shared_ptr<GameObject>()>;

  // None when nothing is stored at `path`; a malformed template raises FormatException.
  static std::shared_ptr<GameObject> Load(std::string_view path);

  static void Register(std::string_view path, Builder builder);

  // The paths of the registered builders under `folder` (every path for an empty folder).
  static std::vector<std::string> BuilderPathsUnder(std::string_view folder);
};

}  // namespace bc::engine
