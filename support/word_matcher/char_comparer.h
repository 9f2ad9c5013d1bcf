#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace bc::support::word_matcher {

class CharComparer;
using CharComparerPtr = std::shared_ptr<const CharComparer>;

// Equality of single UTF-16 code units, as the automaton's child maps use it.
// The two ordinal instances are the only ones the binary form can name, and it
// names them by identity, so they are handed out as shared singletons.
class CharComparer {
 public:
  virtual ~CharComparer() = default;

  virtual bool Equals(char16_t a, char16_t b) const = 0;
  virtual std::size_t GetHashCode(char16_t c) const = 0;

  static const CharComparerPtr& Ordinal();
  static const CharComparerPtr& OrdinalIgnoreCase();
  static const CharComparerPtr& InvariantCulture();
  static const CharComparerPtr& InvariantCultureIgnoreCase();
  // The current culture can change between reads, so each read makes a new comparer.
  static CharComparerPtr CurrentCulture();
  static CharComparerPtr CurrentCultureIgnoreCase();

  // `culture` is a locale name ("en-US", "tr"); the empty name is the invariant culture.
  static CharComparerPtr Create(std::string_view culture, bool ignore_case);
};

class OrdinalCharComparer final : public CharComparer {
 public:
  explicit OrdinalCharComparer(bool ignore_case) : ignore_case_(ignore_case) {}

  bool Equals(char16_t a, char16_t b) const override;
  std::size_t GetHashCode(char16_t c) const override;
  bool IgnoreCase() const { return ignore_case_; }

 private:
  bool ignore_case_;
};

// Compares the one-character strings with the culture's collation; case is
// ignored by comparing at secondary strength.
class CultureCharComparer final : public CharComparer {
 public:
  CultureCharComparer(std::string_view culture, bool ignore_case);
  ~CultureCharComparer() override;

  bool Equals(char16_t a, char16_t b) const override;
  std::size_t GetHashCode(char16_t c) const override;
  const std::string& Culture() const { return culture_; }
  bool IgnoreCase() const { return ignore_case_; }

 private:
  struct Collation;
  std::string culture_;
  bool ignore_case_;
  std::unique_ptr<Collation> collation_;
};

// The invariant simple upper-case mapping of one code unit.
char16_t ToUpperInvariant(char16_t c);

// Ordinal comparison after the invariant upper-case mapping of every code unit:
// negative, zero or positive.
int CompareOrdinalIgnoreCase(std::u16string_view a, std::u16string_view b);

}  // namespace bc::support::word_matcher
