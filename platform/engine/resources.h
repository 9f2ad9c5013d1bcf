#pragma once

#include <concepts>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/json.h"
#include "platform/engine/asset.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/stored_objects.h"

namespace bc::engine {

// An asynchronous load. This engine reads its resources from local files, so
// a request is done when it is made; callers still poll IsDone once per frame
// as with any engine request.
template <typename T>
class ResourceRequest {
 public:
  explicit ResourceRequest(std::shared_ptr<T> asset) : asset_(std::move(asset)) {}
  bool IsDone() const { return true; }
  // The loaded asset, or none.
  const std::shared_ptr<T>& Asset() const { return asset_; }

 private:
  std::shared_ptr<T> asset_;
};

// What the resources hold: assets, and game objects (the stored object
// templates of StoredObjects).
template <typename T>
concept ResourceKind = std::derived_from<T, Asset> || std::same_as<T, GameObject>;

// The built-in resources, addressed by path without extension ("BuildSettings/AppBuildSetting").
// A path is served by a registered builder first, else by the JSON file
// <root>/<path>.json. Every load makes a new instance; callers cache.
class Resources {
 public:
  using Builder = std::function<std::shared_ptr<Asset>()>;

  // Files larger than this are refused before they are read.
  static constexpr std::uintmax_t kMaxFileBytes = 8u * 1024u * 1024u;

  // The asset at `path` if it exists and is a T, else none. A JSON file that
  // does not parse raises FormatException naming the path.
  template <ResourceKind T>
  static std::shared_ptr<T> Load(std::string_view path) {
    if constexpr (std::same_as<T, GameObject>) {
      return StoredObjects::Load(path);
    } else {
      return LoadAsset<T>(path);
    }
  }

  template <ResourceKind T>
  static std::shared_ptr<ResourceRequest<T>> LoadAsync(std::string_view path) {
    return std::make_shared<ResourceRequest<T>>(Load<T>(path));
  }

  // Every T under `folder` and its subfolders (the whole resources for an
  // empty folder), in path order, each named after the last part of its
  // path. A JSON file holds no type, so every file under the folder is read
  // as a T: keep one kind of asset per folder.
  template <ResourceKind T>
  static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
    std::vector<std::string> builder_paths;
    if constexpr (std::same_as<T, GameObject>) {
      builder_paths = StoredObjects::BuilderPathsUnder(folder);
    } else {
      builder_paths = BuilderPathsUnder(folder);
    }
    std::vector<std::shared_ptr<T>> found;
    for (const auto& path : PathsUnder(folder, std::move(builder_paths))) {
      if (auto asset = Load<T>(path)) found.push_back(std::move(asset));
    }
    return found;
  }

  // Authored data defined in code; replaces an earlier builder of the same path.
  static void Register(std::string_view path, Builder builder);
  static void Unregister(std::string_view path);

  // Where the JSON files live; the repository's content/ folder by default.
  static void SetRoot(std::filesystem::path root);
  static std::filesystem::path Root();

  // The parsed JSON file of `path`, or none when there is no such file or the
  // path is not a plain relative path (".." and absolute paths are refused).
  static std::optional<core::Json> LoadJson(std::string_view path);

  static std::string NameOf(std::string_view path);
  // True when `path` lies inside `folder` (any path for an empty folder).
  static bool IsUnder(std::string_view path, std::string_view folder);

 private:
  template <std::derived_from<Asset> T>
  static std::shared_ptr<T> LoadAsset(std::string_view path) {
    if (auto built = std::dynamic_pointer_cast<T>(Build(path))) return built;
    if constexpr (std::default_initializable<T>) {
      auto json = LoadJson(path);
      if (!json) return nullptr;
      auto asset = std::make_shared<T>();
      asset->SetName(NameOf(path));
      asset->ReadJson(*json);
      return asset;
    } else {
      return nullptr;
    }
  }

  static std::shared_ptr<Asset> Build(std::string_view path);
  static std::vector<std::string> BuilderPathsUnder(std::string_view folder);
  // `builder_paths` and the JSON files under `folder`, sorted, each once.
  static std::vector<std::string> PathsUnder(std::string_view folder, std::vector<std::string> builder_paths);
};

}  // namespace bc::engine
