#pragma once

#include <string>

#include "platform/engine/scene/component.h"
#include "platform/engine/ui/font_asset.h"
#include "platform/engine/ui/image.h"

namespace bc::engine {

// A text label of the retained UI: the text shown, its colour, its font and
// the font's shared material. Headless, showing is storing.
class TextLabel : public Component {
 public:
  std::string text;
  Color color;
  FontAssetHandle font = TextSettings::DefaultFontAsset();
  FontMaterialHandle fontSharedMaterial;
  // How many characters of the text show, for a typing reveal; every one by default.
  int maxVisibleCharacters = 99999;
};

}  // namespace bc::engine
