/*
 * Builds number formatting per culture with ICU and caches it by language code. For finds or
 * creates an entry under the cache's lock; Whole then formats a number through ICU, and Localize
 * swaps the symbols in finished text. Both only read their entry, so they take no lock.
 */
#include "shell/UI/culture_number_format.h"

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>

#include <map>
#include <memory>
#include <mutex>

#include "platform/core/errors.h"
#include "platform/core/statics.h"

namespace bc::shell {
namespace {

struct Cache {
  std::mutex mutex;
  // References returned by For stay valid while other entries are added, because each format is a
  // heap object of its own. The transparent std::less<> lets find take a string_view without
  // building a string.
  std::map<std::string, std::unique_ptr<CultureNumberFormat>, std::less<>> entries;
};

// A function-local static is built on first use, whatever the order in which the program's static
// objects start.
Cache& TheCache() {
  static Cache cache;
  return cache;
}

const core::StaticReset reset{"CultureNumberFormat", [] {
                                Cache& cache = TheCache();
                                std::lock_guard lock(cache.mutex);
                                // This destroys the formats, so a reference obtained from For must
                                // not be kept across a reset.
                                cache.entries.clear();
                              }};

[[noreturn]] void Unsupported(std::string_view code) {
  throw core::ArgumentException("Culture is not supported: \"" + std::string(code) +
                                "\" is an invalid culture identifier.");
}

// The culture of a language code, with Latin digits whatever its own are.
icu::Locale LocaleOf(std::string_view code) {
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale locale = code.empty() ? icu::Locale::getRoot() : icu::Locale::forLanguageTag(code, status);
  if (U_FAILURE(status) || locale.isBogus()) Unsupported(code);
  locale.setKeywordValue("numbers", "latn", status);
  if (U_FAILURE(status)) Unsupported(code);
  return locale;
}

std::string Utf8(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

}  // namespace

const CultureNumberFormat& CultureNumberFormat::For(std::string_view languageCode) {
  Cache& cache = TheCache();
  std::lock_guard lock(cache.mutex);
  if (auto it = cache.entries.find(languageCode); it != cache.entries.end()) return *it->second;
  // Built before the insertion, so a throw from LocaleOf or the constructor leaves the map as it
  // was.
  auto entry = std::make_unique<CultureNumberFormat>(LocaleOf(languageCode));
  return *cache.entries.emplace(std::string(languageCode), std::move(entry)).first->second;
}

// Rounding down means toward zero in ICU: 1234.9 gives 1234 and -1234.9 gives -1234, without group
// separators.
CultureNumberFormat::CultureNumberFormat(const icu::Locale& locale)
    : whole_(icu::number::NumberFormatter::withLocale(locale)
                 .grouping(UNUM_GROUPING_OFF)
                 .precision(icu::number::Precision::integer())
                 .roundingMode(UNUM_ROUND_DOWN)) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::DecimalFormatSymbols symbols(locale, status);
  if (U_FAILURE(status)) Unsupported(locale.getName());
  decimal_ = Utf8(symbols.getConstSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
  group_ = Utf8(symbols.getConstSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol));
  minus_ = Utf8(symbols.getConstSymbol(icu::DecimalFormatSymbols::kMinusSignSymbol));
  invariant_symbols_ = decimal_ == "." && group_ == "," && minus_ == "-";
}

std::string CultureNumberFormat::Whole(double number) const {
  UErrorCode status = U_ZERO_ERROR;
  const icu::UnicodeString text = whole_.formatDouble(number, status).toString(status);
  if (U_FAILURE(status)) throw core::FormatException(std::string("Number formatting failed: ") + u_errorName(status));
  return Utf8(text);
}

std::string CultureNumberFormat::Localize(std::string text) const {
  if (invariant_symbols_) return text;
  // The outermost digits bound the number, so punctuation after it stays: with a decimal comma,
  // "1.5 pts." becomes "1,5 pts.".
  const auto first = text.find_first_of("0123456789");
  const auto last = text.find_last_of("0123456789");
  if (first == std::string::npos) return text;
  std::string out;
  out.reserve(text.size() + 8);
  // With ',' as decimal and '.' as group symbol, "-1,234.50" becomes "-1.234,50". Writing to a
  // second string keeps a swapped symbol from being swapped back and leaves room for symbols of
  // several bytes.
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool inside = i > first && i < last;
    if (i == 0 && c == '-') {
      out += minus_;
    } else if (inside && c == '.') {
      out += decimal_;
    } else if (inside && c == ',') {
      out += group_;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace bc::shell
