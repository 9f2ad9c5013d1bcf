#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace bc::engine {

// A font of text labels. Headless, a font is its name; one shared handle per
// name, so labels and assets compare fonts by handle.
class FontAsset {
 public:
  explicit FontAsset(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }

  // The handle of the font of that name, made on first request.
  static std::shared_ptr<FontAsset> Named(std::string_view name);

 private:
  std::string name_;
};

// A material of a font (outline, shadow ...), named like fonts.
class FontMaterial {
 public:
  explicit FontMaterial(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }

  static std::shared_ptr<FontMaterial> Named(std::string_view name);

 private:
  std::string name_;
};

using FontAssetHandle = std::shared_ptr<FontAsset>;
using FontMaterialHandle = std::shared_ptr<FontMaterial>;

// The text system's settings: the font a label gets when none is chosen.
class TextSettings {
 public:
  static constexpr std::string_view kDefaultFontName = "Default SDF";
  static FontAssetHandle DefaultFontAsset();
  static void SetDefaultFontAsset(FontAssetHandle font);
};

}  // namespace bc::engine
