/*
 * Loads the name and region of the settings cloud function, falling back to built-in defaults
 * member by member.
 */
#include "backend/services/settings/nimbrel_config_asset.h"

#include "platform/core/errors.h"

namespace bc::backend {

namespace {

void ReadText(const core::Json& json, const char* key, std::string& out) {
  if (!json.is_object()) return;
  const auto found = json.find(key);
  // An empty string is still text, so it replaces the default.
  if (found != json.end() && found->is_string()) out = found->get<std::string>();
}

}  // namespace

void NimbrelConfigAsset::ReadJson(const core::Json& json) {
  ReadText(json, "FunctionName", FunctionName);
  ReadText(json, "FunctionRegion", FunctionRegion);
}

std::shared_ptr<NimbrelConfigAsset> NimbrelConfigAsset::LoadOrThrow() {
  auto asset = Load();
  if (asset == nullptr) throw core::Exception("NimbrelConfigAsset load fail");
  return asset;
}

}  // namespace bc::backend
