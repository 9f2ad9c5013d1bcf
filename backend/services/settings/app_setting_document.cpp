/*
 * Parses the settings text in two stages, syntax first and record second, so malformed JSON and a
 * broken record surface as different exception types.
 */
#include "backend/services/settings/app_setting_document.h"

#include <string>

#include "platform/core/errors.h"

namespace bc::backend {

std::optional<AppSetting> ReadAppSettingDocument(std::string_view text) {
  core::Json json;
  try {
    json = core::Json::parse(text);
  } catch (const core::Json::exception& e) {
    throw core::FormatException("Invalid app settings document: " + core::WithoutQuotedInput(e.what()));
  }
  if (json.is_null()) return std::nullopt;
  return json.get<AppSetting>();
}

}  // namespace bc::backend
