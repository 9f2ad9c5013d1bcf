/*
 * Turns a locale name into a CultureInfo with the help of ICU. FromName first brings POSIX names
 * into tag form, and a name it cannot use yields the invariant culture instead of an error.
 */
#include "platform/engine/device/culture_info.h"

#include <unicode/locid.h>

#include <algorithm>

namespace bc::engine {

namespace {

// "zh_CN.UTF-8@latin" -> "zh-CN"
std::string PosixToTag(std::string_view name) {
  const auto cut = name.find_first_of(".@");
  std::string tag(name.substr(0, cut));
  std::replace(tag.begin(), tag.end(), '_', '-');
  return tag;
}

}  // namespace

CultureInfo CultureInfo::Invariant() { return CultureInfo{"", "iv", ""}; }

CultureInfo CultureInfo::FromName(std::string_view name) {
  const std::string tag = PosixToTag(name);
  // Tested after the encoding is cut off, so "C.UTF-8" is invariant as well.
  if (tag.empty() || tag == "C" || tag == "POSIX") return Invariant();
  UErrorCode status = U_ZERO_ERROR;
  const icu::Locale locale = icu::Locale::forLanguageTag(tag, status);
  // A tag can parse and still name no language, as "und" does.
  if (U_FAILURE(status) || locale.isBogus() || std::string_view(locale.getLanguage()).empty()) {
    return Invariant();
  }
  CultureInfo culture;
  culture.TwoLetterISOLanguageName = locale.getLanguage();
  culture.RegionName = locale.getCountry();
  status = U_ZERO_ERROR;
  culture.Name = locale.toLanguageTag<std::string>(status);
  if (U_FAILURE(status)) culture.Name = tag;
  return culture;
}

}  // namespace bc::engine
