#pragma once

#include <cstdint>
#include <string>

namespace bc::data::csv {

enum class EMissingMemberHandling : std::int32_t { ERROR = 0, IGNORE = 1 };

struct CsvSerializerSettings {
  EMissingMemberHandling MissingMemberHandling = EMissingMemberHandling::ERROR;
  std::string FirstColumnName = "Id";
  // Carried for callers; the row reader takes its first data row from
  // VelmoraTableSetting::DataStartLine instead.
  std::int32_t SkipRowsAfterHeaderRow = 1;
  std::string SkipColumnPrefix = "~";

  static CsvSerializerSettings Create() { return {}; }
};

}  // namespace bc::data::csv
