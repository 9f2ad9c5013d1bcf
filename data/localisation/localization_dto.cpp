/*
 * Converts the table's entries and the font materials to and from JSON. Both directions keep list
 * order, because readers find a text or a material by its position.
 */
#include "data/localisation/localization_dto.h"

namespace bc::data {

void to_json(core::Json& json, const LocalizationDto& dto) {
  core::Json locales = core::Json::array();
  for (const auto& pair : dto.Locales) locales.push_back(core::Json{{"Key", pair.Key}, {"Value", pair.Value}});
  json = core::Json{{"Locales", std::move(locales)}};
}

void from_json(const core::Json& json, LocalizationDto& dto) {
  // Clearing first means a reused object keeps no old texts; a value without a "Locales" array
  // then simply reads as an entry with no languages.
  dto.Locales.clear();
  if (!json.is_object()) return;
  const auto it = json.find("Locales");
  if (it == json.end() || !it->is_array()) return;
  for (const auto& entry : *it) {
    SerializablePair<std::string, std::string> pair;
    core::ReadField(entry, "Key", pair.Key);
    core::ReadField(entry, "Value", pair.Value);
    dto.Locales.push_back(std::move(pair));
  }
}

void to_json(core::Json& json, const FontMaterialDto& dto) {
  core::Json names = core::Json::array();
  // A null material is written as an empty name, which keeps the later names at their positions.
  for (const auto& material : dto.Materials) names.push_back(material ? material->name() : std::string());
  json = core::Json{{"MaterialNames", dto.MaterialNames}, {"Materials", std::move(names)}};
}

void from_json(const core::Json& json, FontMaterialDto& dto) {
  dto = FontMaterialDto{};
  core::ReadField(json, "MaterialNames", dto.MaterialNames);
  std::vector<std::string> names;
  core::ReadField(json, "Materials", names);
  // Position k here has to match MaterialNames[k], since lookups find the name first and then take
  // the material at the same position.
  for (const auto& name : names) dto.Materials.push_back(engine::FontMaterial::Named(name));
}

}  // namespace bc::data
