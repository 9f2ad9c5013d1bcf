#pragma once

#include <string>
#include <string_view>

#include "platform/engine/asset.h"

namespace bc::shell {

// The keys of the asset cache and the object pools: tag, name and the
// asset type's short name.
class AssetManagerInternal {
 public:
  static constexpr std::string_view AssetTag = "_Asset_";
  static constexpr std::string_view PoolTag = "_pool_";
  static constexpr std::string_view Underscore = "_";

  // "_Asset_" + file name + "_" + type name.
  template <engine::NamedAssetKind T>
  static std::string MakeAssetsKey(std::string_view file_name) {
    return MakeKey(AssetTag, file_name, engine::AssetTypeName<T>());
  }

  // "_pool_" + path + "_" + type name.
  template <engine::NamedAssetKind T>
  static std::string MakePoolKey(std::string_view path) {
    return MakeKey(PoolTag, path, engine::AssetTypeName<T>());
  }

 private:
  static std::string MakeKey(std::string_view tag, std::string_view name, std::string_view type_name);
};

}  // namespace bc::shell
