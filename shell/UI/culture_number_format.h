#pragma once

#include <string>
#include <string_view>

#include <unicode/numberformatter.h>

namespace bc::shell {

// A culture's number symbols and whole-number formatter, built with ICU once
// per language code. Digits stay ASCII in every culture, as the client's
// number texts always are; only the separators and the minus sign change.
class CultureNumberFormat {
 public:
  // The entry of a language code; "" is the invariant culture. A code that is
  // no well-formed language tag raises ArgumentException and is not cached.
  static const CultureNumberFormat& For(std::string_view languageCode);

  // A whole number without digit grouping (`number` is already whole).
  std::string Whole(double number) const;
  // A number written with the invariant symbols ('.' decimal point, ','
  // group separator, a leading '-') rewritten with this culture's.
  std::string Localize(std::string text) const;

  explicit CultureNumberFormat(const icu::Locale& locale);

 private:
  icu::number::LocalizedNumberFormatter whole_;
  std::string decimal_;
  std::string group_;
  std::string minus_;
  bool invariant_symbols_ = false;
};

}  // namespace bc::shell
