/*
 * Expands date-time patterns with a single walk that serves two purposes. The constructor runs
 * Expand without an output string to check the pattern, and Format runs it again over the same
 * stored text to produce the result. Sharing the walk keeps the accepted patterns and the
 * formatted ones from drifting apart.
 */
#include "backend/core/log/date_time_pattern.h"

#include <fmt/format.h>

#include <cctype>
#include <cstdint>

#include "platform/core/errors.h"

namespace bc::backend {
namespace {

// isalpha is undefined for negative values, which a plain char may hold for non-ASCII bytes.
bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

// Length of the run of `pattern[at]`.
std::size_t RunLength(std::string_view pattern, std::size_t at) {
  std::size_t end = at;
  while (end < pattern.size() && pattern[end] == pattern[at]) ++end;
  return end - at;
}

struct Field {
  char letter;
  std::size_t count;  // also the printed width
  int (core::DateTime::*get)() const;
};

// A run must match both letter and count, so "yy" and "M" are unknown. Case matters: 'M' is the
// month, 'm' the minute.
constexpr Field kFields[] = {
    {'y', 4, &core::DateTime::Year},   {'M', 2, &core::DateTime::Month},  {'d', 2, &core::DateTime::Day},
    {'H', 2, &core::DateTime::Hour},   {'m', 2, &core::DateTime::Minute}, {'s', 2, &core::DateTime::Second},
};

constexpr std::size_t kFractionDigits = 7;

// Appends one field run to `out` (when given); false for a run the pattern does not know.
bool AppendField(char letter, std::size_t count, const core::DateTime& time, std::string* out) {
  if (letter == 'f') {
    if (count > kFractionDigits) return false;
    std::int64_t fraction = time.Ticks() % core::TimeSpan::kTicksPerSecond;
    // Drops digits from the right, which truncates and does not round: 1234567 ticks under "fff"
    // are divided by ten four times and give 123.
    for (std::size_t i = count; i < kFractionDigits; ++i) fraction /= 10;
    if (out) out->append(fmt::format("{:0{}}", fraction, count));
    return true;
  }
  for (const Field& field : kFields) {
    if (field.letter != letter || field.count != count) continue;
    if (out) out->append(fmt::format("{:0{}}", (time.*field.get)(), count));
    return true;
  }
  return false;
}

// Walks the pattern, appending to `out` when given; raises on an unknown field.
void Expand(std::string_view pattern, const core::DateTime& time, std::string* out) {
  std::size_t at = 0;
  while (at < pattern.size()) {
    const char c = pattern[at];
    if (c == '\'') {
      // Quotes have no escape form: two in a row enclose an empty text and print nothing.
      const std::size_t close = pattern.find('\'', at + 1);
      if (close == std::string_view::npos) {
        std::string message = "The date-time pattern '";
        message.append(pattern).append("' has an unclosed quote.");
        throw core::FormatException(message);
      }
      if (out) out->append(pattern.substr(at + 1, close - at - 1));
      at = close + 1;
      continue;
    }
    if (!IsLetter(c)) {
      if (out) out->push_back(c);
      ++at;
      continue;
    }
    // The whole run is one field, so "yyyyMM" splits where the letter changes, while "HHHH" is
    // rejected and not read as "HH" twice.
    const std::size_t count = RunLength(pattern, at);
    if (!AppendField(c, count, time, out)) {
      std::string message = "The date-time pattern '";
      message.append(pattern).append("' has the unknown field '").append(pattern.substr(at, count)).append("'.");
      throw core::FormatException(message);
    }
    at += count;
  }
}

}  // namespace

DateTimePattern::DateTimePattern(std::string_view pattern) : text_(pattern) {
  // Without an output the time's value does not matter; the walk only raises for a bad pattern.
  Expand(text_, core::DateTime(), nullptr);
}

std::string DateTimePattern::Format(const core::DateTime& time) const {
  std::string out;
  out.reserve(text_.size() + 8);
  Expand(text_, time, &out);
  return out;
}

}  // namespace bc::backend
