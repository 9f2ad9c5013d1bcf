#pragma once

#include <optional>
#include <string_view>

#include "backend/services/settings/app_setting.h"

namespace bc::backend {

// Reads the settings document text. Member names match exactly first, then
// without regard to case; unknown members are ignored and missing ones keep
// their defaults. A server status is its number or its member name. The
// JSON literal null gives none; a null AppVersions gives no entries and a
// null entry is skipped. Text that is no JSON, a value of the wrong type, an
// unknown status name or a date-time that is no object raises
// FormatException naming the member (never quoting the text).
std::optional<AppSetting> ReadAppSettingDocument(std::string_view text);

}  // namespace bc::backend
