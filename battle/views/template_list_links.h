#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/errors.h"
#include "platform/core/json.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/object.h"
#include "shell/shell_prefab_components.h"

namespace bc::battle {

// Binds `list` to the nodes (or their T) that the list of template paths in
// field `key` names; an absent or null field leaves the list as it is.
template <typename T>
void LinkList(shell::TemplateLinked& linked, const core::Json& fields, std::string_view key,
              std::vector<engine::ObjectRef<T>>& list) {
  const auto it = fields.find(std::string(key));
  if (it == fields.end() || it->is_null()) return;
  if (!it->is_array()) {
    throw core::FormatException("Template field '" + std::string(key) + "' must be a list of node paths.");
  }
  list.resize(it->size());  // no growth after this: the links bind into the elements
  for (std::size_t i = 0; i < it->size(); ++i) {
    if constexpr (std::is_same_v<T, engine::GameObject>) {
      linked.LinkObject(core::Json{{std::string(key), (*it)[i]}}, key, list[i]);
    } else {
      linked.LinkField(core::Json{{std::string(key), (*it)[i]}}, key, list[i]);
    }
  }
}

}  // namespace bc::battle
