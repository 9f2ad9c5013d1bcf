/*
 * Checks what the text of a cell becomes for each kind of member, and what is reported when it
 * cannot be read. The fixture's ReadOne builds a one-row table with a single cell under test, runs
 * it through CsvConvert and returns the row, while a listener collects the warnings raised on the
 * way. A refused cell does not throw: the member keeps its starting value and the report goes to
 * the listener. The last test changes process-wide settings instead, through a registered resource
 * and two caches.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <string>
#include <vector>

#include "data/csv/cell_parsers.h"
#include "data/csv/csv_convert.h"
#include "data/csv/csv_exceptions.h"
#include "platform/core/enum_names.h"
#include "platform/engine/resources.h"

namespace bc::data::csv::test {

// The values are single bits so that names can be combined: "Fire, Poison" is 1 | 4 = 5, a value
// with no name of its own.
#define TEST_KIND_MEMBERS(X) X(None, 0) X(Fire, 1) X(Ice, 2) X(Poison, 4)
BC_NAMED_ENUM(EKind, std::int32_t, TEST_KIND_MEMBERS)

struct ConvertRow {
  // Most starting values differ from what an empty cell gives (Id -1 against 0, Flag true against
  // false, Values {9} against an empty list), so a test can tell an empty cell that was read from
  // a member left unset.
  std::int32_t Id = -1;
  std::string StringId;
  std::int64_t Big = -1;
  float Power = -1;
  bool Flag = true;
  EKind Kind = EKind::None;
  std::vector<std::int32_t> Values{9};
  std::vector<std::string> Names;
  std::vector<float> Rates;
  std::vector<EKind> Kinds;
  DateTime When{};
  // Describe limits this to 1 through 10. The starting -1 lies outside that range, so it cannot be
  // mistaken for an accepted value.
  std::int32_t Level = -1;

  static void Describe(MemberList<ConvertRow>& m) {
    m.Add("Id", &ConvertRow::Id)
        .Add("StringId", &ConvertRow::StringId)
        .Add("Big", &ConvertRow::Big)
        .Add("Power", &ConvertRow::Power)
        .Add("Flag", &ConvertRow::Flag)
        .Add("Kind", &ConvertRow::Kind)
        .Add("Values", &ConvertRow::Values)
        .Add("Names", &ConvertRow::Names)
        .Add("Rates", &ConvertRow::Rates)
        .Add("Kinds", &ConvertRow::Kinds)
        .Add("When", &ConvertRow::When)
        .Add("Level", &ConvertRow::Level, CsvConstraintAttribute{1, 10});
  }
};

// Must keep the same columns in the same order as kColumns in ReadOne, which fills its row by
// position. The closing line feed lets the data row be appended directly.
constexpr std::string_view kHeader = "Id,StringId,Big,Power,Flag,Kind,Values,Names,Rates,Kinds,When,Level\n";

class CaptureWarnings : public testing::Test {
 protected:
  void SetUp() override {
    // The listener appends, so warnings grows over several reads within a test until it is
    // cleared.
    InvalidValueCapture::SetWarningListener([this](const std::string& text) { warnings.push_back(text); });
  }
  // One row read with a cell placed in the named column; other cells empty.
  ConvertRow ReadOne(std::string_view column, std::string_view cell) {
    // The column argument has to equal one of these names; otherwise the cell is placed nowhere
    // and the row holds nothing but Level.
    static const std::vector<std::string_view> kColumns = {"Id",   "StringId", "Big",   "Power", "Flag", "Kind",
                                                           "Values", "Names",  "Rates", "Kinds", "When", "Level"};
    std::string row;
    for (std::size_t i = 0; i < kColumns.size(); ++i) {
      if (i > 0) row += ',';
      if (kColumns[i] != column) {
        // Level gets an in-range number when it is not under test, so that it adds no warning of
        // its own to the ones being counted.
        if (kColumns[i] == "Level") row += "5";
      } else if (cell.find(',') != std::string_view::npos && !cell.starts_with('"')) {
        // A bare comma would split the cell and shift the later columns. 1,,000, is therefore sent
        // in quotes and reaches the parser without them; a cell that is already quoted goes in
        // unchanged.
        row += '"' + std::string(cell) + '"';
      } else {
        row += cell;
      }
    }
    const auto rows = CsvConvert::DeserializeArray<ConvertRow>(std::string(kHeader) + row);
    EXPECT_EQ(rows.size(), 1u);
    // An empty result has been recorded as a failure just above; the fallback avoids calling
    // front() on an empty vector.
    return rows.empty() ? ConvertRow{} : rows.front();
  }
  std::vector<std::string> warnings;
};

// Commas after the first digit are skipped even when doubled or trailing, so 1,,000, is 1000, but
// a leading comma is refused. So are a trailing blank, a decimal point, an exponent and hex.
// 2147483648 is one past the Int32 maximum and is refused rather than wrapped.
TEST_F(CaptureWarnings, IntegerCells) {
  const struct {
    std::string cell;
    std::optional<std::int32_t> value;  // none: not set, a warning
  } cases[] = {
      {"", 0},         {"42", 42},          {"-7", -7},           {"+7", 7},
      {"\"1,000\"", 1000}, {"1,,000,", 1000}, {"2147483647", 2147483647}, {"-2147483648", -2147483648},
      {"2147483648", std::nullopt}, {",1", std::nullopt}, {"12 ", std::nullopt}, {"1.0", std::nullopt},
      {"1e3", std::nullopt}, {"-", std::nullopt}, {"0x10", std::nullopt},
  };
  for (const auto& c : cases) {
    warnings.clear();
    const ConvertRow row = ReadOne("Id", c.cell);
    if (c.value) {
      EXPECT_EQ(row.Id, *c.value) << c.cell;
      EXPECT_TRUE(warnings.empty()) << c.cell;
    } else {
      EXPECT_EQ(row.Id, -1) << c.cell;
      ASSERT_EQ(warnings.size(), 1u) << c.cell;
      EXPECT_EQ(warnings[0], "유효하지 않은 값이 존재합니다.\n[Id] Int32.TryParse에 실패했습니다. value:[" + c.cell + "]");
    }
  }
  EXPECT_EQ(ReadOne("Big", "9,223,372,036,854,775,807").Big, INT64_MAX);
}

TEST_F(CaptureWarnings, BoundsAreInclusiveAndReported) {
  EXPECT_EQ(ReadOne("Level", "1").Level, 1);
  EXPECT_EQ(ReadOne("Level", "10").Level, 10);
  EXPECT_TRUE(warnings.empty());
  // A number outside the range is dropped, not clamped: Level keeps -1 instead of becoming 1.
  EXPECT_EQ(ReadOne("Level", "0").Level, -1);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0], "유효하지 않은 값이 존재합니다.\n[Level] Range를 벗어났습니다. value:[0], range:(1 ~ 10)");
}

// 16777217 lies halfway between the floats 16777216 and 16777218 and rounds to the even one,
// 16777216. A one with 40 zeros exceeds the largest float and is refused instead of becoming
// infinity. Group commas are accepted before the decimal point (1,234.5) but not after it (1.2,3).
TEST_F(CaptureWarnings, FloatCellsAreTheNearestFloat) {
  const struct {
    std::string cell;
    std::optional<float> value;
  } cases[] = {
      {"", 0.0f},          {"0.1", 0.1f},      {"-2.5", -2.5f},      {"+3", 3.0f},
      {"1,234.5", 1234.5f}, {".5", 0.5f},      {"5.", 5.0f},         {"0.30000001192092896", 0.3f},
      {"16777217", 16777216.0f},               {"1e3", std::nullopt}, {"1 ", std::nullopt}, {"1.2.3", std::nullopt}, {"1.2,3", std::nullopt}, {".", std::nullopt},
      {"NaN", std::nullopt}, {"Infinity", std::nullopt},
      {"1" + std::string(40, '0'), std::nullopt},
  };
  for (const auto& c : cases) {
    warnings.clear();
    const ConvertRow row = ReadOne("Power", c.cell);
    if (c.value) {
      // Compared by bits because == would accept -0.0 for 0.0.
      EXPECT_EQ(std::bit_cast<std::uint32_t>(row.Power), std::bit_cast<std::uint32_t>(*c.value)) << c.cell;
    } else {
      EXPECT_EQ(row.Power, -1.0f) << c.cell;
      ASSERT_EQ(warnings.size(), 1u) << c.cell;
      EXPECT_THAT(warnings[0], testing::EndsWith("[Power] Single.TryParse에 실패했습니다. value:[" + c.cell + "]"));
    }
  }
  // Text the row reader leaves in a cell, parsed as is.
  for (std::string_view bad : {" 1", "\"1\"", "1 000", "--1", "+-1"}) EXPECT_FALSE(ParseSingleCell(bad)) << bad;
  EXPECT_FALSE(ParseInt32Cell(" 1"));
  // Halfway between two floats rounds to even, bit for bit.
  EXPECT_EQ(std::bit_cast<std::uint32_t>(*ParseSingleCell("16777219")), std::bit_cast<std::uint32_t>(16777220.0f));
  EXPECT_EQ(std::bit_cast<std::uint32_t>(*ParseSingleCell("-0")), std::bit_cast<std::uint32_t>(-0.0f));
}

// "yes" gives true only because Flag starts as true: an unknown word leaves the member as it was.
// An empty cell is different, as it sets Flag to false.
TEST_F(CaptureWarnings, BooleanAndEnumCells) {
  const struct {
    std::string cell;
    bool value;
  } booleans[] = {{"", false}, {"TRUE", true}, {"1", true}, {"False", false}, {"0", false}, {"yes", true}};
  for (const auto& c : booleans) EXPECT_EQ(ReadOne("Flag", c.cell).Flag, c.value) << c.cell;
  EXPECT_TRUE(warnings.empty()) << "an unknown boolean leaves the member without a report";

  const struct {
    std::string cell;
    EKind value;
  } enums[] = {{"Fire", EKind::Fire}, {"  Ice ", EKind::Ice}, {"4", EKind::Poison}, {"\"Fire, Poison\"",
               static_cast<EKind>(5)}, {"   ", EKind::None}, {"", EKind::None}};
  for (const auto& c : enums) EXPECT_EQ(ReadOne("Kind", c.cell).Kind, c.value) << c.cell;
  EXPECT_TRUE(warnings.empty());
  // Names are case-sensitive. None is also Kind's starting value, so only the warning shows that
  // the cell was refused.
  EXPECT_EQ(ReadOne("Kind", "fire").Kind, EKind::None);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0], "유효하지 않은 값이 존재합니다.\n[Kind] 알 수 없는 Enum 값입니다. enumType:EKind, value:[fire]");
}

// Cells are split at | and each piece is parsed like a single cell. String pieces keep blanks and
// empty text, while blanks around number and enum pieces are removed. The Rates cell is quoted
// because one of its pieces contains a comma.
TEST_F(CaptureWarnings, ArrayCells) {
  EXPECT_EQ(ReadOne("Values", "").Values, std::vector<std::int32_t>{});
  EXPECT_EQ(ReadOne("Values", "1|2|-3").Values, (std::vector<std::int32_t>{1, 2, -3}));
  EXPECT_EQ(ReadOne("Names", "a||b ").Names, (std::vector<std::string>{"a", "", "b "}));
  EXPECT_EQ(ReadOne("Kinds", "Fire|2| Poison").Kinds, (std::vector<EKind>{EKind::Fire, EKind::Ice, EKind::Poison}));
  EXPECT_EQ(ReadOne("Rates", "\"0.5|1,000.25\"").Rates, (std::vector<float>{0.5f, 1000.25f}));
  EXPECT_TRUE(warnings.empty());
  // The blank is removed, x is reported, the empty last piece is dropped silently.
  EXPECT_EQ(ReadOne("Values", "1| 2|x|").Values, (std::vector<std::int32_t>{1, 2}));
  ASSERT_EQ(warnings.size(), 1u);
  // An array report names the row type and quotes the whole cell, whereas a scalar report names
  // the member and quotes its own value.
  EXPECT_EQ(warnings[0],
            "유효하지 않은 값이 존재합니다.\n[ConvertRow] 테이블의 System.Int32.TryParse에 실패했습니다. Column : "
            "[Values], value:[1| 2|x|]");
}

// A date without an offset is read as UTC, and one with an offset is converted: 09:00 at +09:00
// becomes 00:00. Slashed dates are month first, and 01 PM becomes hour 13.
TEST_F(CaptureWarnings, DateCellsReadAlikeEverywhere) {
  const auto at = [](int y, int mo, int d, int h, int mi, int s) {
    return DateTime::Create(y, mo, d, h, mi, s, 0, core::DateTimeKind::Utc);
  };
  EXPECT_EQ(ReadOne("When", "").When, kZeroDateTime);
  EXPECT_EQ(ReadOne("When", "-").When, kZeroDateTime);
  EXPECT_EQ(ReadOne("When", "2024-03-01").When, at(2024, 3, 1, 0, 0, 0));
  EXPECT_EQ(ReadOne("When", "\"2024-03-01 12:30:15\"").When, at(2024, 3, 1, 12, 30, 15));
  EXPECT_EQ(ReadOne("When", "2024-03-01T09:00:00+09:00").When, at(2024, 3, 1, 0, 0, 0));
  EXPECT_EQ(ReadOne("When", "2024-03-01T09:00:00Z").When, at(2024, 3, 1, 9, 0, 0));
  EXPECT_EQ(ReadOne("When", "03/01/2024 01:02:03 PM").When, at(2024, 3, 1, 13, 2, 3));
  EXPECT_EQ(ReadOne("When", "2024-03-01T00:00:00.5").When, DateTime::Create(2024, 3, 1, 0, 0, 0, 500));
  EXPECT_TRUE(warnings.empty());
  EXPECT_EQ(ReadOne("When", "2024-03-01").When.Kind(), core::DateTimeKind::Utc);
  EXPECT_EQ(ReadOne("When", "").When.Ticks(), 0);
  // Month 13 is refused with a warning, while an empty cell and "-" give the zero date silently.
  EXPECT_EQ(ReadOne("When", "2024-13-01").When, DateTime{});
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_THAT(warnings[0], testing::EndsWith("[When] DateTime.TryParse에 실패했습니다. value:[2024-13-01]"));
}

TEST_F(CaptureWarnings, WarningsOfOneTableAreJoined) {
  // Three bad cells across two rows yield one warning, with its lines in row order and then column
  // order. Both rows are still returned.
  const auto rows = CsvConvert::DeserializeArray<ConvertRow>(std::string(kHeader) + "x,,,y,,,,,,,,5\n2,,,,,,,,,,,0");
  ASSERT_EQ(rows.size(), 2u);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0],
            "유효하지 않은 값이 존재합니다.\n[Id] Int32.TryParse에 실패했습니다. value:[x]\n"
            "[Power] Single.TryParse에 실패했습니다. value:[y]\n"
            "[Level] Range를 벗어났습니다. value:[0], range:(1 ~ 10)");
}

}  // namespace bc::data::csv::test

namespace bc::data::csv::test {

struct SettingRow {
  std::int32_t Id = 0;
  std::vector<std::string> Names;
  static void Describe(MemberList<SettingRow>& m) { m.Add("Id", &SettingRow::Id).Add("Names", &SettingRow::Names); }
};

// The first read shows the behaviour without the asset: data begins on the line after the header
// and arrays split at |.
TEST(VelmoraTableSettingAsset, StartLineAndArraySeparatorComeFromTheAsset) {
  EXPECT_EQ(CsvConvert::DeserializeArray<SettingRow>("Id,Names\n1,a|b").at(0).Names,
            (std::vector<std::string>{"a", "b"}));
  engine::Resources::Register("VelmoraTableSetting", [] {
    auto setting = std::make_shared<VelmoraTableSetting>();
    setting->DataStartLine = 3;
    setting->CustomArraySplit = ";|";
    return setting;
  });
  // Both caches are cleared after registering and before the next read, so that neither a setting
  // nor a SettingRow mapper kept from the read above is used again.
  VelmoraTableSetting::ClearCache();
  MapperCache::Clear();
  const auto rows = CsvConvert::DeserializeArray<SettingRow>("Id,Names\nint,string[]\n1,a;b|c");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].Names, (std::vector<std::string>{"a", "b|c"}));
  engine::Resources::Unregister("VelmoraTableSetting");
}

}  // namespace bc::data::csv::test
