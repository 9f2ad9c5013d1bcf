#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/core/json.h"
#include "platform/engine/ui/font_asset.h"

namespace bc::data {

// A plain serialisable pair.
template <typename TKey, typename TValue>
struct SerializablePair {
  SerializablePair() = default;
  SerializablePair(TKey key, TValue value) : Key(std::move(key)), Value(std::move(value)) {}
  TKey Key{};
  TValue Value{};
  friend bool operator==(const SerializablePair&, const SerializablePair&) = default;
};

// The texts of one localisation key: entry i belongs to language i of the
// table's language codes (Key = code, Value = text).
struct LocalizationDto {
  std::vector<SerializablePair<std::string, std::string>> Locales;
};

// Per language: the font materials, with their names in parallel.
struct FontMaterialDto {
  std::vector<std::string> MaterialNames;
  std::vector<engine::FontMaterialHandle> Materials;

  const std::vector<std::string>& materialNamesArray() const { return MaterialNames; }
  bool IsNotSettingMaterial() const { return Materials.empty(); }
};

// JSON forms: {"Locales": [{"Key": "ko", "Value": "..."}]}; materials and
// fonts are stored by name.
void to_json(core::Json& json, const LocalizationDto& dto);
void from_json(const core::Json& json, LocalizationDto& dto);
void to_json(core::Json& json, const FontMaterialDto& dto);
void from_json(const core::Json& json, FontMaterialDto& dto);

}  // namespace bc::data
