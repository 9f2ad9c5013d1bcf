/*
 * Turns a parsed pool table into child objects of the manager, each with a PSObjectCategory
 * holding its rows. Errors of shape throw through Malformed, while a template that does not load
 * is only logged. The manager calls this from Awake, before it gathers the categories to make its
 * pools.
 */
#include "battle/effects/pool_table.h"

#include <string>

#include "battle/effects/effect_prefab_components.h"
#include "battle/effects/ps_object_category.h"
#include "platform/core/errors.h"
#include "platform/engine/log_console.h"
#include "platform/engine/resources.h"
#include "shell/shell_prefab_components.h"

namespace bc::battle {

namespace {

[[noreturn]] void Malformed(std::string_view source, const std::string& where, std::string_view what) {
  throw core::FormatException("The pool table " + std::string(source) + ": " + where + " " + std::string(what));
}

// A stored template file with its references bound, else a template built
// by code under that path.
std::shared_ptr<engine::GameObject> LoadTemplate(const std::string& path) {
  if (auto stored = shell::LoadShellTemplate(path)) return stored;
  return engine::Resources::Load<engine::GameObject>(path);
}

ObjectInfo ReadRow(std::string_view source, const std::string& key, const core::Json& row) {
  const std::string where = "key [" + key + "]";
  if (!row.is_object()) Malformed(source, where, "is not an object");
  const auto path = row.find("template");
  if (path == row.end() || !path->is_string()) Malformed(source, where, "has no template path");
  ObjectInfo info;
  info.KeyName = key;
  if (const auto count = row.find("count"); count != row.end()) {
    // The type is tested first, so 2.5 or "5" is refused before it is read as a number. The range
    // is tested as long long, so 5000000000 is refused here and never narrowed to int; 0 and
    // 100000 both pass.
    if (!count->is_number_integer() || count->get<long long>() < 0 || count->get<long long>() > 100000) {
      Malformed(source, where, "has a count that is not a whole number from 0 to 100000");
    }
    info.Count = count->get<int>();
  }
  info.Prefab = LoadTemplate(path->get<std::string>());
  // The row goes on without a Prefab and BuildPools skips it, so spawning its key later logs an
  // error and gives none.
  if (info.Prefab == nullptr) {
    engine::LogConsole::LogError("Pool table " + std::string(source) + ": template [" + path->get<std::string>() +
                                 "] of key [" + key + "] not found");
  }
  return info;
}

}  // namespace

void BuildPoolCategories(engine::GameObject& manager, const core::Json& table, std::string_view source) {
  RegisterEffectPrefabComponents();
  if (!table.is_object()) Malformed(source, "the table", "is not an object of categories");
  for (const auto& [name, rows] : table.items()) {
    if (!rows.is_object()) Malformed(source, "category [" + name + "]", "is not an object of keys");
    // A category's rows are all read before its child is added, so a malformed row adds nothing
    // for its own category. Categories read earlier stay under the manager when the exception
    // leaves.
    std::vector<ObjectInfo> parsed;
    for (const auto& [key, row] : rows.items()) parsed.push_back(ReadRow(source, key, row));
    manager.AddChild(name).AddComponent<PSObjectCategory>().PoolTable = std::move(parsed);
  }
}

}  // namespace bc::battle
