/*
 * Serves texts, fonts and materials from the held LocalizationData asset and pushes language
 * changes out to the labels. Lookups turn a language into its index and use that index in the
 * parallel lists, falling back to the key, a default font or no material. Control also comes back
 * in: the asset's language change calls RefreshComponent, whose labels then query these same
 * methods. The extension functions at the end offer the lookups as free functions on a key.
 */
#include "data/localisation/v_localization.h"

#include "data/localisation/localization_text.h"
#include "data/localisation/replace_all.h"
#include "platform/core/errors.h"
#include "platform/engine/scene/scene_manager.h"
#include "support/log/package_loggers.h"

namespace bc::data {

namespace {

constexpr std::string_view kNoArguments = "string.Format으로 전달받을 인자가 없습니다. stringId를 반환합니다.";

std::shared_ptr<LocalizationData> Asset() { return LocalizationData::Instance(); }

void Refresh(BaseTMPFont& font, std::string_view font_code) {
  // The cast tells labels with a text of their own from those that only follow the font; the
  // latter give null.
  auto* text = dynamic_cast<LocalizationText*>(&font);
  // A label showing another language keeps that language's font and
  // material: the current language's font may lack its script.
  if (text != nullptr && text->IsOtherLanguage) return;
  // IsPreserve protects only the font and material; the text below still follows the language.
  if (!font.IsPreserve) {
    font.SetFont(font_code);
    font.SetMaterial("");
  }
  if (text != nullptr) text->SetText();
}

// An index outside the list gives a default value, which is null for font and material handles.
// This covers lists shorter than the table's languages.
template <typename T>
T At(const std::vector<T>& list, std::int32_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return T{};
  return list[static_cast<std::size_t>(index)];
}

}  // namespace

std::string VLocalization::GetCurrentLanguageString(std::string_view key) {
  return Asset()->GetCurrentLanguageString(key);
}

// No value means the lookup came back empty, for example for an empty key or without a table. An
// unknown key is not such a case: the lookup returns the key, which is then formatted like a text.
std::optional<std::string> VLocalization::GetCurrentLanguageStringFormat(std::string_view key,
                                                                         std::span<const core::FormatArg> args) {
  auto asset = Asset();
  asset->ValidateCurrentLanguage();
  const std::string text = asset->GetCurrentLanguageString(key);
  if (text.empty()) return std::nullopt;
  if (args.empty()) {
    support::LocLog::Warning(kNoArguments);
    return std::string(key);
  }
  return core::CompositeFormat(ReplaceSpecialCharacter(text), args);
}

std::string VLocalization::GetLanguageString(std::string_view key, std::string_view code) {
  return Asset()->GetLanguageString(key, code);
}

std::string VLocalization::GetLanguageStringFormat(std::string_view key, std::string_view code,
                                                   std::span<const core::FormatArg> args) {
  auto asset = Asset();
  // Without this check an unknown language would give back the key as its text, and the key would
  // then be run through the formatter.
  if (!asset->IsValidLanguage(code)) return std::string(key);
  const std::string text = asset->GetLanguageString(key, code);
  if (text.empty()) return std::string(key);
  if (args.empty()) {
    support::LocLog::Warning(kNoArguments);
    return std::string(key);
  }
  return core::CompositeFormat(ReplaceSpecialCharacter(text), args);
}

// The pointer leads into the asset's table, so it must not be kept across a reload or a
// replacement of that table.
const LocalizationDto* VLocalization::GetLanguageData(std::string_view key) { return Asset()->GetLanguageData(key); }

// The result is sorted by code, not by the table's language order, and the first of two equal
// codes wins. No value means the key is unknown, which differs from a known key without any texts.
std::optional<std::map<std::string, std::string>> VLocalization::GetLanguageDataToDictionary(std::string_view key) {
  const LocalizationDto* dto = GetLanguageData(key);
  if (dto == nullptr) return std::nullopt;
  std::map<std::string, std::string> texts;
  for (const auto& pair : dto->Locales) texts.emplace(pair.Key, pair.Value);
  return texts;
}

void VLocalization::ChangeLanguage(std::string_view code) { Asset()->ChangeLanguage(code); }

// The empty code lets each label resolve the current language for itself.
void VLocalization::RefreshComponent() {
  for (BaseTMPFont* font : engine::FindObjectsOfType<BaseTMPFont>(true)) Refresh(*font, "");
}

void VLocalization::RefreshComponent(engine::GameObject& object) {
  // Read once for the whole subtree; it gives the labels the same font as the empty code would.
  const std::string current = CurrentLanguage();
  for (BaseTMPFont* font : object.GetComponentsInChildren<BaseTMPFont>(true)) Refresh(*font, current);
}

std::vector<engine::FontAssetHandle> VLocalization::FontAssets() { return Asset()->FontAsset; }

std::vector<FontMaterialDto> VLocalization::Materials() { return Asset()->Materials; }

// The stored index is used unchecked, so an index beyond the font list gives null; GetFontAsset
// turns that into the default font.
engine::FontAssetHandle VLocalization::CurrentFontAsset() {
  return At(Asset()->FontAsset, LocalizationData::CurrentIndex());
}

engine::FontAssetHandle VLocalization::GetFontAsset() {
  auto font = CurrentFontAsset();
  return font != nullptr ? font : engine::TextSettings::DefaultFontAsset();
}

// An unknown code, a font list that is too short and an empty slot all end at the default font.
engine::FontAssetHandle VLocalization::GetFontAsset(std::string_view code) {
  auto asset = Asset();
  const std::int32_t index = asset->ValidLanguage(code);
  if (index == InvalidValue) return engine::TextSettings::DefaultFontAsset();
  auto font = At(asset->FontAsset, index);
  return font != nullptr ? font : engine::TextSettings::DefaultFontAsset();
}

// The names hold one wish per language. For language 1 with the names "Bold", "Outline" and the
// materials "Main Regular", "Main Outline", the wish is "Outline", which is found at position 1,
// so the second material of that language is returned.
engine::FontMaterialHandle VLocalization::GetFontMaterial(std::span<const std::string> names, std::string_view code) {
  auto asset = Asset();
  if (names.empty()) return nullptr;
  const std::int32_t index = asset->ValidLanguage(code);
  if (index == InvalidValue || static_cast<std::size_t>(index) >= names.size()) return nullptr;
  if (static_cast<std::size_t>(index) >= asset->Materials.size()) return nullptr;
  const FontMaterialDto& dto = asset->Materials[static_cast<std::size_t>(index)];
  const std::string& wanted = names[static_cast<std::size_t>(index)];
  for (std::size_t k = 0; k < dto.MaterialNames.size(); ++k) {
    // A substring is enough and the first match wins, so an empty wish takes the language's first
    // material.
    if (dto.MaterialNames[k].find(wanted) != std::string::npos) return At(dto.Materials, static_cast<std::int32_t>(k));
  }
  return nullptr;
}

// Here the list holds one material position per language: with language 1 current, the indices 0,
// 2 select the third material of language 1.
engine::FontMaterialHandle VLocalization::GetFontMaterial(std::span<const std::int32_t> indices) {
  auto asset = Asset();
  asset->ValidateCurrentLanguage();
  const std::int32_t index = LocalizationData::CurrentIndex();
  if (asset->Materials.empty() || index < 0 || static_cast<std::size_t>(index) >= indices.size() ||
      static_cast<std::size_t>(index) >= asset->Materials.size()) {
    return nullptr;
  }
  return At(asset->Materials[static_cast<std::size_t>(index)].Materials, indices[static_cast<std::size_t>(index)]);
}

// Finds the name in any language, then returns the material at the same position for the current
// one. A name at position 2 of language 0, with language 1 current, gives position 2 of language
// 1. This relies on the languages listing corresponding materials in the same order.
engine::FontMaterialHandle VLocalization::GetFontSharedMaterial(std::string_view name) {
  if (name.empty()) return nullptr;
  auto asset = Asset();
  asset->ValidateCurrentLanguage();
  for (const FontMaterialDto& dto : asset->Materials) {
    for (std::size_t k = 0; k < dto.MaterialNames.size(); ++k) {
      if (dto.MaterialNames[k] != name) continue;
      const std::int32_t index = LocalizationData::CurrentIndex();
      // The name can be found under another language although the current one has no material
      // list, so the index is checked again here.
      if (index < 0 || static_cast<std::size_t>(index) >= asset->Materials.size()) return nullptr;
      return At(asset->Materials[static_cast<std::size_t>(index)].Materials, static_cast<std::int32_t>(k));
    }
  }
  return nullptr;
}

// Turns two written forms of a line break, a backslash with n and "#n", into the real character.
// The formatting methods apply it before inserting arguments, so arguments keep such sequences as
// they are.
std::string VLocalization::ReplaceSpecialCharacter(std::string_view text) {
  return ReplaceAll(ReplaceAll(text, "\\n", "\n"), "#n", "\n");
}

namespace LocalizationExtensions {

std::string ToLocalize(std::string_view key) { return VLocalization::GetCurrentLanguageString(key); }

// The first argument chooses the language if the table knows it as a code; otherwise it is an
// ordinary argument. With "en" in the table, "en", "5" gives the English text with {0} as 5, while
// "5", "7" fills {0} and {1} in the current language. An argument that happens to equal a code is
// therefore taken as the language.
std::string ToLocalize(std::string_view key, std::span<const std::string> args) {
  // The first argument is read right after this, which an empty list does not allow.
  if (args.empty()) throw core::IndexOutOfRangeException("Index was outside the bounds of the array.");
  if (IsValidLanguage(args.front())) {
    // With the language alone there is nothing to format, so the text comes back raw, without the
    // warning about missing arguments.
    if (args.size() == 1) return VLocalization::GetLanguageString(key, args.front());
    const std::vector<core::FormatArg> rest(args.begin() + 1, args.end());
    return VLocalization::GetLanguageStringFormat(key, args.front(), rest);
  }
  const std::vector<core::FormatArg> all(args.begin(), args.end());
  return VLocalization::GetCurrentLanguageStringFormat(key, all).value_or(std::string());
}

bool IsCurrentLanguage(std::string_view code) { return VLocalization::IsCurrentLanguage(code); }

std::optional<std::map<std::string, std::string>> ToAllLanguagesData(std::string_view key) {
  return VLocalization::GetLanguageDataToDictionary(key);
}

// Asks the loaded table, not the language catalogue, so with an empty table no code is valid.
bool IsValidLanguage(std::string_view code) { return LocalizationData::Instance()->IsValidLanguage(code); }

}  // namespace LocalizationExtensions

}  // namespace bc::data
