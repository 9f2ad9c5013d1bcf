/*
 * Renders FP values as decimal text with integer arithmetic only, for logs and test output.
 */
#include "platform/sim_framework/fp/fp.h"

#include <ostream>

namespace bc::fw {

std::string FP::ToString() const {
  const bool negative = raw_ < 0;
  // Unsigned subtraction in 128 bits also gives the magnitude of MinValue, which has no positive
  // 64-bit counterpart.
  const UInt128 magnitude = negative ? static_cast<UInt128>(0) - static_cast<UInt128>(raw_)
                                               : static_cast<UInt128>(raw_);
  // Five decimals, rounded half up, trailing zeros dropped.
  const UInt128 scaled = (magnitude * 100000 + kOneRaw / 2) >> kFractionBits;
  const auto whole = static_cast<std::uint64_t>(scaled / 100000);
  auto fraction = static_cast<std::uint32_t>(scaled % 100000);
  std::string text = negative && scaled != 0 ? "-" : "";
  text += std::to_string(whole);
  if (fraction == 0) return text;
  std::string digits = std::to_string(fraction);
  // Restores leading zeros lost by to_string: raw 4096 gives 6250, padded to 06250, then trimmed
  // to 0.0625.
  digits.insert(0, 5 - digits.size(), '0');
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  return text + "." + digits;
}

void PrintTo(const FP& value, std::ostream* out) { *out << value.ToString() << " (raw " << value.Raw() << ")"; }

}  // namespace bc::fw
