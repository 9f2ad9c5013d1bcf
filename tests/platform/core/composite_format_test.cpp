/*
 * Checks text formatting in two layers: CompositeFormatOf, which splits a format into literal text
 * and items with an index, alignment and format, and FormatArg::ToString, which applies one format
 * to one value. Both are driven by tables of input and expected text.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/core/composite_format.h"
#include "platform/core/errors.h"

namespace bc::core {
namespace {

TEST(CompositeFormat, ItemsAlignmentAndBraces) {
  struct Case {
    const char* format;
    std::string expected;
  };
  // Doubled braces stand for one literal brace, so "{{{0}}}" reads as "{{", "{0}", "}}" and gives
  // "{7}". A negative alignment pads on the right: "2.50" is four characters, so a width of -7
  // adds three spaces after it.
  const Case cases[] = {
      {"{0}", "7"},
      {"{1}...{0}", "2.5...7"},
      {"[{0,5}]", "[    7]"},
      {"[{0,-5}]", "[7    ]"},
      {"[{1,-7:N2}]", "[2.50   ]"},
      {"{{{0}}}", "{7}"},
      {"{{}}", "{}"},
      {"{0 , 3}", "  7"},
      {"{2}", "가나"},
      {"[{2,4}]", "[  가나]"},  // alignment counts characters
      {"no items", "no items"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CompositeFormatOf(c.format, 7, 2.5f, std::string("가나")), c.expected) << c.format;
  }
}

TEST(CompositeFormat, MalformedTextsAndMissingArguments) {
  // Spaces are accepted after the index, as in "{0 , 3}" above, but not before it, so "{ 0}" is
  // refused.
  for (const char* bad : {"{", "}", "{0", "{a}", "{0,}", "{0:N2", "x}y", "{-1}", "{0,a}", "{ 0}"}) {
    EXPECT_THROW(CompositeFormatOf(bad, 1), FormatException) << bad;
  }
  try {
    CompositeFormatOf("{1}", 1);
    FAIL();
  } catch (const FormatException& e) {
    EXPECT_STREQ(e.what(),
                 "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.");
  }
}

TEST(CompositeFormat, NumberFormats) {
  struct Case {
    FormatArg arg;
    const char* format;
    const char* expected;
  };
  // The f suffix matters: a float switches to an exponent at 1e7, while the 15-digit double stays
  // plain. Halves round away from zero, so 2.5f with "F0" gives 3 and not the even 2.
  const Case cases[] = {
      {15.5f, "", "15.5"},
      {0.1f, "", "0.1"},
      {0.1 + 0.2, "", "0.30000000000000004"},
      {1e15, "", "1E+15"},
      {123456789012345.0, "", "123456789012345"},
      {0.00001, "", "1E-05"},
      {0.0001, "", "0.0001"},
      {1e7f, "", "1E+07"},
      {-2.5, "", "-2.5"},
      {1234.5678, "N2", "1,234.57"},
      {1234567, "N0", "1,234,567"},
      {-1234.5, "N", "-1,234.50"},
      {2.5, "F", "2.50"},
      {2.5f, "F0", "3"},
      {3, "F1", "3.0"},
      {0.125, "P1", "12.5%"},
      {42, "D5", "00042"},
      {-42, "D3", "-042"},
      {std::int32_t{-1}, "X", "FFFFFFFF"},
      {std::uint8_t{255}, "x4", "00ff"},
      {1234.5678, "E2", "1.23E+003"},
      {1234.5678, "G3", "1.23E+03"},
      {1234.5678, "G6", "1234.57"},
      {12.5, "C", "$12.50"},
      {3.14159, "0.00", "3.14"},
      {3.1, "0.##", "3.1"},
      {0.5, "#.##", ".5"},
      {1234567.891, "#,##0.0", "1,234,567.9"},
      {0.256, "0%", "26%"},
      {7, "000", "007"},
      {true, "", "True"},
      {nullptr, "N2", ""},
      {"text", "N2", "text"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.arg.ToString(c.format), c.expected) << c.format << " " << c.expected;
  // "D" and "X" work on integers only, so a fractional value throws instead of being cut to a
  // whole number.
  EXPECT_THROW(FormatArg(2.5).ToString("D"), FormatException);
  EXPECT_THROW(FormatArg(2.5).ToString("X"), FormatException);
}

}  // namespace
}  // namespace bc::core
