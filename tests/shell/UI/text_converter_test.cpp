/*
 * Tests the conversions from times and numbers to display text. Times are split into padded
 * fields, and large numbers are divided down by thousands and given a suffix: K, M and T among the
 * first steps, then letter pairs from step 5 on. The letters are the base-26 digits of the step,
 * which is why the digit conversion has a test of its own. Number formats follow the selected
 * language, so the fixture starts each test in English and one test switches to German.
 */
#include "shell/UI/text_converter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "data/localisation/localization_data.h"
#include "data/localisation/v_localization.h"
#include "platform/core/errors.h"
#include "shell/UI/culture_number_format.h"

namespace bc::shell {
namespace {

using core::TimeSpan;

class TextConverterTest : public testing::Test {
 protected:
  // Only the language list is set up; no text table is loaded, as these conversions need just the
  // language code.
  void SetUp() override {
    auto asset = std::make_shared<data::LocalizationData>();
    asset->LanguagesIsoCode = {"en", "de"};
    asset->Languages = {"English", "German"};
    data::LocalizationData::SetInstance(asset);
    UseLanguage("en");
  }
  static void UseLanguage(std::string_view code) {
    data::VLocalization::ChangeLanguage(code);
    // A failed ASSERT leaves only this function, so a test body that called it would carry on
    // after the call.
    ASSERT_EQ(data::VLocalization::CurrentLanguage(), code);
  }
};

TimeSpan Seconds(double s) { return TimeSpan::FromSecondsF(s); }

TEST_F(TextConverterTest, RemainingTimes) {
  struct Case {
    TimeSpan span;
    const char* text;
  };
  // Hours and days appear only when reached, but a field between others is kept even when zero, as
  // in "02:00:05:01". Fractions are cut off: 9.5 seconds gives "00:09".
  const Case cases[] = {
      {Seconds(5), "00:05"},
      {Seconds(45), "00:45"},
      {Seconds(3 * 60 + 7), "03:07"},
      {TimeSpan::FromHours(1) + Seconds(5), "01:00:05"},
      {TimeSpan::FromDays(2) + TimeSpan::FromMinutes(5) + Seconds(1), "02:00:05:01"},
      {Seconds(0.5), "00:00"},
      {Seconds(9.5), "00:09"},
      {Seconds(10), "00:10"},
      {Seconds(60), "01:00"},
      {Seconds(0), ""},
      {Seconds(-3), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(TextConverter::ConvertRemainTimeString(c.span), c.text) << c.span.ToString();
}

TEST_F(TextConverterTest, MinutesAndSeconds) {
  EXPECT_EQ(TextConverter::ConvertMinute(Seconds(59)), "00:59");
  EXPECT_EQ(TextConverter::ConvertMinute(Seconds(90)), "01:30");
  // Minutes do not roll over into hours: 7500 / 60 = 125.
  EXPECT_EQ(TextConverter::ConvertMinute(Seconds(7500)), "125:00");
  EXPECT_EQ(TextConverter::ConvertMinute(Seconds(0)), "");

  // Rounded, unlike the remaining times above: 12.6 becomes 13, padded to four digits.
  EXPECT_EQ(TextConverter::ConvertSeconds(Seconds(12.6)), "0013");
  EXPECT_EQ(TextConverter::ConvertSeconds(Seconds(2.5)), "0003");  // halves away from zero
  EXPECT_EQ(TextConverter::ConvertSeconds(Seconds(0)), "");
}

TEST_F(TextConverterTest, BigNumbersTakeUnitSuffixes) {
  // Below 1000 the given format is used; from 1000 on the result has two decimals and a suffix
  // whatever the format.
  EXPECT_EQ(TextConverter::DigitConverter(999, 3, "N0"), "999");
  EXPECT_EQ(TextConverter::DigitConverter(0, 3, "#,##0"), "0");
  EXPECT_EQ(TextConverter::DigitConverter(1000, 3, "N0"), "1.00K");
  // The step is chosen before rounding: 999999 / 1000 = 999.999 rounds to 1000.00 but stays in K.
  EXPECT_EQ(TextConverter::DigitConverter(999999, 3, "N0"), "1000.00K");
  EXPECT_EQ(TextConverter::DigitConverter(1125, 3, "N0"), "1.13K");  // an exact tie rounds up
  EXPECT_EQ(TextConverter::DigitConverter(std::int64_t{2'000'000}, 3, "N0"), "2.00M");
  EXPECT_EQ(TextConverter::DigitConverter(std::int64_t{3'210'000'000'000}, 3, "N0"), "3.21T");
  // Fifteen zeros are five steps of three digits, the first step written with letters.
  EXPECT_EQ(TextConverter::DigitConverter(1e15, 3, "N0"), "1.00AA");
  // Step 31 is 26 past AA, in base 26 the digits 1 and 0, hence "BA".
  EXPECT_EQ(TextConverter::DigitConverter(2e93, 3, "N0"), "2.00BA");
  EXPECT_EQ(TextConverter::DigitConverter(1234.0, 3, "N0"), "1.23K");
  EXPECT_EQ(TextConverter::DigitConverter(12.5, 3, "0.0"), "12.5");

  EXPECT_EQ(TextConverter::StepSuffix(30), "AZ");
  // 680 - 5 = 675 = 25 * 26 + 25, the last pair. The next step, 676, has the digits 1, 0, 0 and so
  // gives "BAA", not "AAA".
  EXPECT_EQ(TextConverter::StepSuffix(680), "ZZ");
  EXPECT_EQ(TextConverter::StepSuffix(681), "BAA");
}

TEST_F(TextConverterTest, ValuesWithoutAStepAnswerMax) {
  // Negative values are tried as int, 64-bit integer and double; infinity and NaN get the same
  // answer.
  EXPECT_EQ(TextConverter::DigitConverter(-1, 3, "N0"), "Max");
  EXPECT_EQ(TextConverter::DigitConverter(std::int64_t{-1}, 3, "N0"), "Max");
  EXPECT_EQ(TextConverter::DigitConverter(-0.5, 3, "N0"), "Max");
  EXPECT_EQ(TextConverter::DigitConverter(std::numeric_limits<double>::infinity(), 3, "N0"), "Max");
  EXPECT_EQ(TextConverter::DigitConverter(std::nan(""), 3, "N0"), "Max");
  // A step of zero digits is a wrong argument, so it throws and does not answer "Max".
  EXPECT_THROW(TextConverter::DigitConverter(5, 0, "N0"), core::ArgumentOutOfRangeException);
}

TEST_F(TextConverterTest, NumbersFollowTheLanguagesCulture) {
  UseLanguage("de");
  // German writes a decimal comma, so 1.50 becomes "1,50".
  EXPECT_EQ(TextConverter::DigitConverter(1500, 3, "N0"), "1,50K");
  EXPECT_EQ(TextConverter::DigitConverter(999, 3, "0.0"), "999,0");
  EXPECT_EQ(TextConverter::DigitConverter(999.5, 3, "#,##0.0"), "999,5");
  EXPECT_EQ(TextConverter::DigitConverter(1e15, 3, "N0"), "1.00AA");  // letter steps stay invariant
  // The fraction is dropped, not rounded, and no group separators are added; -0.7 likewise becomes
  // "0" without a minus sign.
  EXPECT_EQ(TextConverter::ToCurrencyString(1234567.9), "1234567");
  EXPECT_EQ(TextConverter::ToCurrencyString(-0.7), "0");
  EXPECT_THROW(CultureNumberFormat::For("not a tag"), core::ArgumentException);
}

TEST_F(TextConverterTest, BaseDigits) {
  using Digits = std::vector<std::int32_t>;
  // At least two digits come back, highest first, so small values are padded with a leading zero.
  EXPECT_EQ(TextConverter::NDecimalConversion(0, 26), (Digits{0, 0}));
  EXPECT_EQ(TextConverter::NDecimalConversion(26, 26), (Digits{1, 0}));
  EXPECT_EQ(TextConverter::NDecimalConversion(3, 26), (Digits{0, 3}));
  EXPECT_EQ(TextConverter::NDecimalConversion(676, 26), (Digits{1, 0, 0}));
  EXPECT_THROW(TextConverter::NDecimalConversion(5, 1), core::ArgumentOutOfRangeException);
}

TEST_F(TextConverterTest, TrimMillisecondsKeepsKindAndWholeSeconds) {
  const auto time = core::DateTime::Create(2024, 5, 6, 7, 8, 9, 987, core::DateTimeKind::Utc) + TimeSpan(1234);
  const core::DateTime trimmed = TextConverter::TrimMilliseconds(time);
  // The time is cut, not rounded: more than 987 ms past second 9 still gives second 9.
  EXPECT_EQ(trimmed, core::DateTime::Create(2024, 5, 6, 7, 8, 9, 0));
  EXPECT_EQ(trimmed.Kind(), core::DateTimeKind::Utc);
}

}  // namespace
}  // namespace bc::shell
