#pragma once

#include <string>
#include <string_view>

namespace bc::support {

// A settings type's own declaration of where its asset lives.
struct GloamAssetSetting {
  std::string AssetFolder;      // project folder of the asset
  std::string CustomAssetName;  // asset name instead of the type name
  bool AllowMultiple = false;
  bool UseOnEditorOnly = false;  // the asset exists only in the editor

  // The two texts trimmed; empty means none.
  std::string Folder() const;
  std::string CustomName() const;

  static GloamAssetSetting Default() { return {}; }
};

// Surrounding white space removed.
std::string Trim(std::string_view text);

}  // namespace bc::support
