#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/localisation/localization_data.h"
#include "platform/async/task.h"
#include "platform/core/composite_format.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/ui/font_asset.h"

namespace bc::data {

// The localisation facade: texts by key in the chosen or a given language,
// the language change, the per-language fonts and materials, the refresh of
// every label, and the import of the localisation sheet.
class VLocalization {
 public:
  static constexpr std::string_view CsvName = "Localization.csv";
  static constexpr std::int32_t InvalidValue = -1;

  static std::string CurrentLanguage() { return LocalizationData::CurrentLanguage(); }
  static std::string GetCurrentLanguageString(std::string_view key);
  // None when the key's text is empty; the key (and a warning) without arguments.
  static std::optional<std::string> GetCurrentLanguageStringFormat(std::string_view key,
                                                                   std::span<const core::FormatArg> args);
  static std::string GetLanguageString(std::string_view key, std::string_view code);
  static std::string GetLanguageStringFormat(std::string_view key, std::string_view code,
                                             std::span<const core::FormatArg> args);
  static const LocalizationDto* GetLanguageData(std::string_view key);
  // Language code to text; none when the key is absent.
  static std::optional<std::map<std::string, std::string>> GetLanguageDataToDictionary(std::string_view key);
  static void ChangeLanguage(std::string_view code);
  static bool IsCurrentLanguage(std::string_view code) { return CurrentLanguage() == code; }

  // Every label of the loaded scenes (inactive included) takes the current
  // language's font and material, and key labels their text.
  static void RefreshComponent();
  // The same for one object and its descendants.
  static void RefreshComponent(engine::GameObject& object);

  static std::vector<engine::FontAssetHandle> FontAssets();
  static std::vector<FontMaterialDto> Materials();
  static engine::FontAssetHandle CurrentFontAsset();
  static engine::FontAssetHandle GetFontAsset();
  static engine::FontAssetHandle GetFontAsset(std::string_view code);
  static engine::FontMaterialHandle GetFontMaterial(std::span<const std::string> names, std::string_view code);
  static engine::FontMaterialHandle GetFontMaterial(std::span<const std::int32_t> indices);
  static engine::FontMaterialHandle GetFontSharedMaterial(std::string_view name);

  // Every "\\n" (backslash, n) and then every "#n" becomes a line break.
  static std::string ReplaceSpecialCharacter(std::string_view text);
  static bool IsLocalizationCsv(std::string_view path) { return path == CsvName; }

  // Builds the table from the sheet's bytes (UTF-8); the report is dropped.
  static void Load(std::span<const std::uint8_t> bytes);
  static async::Task<void> LoadAsync(std::span<const std::uint8_t> bytes);
  static std::string LoadCsv(std::span<const std::uint8_t> bytes);
  static async::Task<std::string> LoadCsvAsync(std::span<const std::uint8_t> bytes);
  // Builds the table from the sheet's text: empty text on success, else the
  // report of the sheet's faults (the previous table is then kept).
  static std::string Initialize(std::string_view csv);
  // The cells of one sheet line.
  static std::vector<std::string> GetRowData(std::string_view line);
  static bool IsIsoCode(const std::map<std::string, std::string, std::less<>>& catalogue, std::string_view code) {
    return catalogue.contains(code);
  }
};

// Short forms over VLocalization.
namespace LocalizationExtensions {

std::string ToLocalize(std::string_view key);
// A first argument that is one of the table's codes picks that language;
// otherwise the current language formats every argument. Raises
// IndexOutOfRangeException for no arguments; a none result reads as empty text.
std::string ToLocalize(std::string_view key, std::span<const std::string> args);
bool IsCurrentLanguage(std::string_view code);
std::optional<std::map<std::string, std::string>> ToAllLanguagesData(std::string_view key);
bool IsValidLanguage(std::string_view code);

}  // namespace LocalizationExtensions

}  // namespace bc::data
