#pragma once

#include <string>
#include <string_view>

namespace bc::support {

// The one optional declaration of a whole module: its default asset folder
// and whether the editor may create missing settings assets.
class GloamAssetGlobalSetting {
 public:
  static constexpr std::string_view DefaultAssetFolderIfNotSet = "Assets/Velmora/Resources";
  static constexpr std::string_view kDisableAutoGenerationKey = "GloamAsset_DisableAutoGeneration";

  // Making the declaration writes its DisableAutoGeneration value to the
  // preferences, as setting it does.
  explicit GloamAssetGlobalSetting(std::string default_asset_folder = std::string(DefaultAssetFolderIfNotSet),
                                   bool disable_auto_generation = false);

  const std::string& DefaultAssetFolder() const { return default_asset_folder_; }

  // Kept in the preferences as an integer; true when above 0.
  static bool DisableAutoGeneration();
  static void SetDisableAutoGeneration(bool disable);

 private:
  std::string default_asset_folder_;
};

}  // namespace bc::support
