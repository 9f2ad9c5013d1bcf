/*
 * Gives static access to the fields of one settings asset. Every accessor goes through Required,
 * which turns a missing asset into a logged failure, so none of them handles a null pointer
 * itself.
 */
#include "support/config/velmora_config_asset.h"

#include "platform/core/errors.h"
#include "support/log/package_loggers.h"

namespace bc::support {

std::shared_ptr<VelmoraConfigAsset> VelmoraConfigAsset::Required() {
  auto asset = GetOrLoad();
  if (!asset) {
    throw ConfigVLog::Fatal(core::InvalidOperationException(
        "VelmoraConfigAsset was not found in the resources (" + GloamAssetHelper::GetResourcesPath(GloamType()) +
        ")."));
  }
  return asset;
}

// The getters return copies because the shared pointer from Required is a temporary that ends with
// the statement; a reference into the asset could outlive its owner.
std::int32_t VelmoraConfigAsset::GameId() { return Required()->game_id_; }
std::string VelmoraConfigAsset::AttributionDevKey() { return Required()->attribution_dev_key_; }
void VelmoraConfigAsset::SetAttributionDevKey(std::string key) { Required()->attribution_dev_key_ = std::move(key); }
std::string VelmoraConfigAsset::AppleAppId() { return Required()->apple_app_id_; }
void VelmoraConfigAsset::SetAppleAppId(std::string id) { Required()->apple_app_id_ = std::move(id); }

// Fields are assigned in order, so a wrong type in a later one leaves the earlier ones changed.
void VelmoraConfigAsset::ReadJson(const core::Json& json) {
  try {
    core::ReadField(json, "gameId", game_id_);
    core::ReadField(json, "attributionDevKey", attribution_dev_key_);
    core::ReadField(json, "appleAppId", apple_app_id_);
  } catch (const core::Json::exception& e) {
    throw ConfigVLog::Fatal(core::FormatException("VelmoraConfigAsset has a field of the wrong type: " +
                                                  std::string(e.what())));
  }
}

}  // namespace bc::support
