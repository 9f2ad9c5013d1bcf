/*
 * Implements the character equality and hashing that the automaton's child maps depend on, in an
 * ordinal and a culture-aware form. The ordinal form compares code units, upper-cased first if
 * case is ignored; the culture form asks an ICU collator. In both, characters that compare equal
 * must hash equal, so Equals and GetHashCode have to be changed together. The static functions
 * hand out either shared instances or new ones.
 */
#include "support/word_matcher/char_comparer.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/core/errors.h"

namespace bc::support::word_matcher {

char16_t ToUpperInvariant(char16_t c) {
  // Surrogate halves map to themselves; everything else keeps to the BMP when
  // its simple mapping does.
  const UChar32 upper = u_toupper(static_cast<UChar32>(c));
  // A mapping beyond the BMP would not fit one code unit, so the character is then left as it is.
  return upper <= 0xFFFF ? static_cast<char16_t>(upper) : c;
}

// The first differing unit decides; if there is none, the shorter text sorts first. "ab" against
// "ABC" agrees on two units and gives -1.
int CompareOrdinalIgnoreCase(std::u16string_view a, std::u16string_view b) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    const char16_t x = ToUpperInvariant(a[i]);
    const char16_t y = ToUpperInvariant(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

bool OrdinalCharComparer::Equals(char16_t a, char16_t b) const {
  if (a == b) return true;
  return ignore_case_ && ToUpperInvariant(a) == ToUpperInvariant(b);
}

// Hashes the same mapped unit that Equals compares, so 'a' and 'A' share a hash when case is
// ignored.
std::size_t OrdinalCharComparer::GetHashCode(char16_t c) const {
  return ignore_case_ ? ToUpperInvariant(c) : c;
}

// Keeps the ICU type out of the header, which only declares this struct.
struct CultureCharComparer::Collation {
  std::unique_ptr<icu::Collator> collator;
};

CultureCharComparer::CultureCharComparer(std::string_view culture, bool ignore_case)
    : culture_(culture), ignore_case_(ignore_case), collation_(std::make_unique<Collation>()) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Locale locale =
      culture_.empty() ? icu::Locale::getRoot() : icu::Locale::forLanguageTag(culture_, status);
  // Checked before the collator is made, because ICU calls do nothing once the status holds a
  // failure.
  if (U_FAILURE(status)) {
    throw core::ArgumentException("Culture is not supported. (Parameter 'culture') " + culture_);
  }
  collation_->collator.reset(icu::Collator::createInstance(locale, status));
  if (U_FAILURE(status) || !collation_->collator) {
    throw core::ArgumentException("Culture is not supported. (Parameter 'culture') " + culture_);
  }
  // Secondary strength still separates accents: 'a' equals 'A' but not 'á'. Tertiary strength
  // separates case as well.
  collation_->collator->setStrength(ignore_case_ ? icu::Collator::SECONDARY
                                                 : icu::Collator::TERTIARY);
}

// Defined here because unique_ptr needs the complete Collation type to delete it.
CultureCharComparer::~CultureCharComparer() = default;

bool CultureCharComparer::Equals(char16_t a, char16_t b) const {
  if (a == b) return true;
  UErrorCode status = U_ZERO_ERROR;
  const auto result = collation_->collator->compare(&a, 1, &b, 1, status);
  // A failed comparison counts as unequal.
  return U_SUCCESS(status) && result == UCOL_EQUAL;
}

std::size_t CultureCharComparer::GetHashCode(char16_t c) const {
  // Characters that collate equal have equal sort keys at the chosen strength.
  std::vector<uint8_t> key(32);
  int32_t length = collation_->collator->getSortKey(&c, 1, key.data(), static_cast<int32_t>(key.size()));
  // ICU returns the length the key needs even when the buffer is too short. A key of 40 bytes does
  // not fit in 32, so the buffer grows to 40 and the key is fetched again.
  if (length > static_cast<int32_t>(key.size())) {
    key.resize(static_cast<std::size_t>(length));
    length = collation_->collator->getSortKey(&c, 1, key.data(), length);
  }
  const std::string_view bytes(reinterpret_cast<const char*>(key.data()),
                               static_cast<std::size_t>(std::max(length, 0)));
  return std::hash<std::string_view>{}(bytes);
}

// The local static is created once, on first use, and lives on. Serialisation identifies comparers
// by address, so this must keep returning the same instance.
const CharComparerPtr& CharComparer::Ordinal() {
  static const CharComparerPtr instance = std::make_shared<OrdinalCharComparer>(false);
  return instance;
}

const CharComparerPtr& CharComparer::OrdinalIgnoreCase() {
  static const CharComparerPtr instance = std::make_shared<OrdinalCharComparer>(true);
  return instance;
}

const CharComparerPtr& CharComparer::InvariantCulture() {
  static const CharComparerPtr instance = std::make_shared<CultureCharComparer>("", false);
  return instance;
}

const CharComparerPtr& CharComparer::InvariantCultureIgnoreCase() {
  static const CharComparerPtr instance = std::make_shared<CultureCharComparer>("", true);
  return instance;
}

namespace {

std::string CurrentCultureName() {
  UErrorCode status = U_ZERO_ERROR;
  std::string tag = icu::Locale::getDefault().toLanguageTag<std::string>(status);
  // "und" is how the language tag spells the root locale.
  if (U_FAILURE(status) || tag == "und") return "";
  return tag;
}

}  // namespace

// The culture is read now and stays fixed in the returned comparer. Being a new instance, it
// cannot be named in the binary form.
CharComparerPtr CharComparer::CurrentCulture() {
  return std::make_shared<CultureCharComparer>(CurrentCultureName(), false);
}

CharComparerPtr CharComparer::CurrentCultureIgnoreCase() {
  return std::make_shared<CultureCharComparer>(CurrentCultureName(), true);
}

CharComparerPtr CharComparer::Create(std::string_view culture, bool ignore_case) {
  return std::make_shared<CultureCharComparer>(culture, ignore_case);
}

}  // namespace bc::support::word_matcher
