/*
 * Keeps one shared handle per font name and per material name, plus the default font, in a single
 * process-wide state. The Named calls go through Intern, which makes a missing entry on first
 * request.
 */
#include "platform/engine/ui/font_asset.h"

#include <map>

#include "platform/core/statics.h"

namespace bc::engine {

namespace {

template <typename T>
std::shared_ptr<T> Intern(std::map<std::string, std::shared_ptr<T>, std::less<>>& table, std::string_view name) {
  auto it = table.find(name);
  if (it != table.end()) return it->second;
  // The table keeps a reference of its own, so a name keeps its handle even when no label uses it.
  auto handle = std::make_shared<T>(std::string(name));
  table.emplace(std::string(name), handle);
  return handle;
}

struct TextState {
  std::map<std::string, FontAssetHandle, std::less<>> fonts;
  std::map<std::string, FontMaterialHandle, std::less<>> materials;
  FontAssetHandle default_font;
};

TextState& State() {
  static TextState state;
  return state;
}

// Once this reset has run, a name gets a new handle, which does not equal one held from before.
const core::StaticReset reset_text{"engine.text", [] { State() = TextState{}; }};

}  // namespace

std::shared_ptr<FontAsset> FontAsset::Named(std::string_view name) { return Intern(State().fonts, name); }

std::shared_ptr<FontMaterial> FontMaterial::Named(std::string_view name) { return Intern(State().materials, name); }

FontAssetHandle TextSettings::DefaultFontAsset() {
  auto& state = State();
  // Setting a null default also lands here, and so brings back the font named kDefaultFontName.
  if (state.default_font == nullptr) state.default_font = FontAsset::Named(kDefaultFontName);
  return state.default_font;
}

void TextSettings::SetDefaultFontAsset(FontAssetHandle font) { State().default_font = std::move(font); }

}  // namespace bc::engine
