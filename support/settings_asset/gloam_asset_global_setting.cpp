/*
 * Keeps the default folder in the object but the auto-generation switch in the engine preferences,
 * so all instances share the switch and the last write wins.
 */
#include "support/settings_asset/gloam_asset_global_setting.h"

#include "platform/engine/preferences.h"

namespace bc::support {

GloamAssetGlobalSetting::GloamAssetGlobalSetting(std::string default_asset_folder, bool disable_auto_generation)
    : default_asset_folder_(std::move(default_asset_folder)) {
  SetDisableAutoGeneration(disable_auto_generation);
}

bool GloamAssetGlobalSetting::DisableAutoGeneration() {
  // The default of 0 means not disabled.
  return engine::Preferences::GetInt(kDisableAutoGenerationKey, 0) > 0;
}

void GloamAssetGlobalSetting::SetDisableAutoGeneration(bool disable) {
  engine::Preferences::SetInt(kDisableAutoGenerationKey, disable ? 1 : 0);
}

}  // namespace bc::support
