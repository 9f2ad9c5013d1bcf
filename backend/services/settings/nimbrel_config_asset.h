#pragma once

#include <memory>
#include <string>

#include "support/settings_asset/gloam_object.h"

namespace bc::backend {

// Which cloud function serves the application settings: a settings asset
// among the app's built-in resources (content/NimbrelConfigAsset.json).
class NimbrelConfigAsset : public support::GloamObject<NimbrelConfigAsset> {
 public:
  static constexpr const char* DefaultFunctionName = "nimbrel_app_settings_v2";
  static constexpr const char* DefaultRegion = "us-central1";

  std::string FunctionName = DefaultFunctionName;
  std::string FunctionRegion = DefaultRegion;

  // A missing or non-text member keeps its default.
  void ReadJson(const core::Json& json) override;

  // Looks the asset up afresh; raises core::Exception "NimbrelConfigAsset
  // load fail" when the app has none.
  static std::shared_ptr<NimbrelConfigAsset> LoadOrThrow();
};

}  // namespace bc::backend
