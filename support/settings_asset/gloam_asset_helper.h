#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/errors.h"
#include "support/settings_asset/gloam_asset_global_setting.h"
#include "support/settings_asset/gloam_type.h"
#include "support/settings_asset/igloam_asset.h"

namespace bc::support {

// Finds where each settings type's asset lives.
class GloamAssetHelper {
 public:
  // The type's own declaration (with `inherit`, else the nearest base's), else Default.
  static GloamAssetSetting GetSetting(const GloamTypeInfo& type, bool inherit);
  // The type or any base declares UseOnEditorOnly.
  static bool IsUsedOnEditorOnly(const GloamTypeInfo& type);
  // The bases' and then the type's own folders joined by "/"; the global
  // default folder when none is declared. Remembered per type.
  static std::string GetAssetFolder(const GloamTypeInfo& type);
  // Resources-relative path to load: resolved folder + (name, custom name or type name).
  static std::string GetResourcesPath(const GloamTypeInfo& type, std::string_view specific_asset_name = {});
  // The part of a project folder below its "/Resources/" folder, ending in "/"
  // ("" for a resources root); otherwise the fallback's answer or an error.
  static std::string ResolveResourcesFolder(std::string_view asset_folder);
  static void SetFallbackResolveResourcesFolder(std::function<std::string(std::string_view)> fallback);

  // Project file paths of a settings asset, for tooling.
  static std::string GetAssetPath(const GloamTypeInfo& type, std::string_view extension_with_dot,
                                  std::string_view specific_asset_name, bool user_asset);
  // name.ext becomes name.user.ext.
  static std::string GetUserAssetPath(std::string_view asset_path);

  // The declared required components; a declared type that is not a
  // component is an invalid operation naming the first such type.
  static std::vector<RequiredComponentType> GetRequiredComponentTypes(const GloamTypeInfo& type);

  // The first global declaration made wins (as the first loaded module that
  // carries one); later ones still write their preference.
  static void DeclareGlobalSetting(const GloamAssetGlobalSetting& setting);
  static std::string DefaultAssetFolder();

  // Calls the GetOrLoad of a settings type given at run time.
  template <typename T>
    requires std::is_polymorphic_v<T>
  static std::shared_ptr<T> GetOrLoad(const GloamTypeInfo* gloam_asset_type, std::string_view specific_asset_name = {}) {
    auto asset = GetOrLoadChecked(gloam_asset_type, typeid(T), ShortTypeName<T>(), specific_asset_name);
    return std::dynamic_pointer_cast<T>(asset);
  }

 private:
  static std::shared_ptr<IGloamAsset> GetOrLoadChecked(const GloamTypeInfo* type, const std::type_info& wanted,
                                                       const std::string& wanted_name,
                                                       std::string_view specific_asset_name);
};

}  // namespace bc::support
