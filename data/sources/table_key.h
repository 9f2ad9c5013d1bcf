#pragma once

#include <string>
#include <string_view>

// The project's default pieces of the table key; a build may pass its own.
#ifndef BC_TABLE_KEY_BASE
#define BC_TABLE_KEY_BASE "bc-tables-base-key-v01"
#endif
#ifndef BC_TABLE_KEY_SEPARATOR
#define BC_TABLE_KEY_SEPARATOR '_'
#endif

namespace bc::data {

// The two constant pieces of the table key: settings with a build-time
// default and a run-time override, so no build has to carry one fixed key.
class TableKeySettings {
 public:
  static constexpr std::string_view kDefaultBaseKey = BC_TABLE_KEY_BASE;
  static constexpr char kDefaultSeparator = BC_TABLE_KEY_SEPARATOR;
  static_assert(kDefaultBaseKey.size() == 22, "the base text of the table key has 22 characters");

  static std::string BaseKey();
  static char Separator();
  static void SetBaseKey(std::string base_key);
  static void SetSeparator(char separator);
};

// Project id, separator, version text, separator and base text; with cipher
// version 0 only the first 32 characters (as UTF-16 code units count them).
std::string GetKey(std::string_view project_id, std::string_view version_text);

}  // namespace bc::data
