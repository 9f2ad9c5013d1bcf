#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/json.h"
#include "platform/engine/asset.h"
#include "platform/engine/ui/font_asset.h"

namespace bc::support::user_agreement {

// The dialog's fonts, one per language code, stored in the resources as
// "VelmoraConsentFontSet": {"en": "<font name>", "ko": ..., ...}.
class VelmoraConsentFontSet : public engine::Asset {
 public:
  static constexpr std::string_view kResourcePath = "VelmoraConsentFontSet";

  std::map<std::string, engine::FontAssetHandle, std::less<>> fonts;

  void ReadJson(const core::Json& json) override;
};

class IFontAssetProvider {
 public:
  virtual ~IFontAssetProvider() = default;
  // The font of a language code; none when the set has no font for it.
  virtual engine::FontAssetHandle GetFontAsset(std::string_view code) = 0;
};

// Serves the fonts of the resources' font set, loaded once on first use.
class FontAssetProvider : public IFontAssetProvider {
 public:
  engine::FontAssetHandle GetFontAsset(std::string_view code) override;

 private:
  std::shared_ptr<VelmoraConsentFontSet> set_;
  bool loaded_ = false;
};

}  // namespace bc::support::user_agreement
