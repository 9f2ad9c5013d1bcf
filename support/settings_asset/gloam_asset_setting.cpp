/*
 * Strips surrounding white space from declared asset folders and names, so a text of blanks alone
 * counts as not declared.
 */
#include "support/settings_asset/gloam_asset_setting.h"

namespace bc::support {

std::string Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\v\f";
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(kBlanks);
  // For "  a b " first is 2 and last is 4, giving "a b".
  return std::string(text.substr(first, last - first + 1));
}

std::string GloamAssetSetting::Folder() const { return Trim(AssetFolder); }
std::string GloamAssetSetting::CustomName() const { return Trim(CustomAssetName); }

}  // namespace bc::support
