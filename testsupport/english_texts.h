#pragma once

#include <memory>
#include <string>

#include "data/localisation/localization_data.h"
#include "data/localisation/v_localization.h"

namespace bc::testsupport {

// English as the only language, with one font, and `table` (the text table
// in its CSV form) as its texts. Answers the loader's error, empty when none.
inline std::string UseEnglishTexts(const std::string& table) {
  auto asset = std::make_shared<data::LocalizationData>();
  asset->LanguagesIsoCode = {"en"};
  asset->Languages = {"English"};
  asset->FontAsset = {engine::FontAsset::Named("en-font")};
  asset->Materials.resize(1);
  data::LocalizationData::SetInstance(asset);
  std::string error = data::VLocalization::Initialize(table);
  data::VLocalization::ChangeLanguage("en");
  return error;
}

}  // namespace bc::testsupport
