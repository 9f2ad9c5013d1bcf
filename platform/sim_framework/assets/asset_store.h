#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/json.h"

namespace bc::fw {

// A stateless behaviour or data object of the simulation, found by path.
// Assets are read-only while a run is stepped; all changing state lives in
// the frame, so one asset serves every entity of its kind.
class AssetObject {
 public:
  virtual ~AssetObject() = default;
  const std::string& Path() const { return path_; }

 private:
  friend class AssetStore;
  std::string path_;
};

// Builds an asset of one class from its JSON body.
using AssetFactory = std::function<std::unique_ptr<AssetObject>(const core::Json&)>;

// The asset store: path -> asset, ordered by path. Asset classes register a
// factory under their type name; content files name the type in "type".
class AssetStore {
 public:
  static constexpr std::uintmax_t kMaxFileBytes = 8u << 20;

  AssetStore();

  void RegisterType(std::string typeName, AssetFactory factory);
  // A type whose assets start as a default T and read their fields from
  // the body when they load.
  template <typename T>
  void RegisterType(std::string typeName) {
    RegisterType(std::move(typeName), [](const core::Json&) -> std::unique_ptr<AssetObject> { return std::make_unique<T>(); });
  }
  // Adds (or replaces) the asset at path.
  const AssetObject& Add(std::string path, std::unique_ptr<AssetObject> asset);
  // Builds an asset from a JSON body {"type": name, ...}; raises
  // FormatException for an unknown type or a malformed body.
  const AssetObject& AddFromJson(std::string path, const core::Json& body);
  // Loads every "*.json" file below root, in sorted path order; the asset
  // path is the relative path without the extension ("Resources/AssetObject/
  // Enemy/E_000001"). Returns the number loaded. A malformed file raises
  // FormatException naming the file.
  int LoadDirectory(const std::filesystem::path& root);

  // nullptr when the store holds no asset at path.
  const AssetObject* Find(std::string_view path) const;
  template <typename A>
  const A* Find(std::string_view path) const {
    return dynamic_cast<const A*>(Find(path));
  }
  std::size_t Count() const { return assets_.size(); }
  // Differs between stores and changes whenever an asset is added or
  // replaced, so a memo of lookups can tell that it is out of date.
  std::uint64_t Revision() const { return revision_; }

 private:
  static std::uint64_t NextRevision();

  std::uint64_t revision_ = NextRevision();
  std::map<std::string, AssetFactory, std::less<>> factories_;
  std::map<std::string, std::unique_ptr<AssetObject>, std::less<>> assets_;
};

}  // namespace bc::fw
