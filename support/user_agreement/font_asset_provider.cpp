/*
 * Reads the font set from JSON and answers lookups by language code from a set loaded on demand.
 */
#include "support/user_agreement/font_asset_provider.h"

#include "platform/engine/resources.h"
#include "support/log/package_loggers.h"

namespace bc::support::user_agreement {

void VelmoraConsentFontSet::ReadJson(const core::Json& json) {
  if (!json.is_object()) return;
  for (const auto& [code, name] : json.items()) {
    // An entry that is not a string is skipped, and the remaining entries still load.
    if (name.is_string()) fonts[code] = engine::FontAsset::Named(name.get<std::string>());
  }
}

engine::FontAssetHandle FontAssetProvider::GetFontAsset(std::string_view code) {
  if (!loaded_) {
    // Set before the load, so a missing set is warned about once and not looked for again.
    loaded_ = true;
    set_ = engine::Resources::Load<VelmoraConsentFontSet>(VelmoraConsentFontSet::kResourcePath);
    if (!set_) UserAgreementVLog::Warning("VelmoraConsentFontSet was not found in the resources.");
  }
  if (!set_) return nullptr;
  auto it = set_->fonts.find(code);
  return it == set_->fonts.end() ? nullptr : it->second;
}

}  // namespace bc::support::user_agreement
