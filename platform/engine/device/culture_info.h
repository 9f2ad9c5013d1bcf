#pragma once

#include <string>
#include <string_view>

namespace bc::engine {

// The parts of a culture that callers read. Built from a BCP 47 tag
// ("zh-Hant-TW") or a POSIX locale name ("zh_CN.UTF-8"); "C", "POSIX" and
// unreadable names give the invariant culture.
struct CultureInfo {
  std::string Name;                      // canonical tag ("zh-CN"); empty for the invariant culture
  std::string TwoLetterISOLanguageName;  // "zh", "fil" (no two-letter code), "iv" for the invariant culture
  std::string RegionName;                // two-letter region ("CN"); empty when the culture names none

  static CultureInfo Invariant();
  static CultureInfo FromName(std::string_view name);

  bool IsInvariant() const { return Name.empty(); }
};

}  // namespace bc::engine
