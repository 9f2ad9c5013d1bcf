#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/async/frame_waits.h"
#include "platform/async/task.h"
#include "platform/core/errors.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene/game_object.h"
#include "shell/System/asset_manager_internal.h"

namespace bc::shell {

// What the asset system loads: resource kinds that carry a type name.
template <typename T>
concept CachedAssetKind = engine::ResourceKind<T> && engine::NamedAssetKind<T>;

// The assets that ship with the application, loaded from the resources once
// per key and then served from a cache that lives for the process. The cache
// holds one table per asset type (made on that type's first load) from asset
// key to asset; nothing is ever removed. Main thread only.
class AssetSystem {
 public:
  static constexpr std::string_view LogTag = "[<color=cyan>AssetSystem</color>]";

  // Cache first, then the resources; an empty path stands for the type name
  // (the asset of that name at the resources' root). A missing asset gives
  // none and is not cached, so a later call tries again.
  template <CachedAssetKind T>
  static std::shared_ptr<T> LoadAsset(std::string_view path) {
    const std::string full_path = PathOrTypeName<T>(path);
    const std::string key = AssetManagerInternal::MakeAssetsKey<T>(full_path);
    auto& entries = EntriesOf(typeid(T));
    if (auto it = entries.find(key); it != entries.end()) return std::static_pointer_cast<T>(it->second);
    auto asset = engine::Resources::Load<T>(full_path);
    if (asset) entries.emplace(key, asset);
    return asset;
  }

  // As LoadAsset, through the resources' asynchronous load; a missing asset
  // fails the task with NullReferenceException.
  template <CachedAssetKind T>
  static async::Task<std::shared_ptr<T>> LoadAssetAsync(std::string path) {
    path = PathOrTypeName<T>(path);
    const std::string key = AssetManagerInternal::MakeAssetsKey<T>(path);
    if (auto cached = FindCached<T>(key)) co_return cached;
    std::shared_ptr<engine::ResourceRequest<T>> request = engine::Resources::LoadAsync<T>(path);
    // Named: GCC 12 destroys a capturing lambda made inside the awaited expression twice.
    std::function<bool()> done = [request] { return request->IsDone(); };
    co_await async::WaitUntil(std::move(done));
    std::shared_ptr<T> asset = request->Asset();
    if (!asset) throw core::NullReferenceException(MissingAssetMessage(engine::AssetTypeName<T>(), path));
    // Another load of the same key may have finished while this one waited: the first stays.
    EntriesOf(typeid(T)).try_emplace(key, asset);
    co_return asset;
  }

  // LoadAsset of a stored object, then a copy of it as the last child of
  // `parent` (a root of the active scene without one). A missing object
  // raises NullReferenceException with the path as message.
  static engine::GameObject& LoadAndInstantiateAsset(std::string_view path, engine::GameObject* parent);
  // As LoadAndInstantiateAsset, through LoadAssetAsync.
  static async::Task<engine::GameObject*> LoadAndInstantiateAssetAsync(std::string path, engine::GameObject* parent);

  // The cached asset of that file name; never loads.
  template <CachedAssetKind T>
  static std::shared_ptr<T> GetAsset(std::string_view file_name) {
    return FindCached<T>(AssetManagerInternal::MakeAssetsKey<T>(file_name));
  }

  // Every T under the folder, each cached under its own (bare) name unless
  // that key is taken already; all of them are returned.
  template <CachedAssetKind T>
  static std::vector<std::shared_ptr<T>> LoadAllAssets(std::string_view folder) {
    auto& entries = EntriesOf(typeid(T));
    auto assets = engine::Resources::LoadAll<T>(folder);
    for (const auto& asset : assets) entries.try_emplace(AssetManagerInternal::MakeAssetsKey<T>(NameOf(*asset)), asset);
    return assets;
  }

 private:
  // One table per C++ type, so an entry is always of its table's type.
  using Entries = std::map<std::string, std::shared_ptr<void>, std::less<>>;

  static Entries* FindEntries(std::type_index type);
  static Entries& EntriesOf(std::type_index type);
  template <CachedAssetKind T>
  static std::shared_ptr<T> FindCached(std::string_view key) {
    const auto* entries = FindEntries(typeid(T));
    if (entries == nullptr) return nullptr;
    auto it = entries->find(key);
    return it == entries->end() ? nullptr : std::static_pointer_cast<T>(it->second);
  }
  static std::string MissingAssetMessage(std::string_view type_name, std::string_view path);

  template <CachedAssetKind T>
  static std::string PathOrTypeName(std::string_view path) {
    return std::string(path.empty() ? engine::AssetTypeName<T>() : path);
  }
  static const std::string& NameOf(const engine::Asset& asset) { return asset.Name(); }
  static const std::string& NameOf(const engine::GameObject& object) { return object.name(); }
};

}  // namespace bc::shell
