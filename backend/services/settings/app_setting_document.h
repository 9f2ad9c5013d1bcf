#pragma once

#include <optional>
#include <string_view>

#include "backend/services/settings/app_setting.h"

namespace bc::backend {

// Reads the settings document text by the settings record rules: the JSON
// literal null gives none. Text that is no JSON raises FormatException, a
// record that breaks the rules SettingsRecordException naming the member
// path; neither quotes the text.
std::optional<AppSetting> ReadAppSettingDocument(std::string_view text);

}  // namespace bc::backend
