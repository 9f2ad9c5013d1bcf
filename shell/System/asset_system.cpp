/*
 * Holds the untemplated half of the asset cache: the tables by type, their lookup, and loading an
 * object and copying it into the scene. The templates in the header reach the tables through
 * FindEntries and EntriesOf.
 */
#include "shell/System/asset_system.h"

#include <fmt/format.h>

#include "platform/core/statics.h"
#include "platform/engine/ui/cloneable.h"

namespace bc::shell {

namespace {

using Tables = std::map<std::type_index, std::map<std::string, std::shared_ptr<void>, std::less<>>>;

Tables& Cache() {
  static Tables tables;
  return tables;
}

// Clearing drops only the cache's own references; an asset still held elsewhere lives on.
const core::StaticReset reset_cache{"shell.AssetSystem", [] { Cache().clear(); }};

}  // namespace

// Gives null for a type with no table yet and does not create one, so a pure lookup leaves the
// cache unchanged.
AssetSystem::Entries* AssetSystem::FindEntries(std::type_index type) {
  auto it = Cache().find(type);
  return it == Cache().end() ? nullptr : &it->second;
}

// Creates the table on first use. Map references survive later insertions, so LoadAsset can keep
// this one while it loads.
AssetSystem::Entries& AssetSystem::EntriesOf(std::type_index type) { return Cache()[type]; }

std::string AssetSystem::MissingAssetMessage(std::string_view type_name, std::string_view path) {
  return fmt::format("{} {} assets not exists FullPath='{}'", LogTag, type_name, path);
}

engine::GameObject& AssetSystem::LoadAndInstantiateAsset(std::string_view path, engine::GameObject* parent) {
  const auto original = LoadAsset<engine::GameObject>(path);
  if (!original) throw core::NullReferenceException(std::string(path));
  return engine::Instantiate(*original, parent);
}

async::Task<engine::GameObject*> AssetSystem::LoadAndInstantiateAssetAsync(std::string path,
                                                                            engine::GameObject* parent) {
  // The copy names what it could not copy, whichever way the load found nothing.
  std::shared_ptr<engine::GameObject> original;
  try {
    original = co_await LoadAssetAsync<engine::GameObject>(path);
  } catch (const core::NullReferenceException&) {
    // A missing asset arrives as an exception and is turned into null, so the check below raises
    // the one message naming type and path; other exceptions pass through.
    original = nullptr;
  }
  if (!original) {
    throw core::NullReferenceException(
        fmt::format("T = {0}, path={1} is null", engine::AssetTypeName<engine::GameObject>(), path));
  }
  co_return &engine::Instantiate(*original, parent);
}

}  // namespace bc::shell
