/*
 * Runs a table of colour strings through TryParseHtmlString and checks both the returned flag and
 * the colour written.
 */
#include "platform/engine/ui/color_utility.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace bc::engine {
namespace {

// Scales a channel from 0..255 to 0..1, so 128 becomes about 0.502.
constexpr float Byte(int value) { return static_cast<float>(value) / 255.0f; }

TEST(ColorUtility, ParsesHtmlColours) {
  struct Case {
    std::string text;
    std::optional<Color> expected;
  };
  // In the short form each digit is doubled, so the alpha 8 in "#0f08" means 0x88, and without
  // alpha digits the colour is opaque. Names ignore case, as "Cyan" shows. "#-12" has a valid
  // length, so it has to fail on the sign.
  const Case cases[] = {
      {"#F00", Color{1, 0, 0, 1}},
      {"#0f08", Color{0, 1, 0, Byte(0x88)}},
      {"#1A2B3C", Color{Byte(0x1A), Byte(0x2B), Byte(0x3C), 1}},
      {"#1a2b3c80", Color{Byte(0x1A), Byte(0x2B), Byte(0x3C), Byte(0x80)}},
      {"red", Color{1, 0, 0, 1}},
      {"Cyan", Color{0, 1, 1, 1}},
      {"darkblue", Color{0, 0, Byte(160), 1}},
      {"lightblue", Color{Byte(173), Byte(216), Byte(230), 1}},
      {"grey", Color{Byte(128), Byte(128), Byte(128), 1}},
      {"gray", Color{Byte(128), Byte(128), Byte(128), 1}},
      {"orange", Color{1, Byte(165), 0, 1}},
      {"brown", Color{Byte(165), Byte(42), Byte(42), 1}},
      {"magenta", Color{1, 0, 1, 1}},
      {"navy", Color{0, 0, Byte(128), 1}},
      {"", std::nullopt},
      {"#", std::nullopt},
      {"#12", std::nullopt},
      {"#12345", std::nullopt},
      {"#1234567", std::nullopt},
      {"#GG0000", std::nullopt},
      {"#-12", std::nullopt},
      {"FF0000", std::nullopt},
      {"reddish", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // This starting colour matches no expected result, so a write made by a failed parse would
    // show.
    Color color{0.5f, 0.5f, 0.5f, 0.5f};
    EXPECT_EQ(ColorUtility::TryParseHtmlString(c.text, color), c.expected.has_value());
    EXPECT_EQ(color, c.expected.value_or(Color{0.5f, 0.5f, 0.5f, 0.5f})) << "a failure leaves the colour as it was";
  }
}

}  // namespace
}  // namespace bc::engine
