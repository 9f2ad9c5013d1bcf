#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/json.h"
#include "support/settings_asset/gloam_object.h"

namespace bc::support {

// The game's identity at the maker's services, authored as the settings asset
// "VelmoraConfigAsset" at the resources root. The program only reads it; the
// two texts can be changed in memory.
class VelmoraConfigAsset : public GloamObject<VelmoraConfigAsset> {
 public:
  static constexpr std::int32_t UnassignedGameId = 0;

  // Each accessor loads the asset on first use and fails when there is none.
  static std::int32_t GameId();
  static bool IsGameIdAssigned() { return GameId() > 0; }
  static std::string AttributionDevKey();
  static void SetAttributionDevKey(std::string key);
  static std::string AppleAppId();
  static void SetAppleAppId(std::string id);

  // Fields "gameId", "attributionDevKey", "appleAppId".
  void ReadJson(const core::Json& json) override;

 private:
  static std::shared_ptr<VelmoraConfigAsset> Required();

  std::int32_t game_id_ = UnassignedGameId;
  std::string attribution_dev_key_;
  std::string apple_app_id_;
};

}  // namespace bc::support
