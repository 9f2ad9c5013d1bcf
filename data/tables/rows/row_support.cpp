/*
 * Fills localised table texts with numbers. FillTableText fetches the text, RenumberAndFormat
 * turns value indexes into argument positions, and FormatOrKeep wraps that step so that a failure
 * yields the plain text. The fetch itself runs outside the guard, so an exception from it reaches
 * the caller.
 */
#include "data/tables/rows/row_support.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "data/localisation/v_localization.h"
#include "platform/core/composite_format.h"
#include "platform/core/errors.h"
#include "platform/core/format.h"
#include "platform/engine/log_console.h"

namespace bc::data {

// For "{3} and {1}" value_of is asked for 3, then 1, and the text becomes "{0} and {1}" to match
// the order of args. Only the digit is replaced, so a format suffix behind it stays. An index used
// twice is asked for twice and gets two arguments.
std::string RenumberAndFormat(std::string_view text, const TableValueOf& value_of) {
  std::string rewritten(text);
  const auto count = static_cast<std::size_t>(std::count(text.begin(), text.end(), '{'));
  std::vector<core::FormatArg> args;
  args.reserve(count);
  std::size_t position = 0;
  for (std::size_t i = 0; i < count; ++i) {
    // The search cannot miss: replacements write digits only, so the number of opening braces
    // stays equal to count.
    position = rewritten.find('{', position) + 1;
    // The size test catches an opening brace that ends the text. A doubled brace fails the digit
    // test, so a text with escaped braces counts as one that cannot be filled.
    if (position >= rewritten.size() || rewritten[position] < '0' || rewritten[position] > '9') {
      throw core::FormatException("Input string was not in a correct format.");
    }
    args.emplace_back(value_of(rewritten[position] - '0'));
    // The new number may be longer than the one digit it replaces.
    rewritten.replace(position, 1, std::to_string(i));
  }
  return core::CompositeFormat(rewritten, args);
}

std::string FormatOrKeep(std::string_view key, const std::string& text, const std::function<std::string()>& format) {
  try {
    // When called from FillTableText this also covers exceptions from value_of, which runs inside
    // the lambda. One not derived from std::exception passes through.
    return format();
  } catch (const std::exception& e) {
    engine::LogConsole::LogError(core::Format("The text of \"{0}\" cannot be filled: {1}", key, e.what()));
    return text;
  }
}

std::string FillTableText(std::string_view key, const TableValueOf& value_of) {
  const std::string text = VLocalization::GetCurrentLanguageString(key);
  return FormatOrKeep(key, text, [&] { return RenumberAndFormat(text, value_of); });
}

}  // namespace bc::data
