#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/localisation/localization_dto.h"
#include "platform/engine/asset.h"
#include "platform/engine/ui/font_asset.h"

namespace bc::data {

// The localisation table's settings asset ("LocalizationData"): the table as
// JSON, the table's languages with their fonts and font materials, and the
// chosen language, kept in the stored preferences.
class LocalizationData : public engine::Asset {
 public:
  using DataMap = std::map<std::string, LocalizationDto, std::less<>>;

  static constexpr std::int32_t InvalidValue = -1;
  static constexpr std::string_view CurrentLanguageKey = "velmora.table.extension.localization.value";
  static constexpr std::string_view CurrentLanguageIndexKey = "velmora.table.extension.localization.value.index";
  static constexpr std::string_view ResourceName = "LocalizationData";

  std::string DataListJson;
  std::vector<std::string> LanguagesIsoCode;
  std::vector<std::string> Languages;
  std::vector<FontMaterialDto> Materials;
  std::string CsvFile;
  std::vector<engine::FontAssetHandle> FontAsset;

  // The held asset; loads "LocalizationData" from the resources when none is
  // held or the held one was destroyed. Without such a resource an empty
  // asset answers (no languages, no table) and the next call tries again.
  static std::shared_ptr<LocalizationData> Instance();
  // Holds the given asset (start-up and tests).
  static void SetInstance(std::shared_ptr<LocalizationData> asset);

  // The stored language code; empty when none is stored.
  static std::string CurrentLanguage();
  // The stored language index; 0 when none is stored.
  static std::int32_t CurrentIndex();

  void ReadJson(const core::Json& json) override;

  void InitLanguage();
  void ChangeLanguage(std::string_view code);
  void ValidateCurrentLanguage();
  // Index of the code in LanguagesIsoCode, or InvalidValue.
  std::int32_t ValidLanguage(std::string_view code) const;
  bool IsValidLanguage(std::string_view code) const { return ValidLanguage(code) != InvalidValue; }
  static bool IsCurrentLanguage(std::string_view code) { return CurrentLanguage() == code; }

  // The key's entry, or none.
  const LocalizationDto* GetLanguageData(std::string_view key);
  std::string GetCurrentLanguageString(std::string_view key);
  std::string GetLanguageString(std::string_view key, std::string_view code);

  // The table, built from DataListJson on first use; none without JSON.
  const DataMap* GetDataMap();
  void ClearDataMap() { data_map_.reset(); }
  void SetDataMap(DataMap map) { data_map_ = std::move(map); }

 private:
  static std::string TextAt(const LocalizationDto& dto, std::int32_t index, std::string_view key);
  void StoreLanguage(std::string_view code, std::int32_t index);

  std::optional<DataMap> data_map_;
};

}  // namespace bc::data
