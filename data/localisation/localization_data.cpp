/*
 * Looks up texts by key and language index, and keeps the chosen language as a code and an index
 * in the stored preferences. The asset is fetched through Instance, and its table is parsed from
 * DataListJson on the first lookup. Texts, fonts and materials are matched to languages by
 * position in LanguagesIsoCode, so those lists must keep one order. A successful ChangeLanguage
 * stores the choice and then refreshes the labels, which read it back from here.
 */
#include "data/localisation/localization_data.h"

#include <fmt/format.h>

#include "data/localisation/languages.h"
#include "data/localisation/locale_provider.h"
#include "data/localisation/v_localization.h"
#include "platform/core/statics.h"
#include "platform/engine/application.h"
#include "platform/engine/preferences.h"
#include "platform/engine/resources.h"
#include "support/log/package_loggers.h"

namespace bc::data {

namespace {

std::shared_ptr<LocalizationData>& Held() {
  static std::shared_ptr<LocalizationData> held;
  return held;
}

const core::StaticReset reset_held{"data.localization_data", [] { Held().reset(); }};

}  // namespace

std::shared_ptr<LocalizationData> LocalizationData::Instance() {
  auto& held = Held();
  if (held == nullptr || held->IsDestroyed()) {
    held = engine::Resources::Load<LocalizationData>(ResourceName);
    if (held == nullptr) return std::make_shared<LocalizationData>();
  }
  return held;
}

void LocalizationData::SetInstance(std::shared_ptr<LocalizationData> asset) { Held() = std::move(asset); }

std::string LocalizationData::CurrentLanguage() { return engine::Preferences::GetString(CurrentLanguageKey); }

std::int32_t LocalizationData::CurrentIndex() { return engine::Preferences::GetInt(CurrentLanguageIndexKey, 0); }

void LocalizationData::ReadJson(const core::Json& json) {
  core::ReadField(json, "DataListJson", DataListJson);
  core::ReadField(json, "LanguagesIsoCode", LanguagesIsoCode);
  core::ReadField(json, "Languages", Languages);
  core::ReadField(json, "Materials", Materials);
  core::ReadField(json, "CsvFile", CsvFile);
  std::vector<std::string> fonts;
  core::ReadField(json, "FontAsset", fonts);
  FontAsset.clear();
  // An empty name still takes a slot, as null, so that the fonts after it keep their language's
  // position.
  for (const auto& name : fonts) FontAsset.push_back(name.empty() ? nullptr : engine::FontAsset::Named(name));
  // The parsed table came from the previous DataListJson; dropping it makes the next lookup parse
  // the new one.
  data_map_.reset();
}

// Code and index are written together because fonts and texts are found by either of them.
void LocalizationData::StoreLanguage(std::string_view code, std::int32_t index) {
  engine::Preferences::SetString(CurrentLanguageKey, code);
  engine::Preferences::SetInt(CurrentLanguageIndexKey, index);
}

// With a stored language this only repairs the stored pair; without one it chooses a language and
// goes through ChangeLanguage. For example, "ko" stored with index 0 against a table now ordered
// "en", "ko" keeps its code and gets index 1.
void LocalizationData::InitLanguage() {
  const std::string stored = CurrentLanguage();
  if (!stored.empty()) {
    support::LocLog::Verbose("Already initialized language:" + stored);
    // The stored index may belong to an older table whose languages stood in
    // another order; it is recomputed from the stored code.
    if (LanguagesIsoCode.empty()) return;
    std::int32_t index = ValidLanguage(stored);
    std::string code = stored;
    // The stored language has left the table: English takes over, or the first language when
    // English is absent too. Reading front() relies on the empty check above.
    if (index == InvalidValue) {
      code = std::string(Languages::English);
      index = ValidLanguage(code);
      if (index == InvalidValue) {
        index = 0;
        code = LanguagesIsoCode.front();
      }
    }
    // Writes only on a difference and refreshes no labels, so the caller has to do that.
    if (code != stored || index != CurrentIndex()) StoreLanguage(code, index);
    return;
  }
  std::string code;
  if (engine::Application::IsEditor()) {
    code = std::string(Languages::Korean);
  } else {
    code = LocaleProvider::SharedInstance()->GetLanguageCode();
    // The provider answers from the language catalogue, which can hold codes this table does not
    // carry.
    if (!IsValidLanguage(code)) code = std::string(Languages::English);
  }
  // When the table lacks English as well, this is refused and nothing is stored, so the next start
  // chooses again.
  ChangeLanguage(code);
}

// Both checks come before the store, so a refused code leaves the stored choice and the labels as
// they were.
void LocalizationData::ChangeLanguage(std::string_view code) {
  if (LanguagesIsoCode.empty()) {
    support::LocLog::Error(
        "Language 표준 언어코드가 정의되지 않았습니다. Table Setting의 Code Generate를 다시 실행해주세요.");
    return;
  }
  const std::int32_t index = ValidLanguage(code);
  if (index == InvalidValue) {
    support::LocLog::Error(fmt::format("[{}] 코드는 현재 테이블에 존재하지 않습니다.", code));
    return;
  }
  StoreLanguage(code, index);
  // Must follow the store, since the labels read the current language from the preferences.
  VLocalization::RefreshComponent();
}

// Looks at the index alone, not at the stored code. With three languages 0 to 2 pass, and 3
// switches to English. That switch refreshes labels, which call back into this check; the
// recursion ends because the new index is stored before the refresh.
void LocalizationData::ValidateCurrentLanguage() {
  const std::int32_t index = CurrentIndex();
  if (index < 0 || static_cast<std::size_t>(index) >= LanguagesIsoCode.size()) ChangeLanguage(Languages::English);
}

// The comparison is exact, including case, and the first of two equal codes wins.
std::int32_t LocalizationData::ValidLanguage(std::string_view code) const {
  for (std::size_t i = 0; i < LanguagesIsoCode.size(); ++i) {
    if (LanguagesIsoCode[i] == code) return static_cast<std::int32_t>(i);
  }
  return InvalidValue;
}

// The returned pointer leads into data_map_ and ends with the next ReadJson, ClearDataMap or
// SetDataMap. A failed parse is not remembered, so each later call parses and logs again.
const LocalizationData::DataMap* LocalizationData::GetDataMap() {
  if (data_map_) return &*data_map_;
  if (DataListJson.empty()) return nullptr;
  DataMap map;
  try {
    const core::Json json = core::ParseJson(DataListJson);
    if (!json.is_object()) throw core::FormatException("the table is not a JSON object");
    for (const auto& [key, value] : json.items()) map.emplace(key, value.get<LocalizationDto>());
  } catch (const std::exception& e) {
    support::LocLog::Error(std::string("DataListJson could not be read: ") + e.what());
    return nullptr;
  }
  // Stored only after every entry was read, so a failure halfway leaves no partial table.
  data_map_ = std::move(map);
  return &*data_map_;
}

// Null covers both a missing table and a missing key; the pointer lives as long as the table does.
const LocalizationDto* LocalizationData::GetLanguageData(std::string_view key) {
  const DataMap* map = GetDataMap();
  if (map == nullptr) return nullptr;
  const auto it = map->find(key);
  return it == map->end() ? nullptr : &it->second;
}

std::string LocalizationData::TextAt(const LocalizationDto& dto, std::int32_t index, std::string_view key) {
  // An entry shorter than the table's languages (a sheet with fewer columns) yields the key.
  if (index < 0 || static_cast<std::size_t>(index) >= dto.Locales.size()) return std::string(key);
  return dto.Locales[static_cast<std::size_t>(index)].Value;
}

// The check comes first because it can change the index used at the end. No table or an empty key
// gives an empty string, whereas an unknown key comes back itself.
std::string LocalizationData::GetCurrentLanguageString(std::string_view key) {
  ValidateCurrentLanguage();
  const DataMap* map = GetDataMap();
  if (map == nullptr || key.empty()) return {};
  const auto it = map->find(key);
  if (it == map->end()) return std::string(key);
  return TextAt(it->second, CurrentIndex(), key);
}

// Ignores the stored language. Unlike the current-language lookup, a missing table yields the key
// here, not an empty string.
std::string LocalizationData::GetLanguageString(std::string_view key, std::string_view code) {
  const std::int32_t index = ValidLanguage(code);
  if (index == InvalidValue) {
    support::LocLog::Warning(fmt::format("[{}] 국가 코드는 Localization 칼럼에 존재하지 않습니다.", code));
    return std::string(key);
  }
  if (key.empty()) {
    support::LocLog::Warning("stringId의 값이 null인 컴포넌트가 존재합니다. 빈 값을 반환합니다.");
    return {};
  }
  const LocalizationDto* dto = GetLanguageData(key);
  return dto == nullptr ? std::string(key) : TextAt(*dto, index, key);
}

}  // namespace bc::data
