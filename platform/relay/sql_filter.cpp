/*
 * Parses a random join's filter into a list of comparisons and tests rooms against it. Parse pulls
 * tokens from a Lexer in a fixed order, column, operator, integer, then AND or the end, and gives
 * up at the first that does not fit. Matches works on the parsed terms alone and stops at the
 * first that fails.
 */
#include "platform/relay/sql_filter.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace bc::relay {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// Reads tokens off the front of the text; no token is longer than the text.
class Lexer {
 public:
  explicit Lexer(std::string_view text) : text_(text) {}
  bool AtEnd() {
    SkipSpace();
    return pos_ == text_.size();
  }
  // Gives an empty view when no word starts here; Parse then rejects it, as it is neither a column
  // nor AND.
  std::string_view Word() {
    SkipSpace();
    const std::size_t start = pos_;
    while (pos_ < text_.size() && IsWordChar(text_[pos_])) ++pos_;
    return text_.substr(start, pos_ - start);
  }
  std::string_view Operator() {
    SkipSpace();
    // Two-character operators come first. Otherwise "<=5" would be read as "<", leaving "=5",
    // which is no integer.
    for (std::string_view op : {"<>", "!=", "<=", ">=", "=", "<", ">"}) {
      if (text_.substr(pos_, op.size()) == op) {
        pos_ += op.size();
        return op;
      }
    }
    return {};
  }
  std::optional<std::int64_t> Integer() {
    SkipSpace();
    const std::size_t start = pos_;
    if (pos_ < text_.size() && text_[pos_] == '-') ++pos_;
    while (pos_ < text_.size() && IsDigit(text_[pos_])) ++pos_;
    // A digit run glued to letters ("1abc") is no integer.
    if (pos_ < text_.size() && IsWordChar(text_[pos_])) return std::nullopt;
    std::int64_t value = 0;
    const auto* first = text_.data() + start;
    const auto* last = text_.data() + pos_;
    const auto [end, error] = std::from_chars(first, last, value);
    // Catches a lone minus sign, no digits at all, and numbers too large for 64 bits.
    if (error != std::errc() || end != last || first == last) return std::nullopt;
    // Literals are held to 32 bits although properties may be 64-bit: 2147483647 parses,
    // 2147483648 does not.
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return value;
  }

 private:
  void SkipSpace() {
    while (pos_ < text_.size() && IsSpace(text_[pos_])) ++pos_;
  }
  std::string_view text_;
  std::size_t pos_ = 0;
};

bool IsLobbyColumn(std::string_view key) { return key.size() == 2 && key[0] == 'C' && IsDigit(key[1]); }

bool IsAnd(std::string_view word) {
  return word.size() == 3 && std::toupper(static_cast<unsigned char>(word[0])) == 'A' &&
         std::toupper(static_cast<unsigned char>(word[1])) == 'N' && std::toupper(static_cast<unsigned char>(word[2])) == 'D';
}

// Widens the integer kinds to one type for comparing. A bool gives none, so true does not count as
// 1.
std::optional<std::int64_t> IntegerOf(const PropertyValue& value) {
  if (const auto* v = std::get_if<std::int32_t>(&value)) return *v;
  if (const auto* v = std::get_if<std::int64_t>(&value)) return *v;
  if (const auto* v = std::get_if<std::uint8_t>(&value)) return *v;
  return std::nullopt;
}

}  // namespace

std::optional<SqlFilter> SqlFilter::Parse(std::string_view text) {
  if (text.size() > kMaxLength) return std::nullopt;
  SqlFilter filter;
  Lexer lexer(text);
  // Blank text leaves the filter without terms, so the loop in Matches never runs and it answers
  // true.
  if (lexer.AtEnd()) return filter;
  while (true) {
    Term term;
    const auto key = lexer.Word();
    if (!IsLobbyColumn(key)) return std::nullopt;
    term.Key = std::string(key);
    const auto op = lexer.Operator();
    if (op == "=") term.Compare = Op::Eq;
    else if (op == "<>" || op == "!=") term.Compare = Op::Ne;
    else if (op == "<") term.Compare = Op::Lt;
    else if (op == "<=") term.Compare = Op::Le;
    else if (op == ">") term.Compare = Op::Gt;
    else if (op == ">=") term.Compare = Op::Ge;
    else return std::nullopt;
    const auto value = lexer.Integer();
    if (!value) return std::nullopt;
    term.Value = *value;
    filter.terms_.push_back(std::move(term));
    if (lexer.AtEnd()) return filter;
    // After AND the loop demands a whole new term, so "C0=1 AND" fails on the empty column name.
    if (!IsAnd(lexer.Word())) return std::nullopt;
  }
}

bool SqlFilter::Matches(const PropertyTable& properties, const std::vector<std::string>& shownKeys) const {
  for (const auto& term : terms_) {
    // This comes before the comparison, so even "C3 <> 5" fails for a room that does not show C3.
    if (std::find(shownKeys.begin(), shownKeys.end(), term.Key) == shownKeys.end()) return false;
    const PropertyValue* found = properties.Find(term.Key);
    if (found == nullptr) return false;
    const auto value = IntegerOf(*found);
    if (!value) return false;
    bool ok = false;
    switch (term.Compare) {
      case Op::Eq: ok = *value == term.Value; break;
      case Op::Ne: ok = *value != term.Value; break;
      case Op::Lt: ok = *value < term.Value; break;
      case Op::Le: ok = *value <= term.Value; break;
      case Op::Gt: ok = *value > term.Value; break;
      case Op::Ge: ok = *value >= term.Value; break;
    }
    if (!ok) return false;
  }
  return true;
}

}  // namespace bc::relay
