/*
 * Checks how header cells are matched to the members a row type registers. Each Describe lists
 * members for the mapper, CsvConvert compares them with the header, and the outcome shows as
 * filled rows, a missing-member error or an unsupported-type error. BindRow mixes the shapes that
 * bind differently (inherited, array, nested class, list and ignored members), and its initial
 * values reveal which members a read touched.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/csv/csv_convert.h"
#include "data/csv/csv_exceptions.h"

namespace bc::data::csv::test {

// Nested in BindRow as Prize. Its header cells are the bare names Count and Item; the owner's name
// shows up only in error paths such as Prize.Count.
struct Reward {
  std::int32_t Count = 0;
  std::string Item;
  static void Describe(MemberList<Reward>& m) { m.Add("Count", &Reward::Count).Add("Item", &Reward::Item); }
};

struct RowBase {
  std::int32_t Id = 0;
  std::string StringId;
  // Registers nothing, so BindRow's Describe lists the inherited Id and StringId itself.
  static void Describe(MemberList<RowBase>&) {}
};

// The non-empty initial values tell a bound member from one left alone: Prize starts as {7,
// "kept"}, becomes {0, ""} once its group is bound, and stays "kept" when it is not.
struct BindRow : RowBase {
  std::string Name = "default";
  std::vector<std::int32_t> Values;
  Reward Prize{7, "kept"};
  ReadOnlyList<std::int32_t> Tags{1, 2};
  std::int32_t Cache = 99;

  static void Describe(MemberList<BindRow>& m) {
    m.Add("Id", &RowBase::Id)
        .Add("StringId", &RowBase::StringId)
        .Add("Name", &BindRow::Name)
        .Add("Values", &BindRow::Values)
        .Add("Prize", &BindRow::Prize)
        .Add("Tags", &BindRow::Tags)
        .Add("Cache", &BindRow::Cache, CsvIgnoreAttribute{});
  }
};

// Returns the text of the missing-member error, or "<bound>" when the read finishes. Other
// exception types pass through and fail the calling test.
std::string MissingMessage(std::string_view text, EMissingMemberHandling handling = EMissingMemberHandling::ERROR) {
  CsvSerializerSettings settings;
  settings.MissingMemberHandling = handling;
  try {
    CsvConvert::DeserializeArray<BindRow>(text, &settings);
  } catch (const CsvMissingMemberException& e) {
    return e.what();
  }
  return "<bound>";
}

TEST(Binding, GroupsArraysClassesAndSkips) {
  const auto rows = CsvConvert::DeserializeArray<BindRow>(
      "Id,StringId,~note,Name,Values,Values,Count,Item,Tags,Tags,,~x\n"
      "1,one,ignored,First,4|5,99,3,sword,a,b,,\n"
      "2,two,,,,,,,,,,");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].Id, 1);
  EXPECT_EQ(rows[0].StringId, "one");
  EXPECT_EQ(rows[0].Name, "First");
  // Only the first cell of a repeated array group is read.
  EXPECT_EQ(rows[0].Values, (std::vector<std::int32_t>{4, 5}));
  // Class and list members bind their group but are filled with fresh defaults.
  EXPECT_EQ(rows[0].Prize.Count, 0);
  EXPECT_EQ(rows[0].Prize.Item, "");
  EXPECT_TRUE(rows[0].Tags.empty());
  // Cache has no header cell, yet that is no error because the member is registered as ignored.
  EXPECT_EQ(rows[0].Cache, 99);
  EXPECT_EQ(rows[1].Name, "");
}

// An array group such as Values may repeat in the header, but a scalar binds one cell, so a second
// Name is reported. Header cells are compared untrimmed, which is why " Id" both misses Id and
// counts as unknown.
TEST(Binding, MismatchMessages) {
  const struct {
    const char* name;
    std::string header;
    std::string message;
  } cases[] = {
      {"missing members and a nested member path", "Id,StringId,Values,Item,Tags",
       "BindRow] 알 수 없는 Header가 존재합니다.\nCSV Header와 매칭되지 않는 TableData 필드가 존재합니다. \n- Name, "
       "Prize.Count"},
      {"repeat of a bound scalar and an unknown cell", "Id,StringId,Name,Name,Values,Count,Item,Tags,Power",
       "BindRow] 알 수 없는 Header가 존재합니다.\nTableData에서 확인 할 수 없는 CSV Header가 있습니다. \n- Name, "
       "Power"},
      {"once bound, a cell ending in the prefix is unexpected",
       "Id,StringId,Name,Values,Count,Item,Tags,note~,~skip,",
       "BindRow] 알 수 없는 Header가 존재합니다.\nTableData에서 확인 할 수 없는 CSV Header가 있습니다. \n- note~"},
      {"an empty cell while members remain is unexpected", "Id,,StringId,Name,Values,Count,Item",
       "BindRow] 알 수 없는 Header가 존재합니다.\nCSV Header와 매칭되지 않는 TableData 필드가 존재합니다. \n- Tags, "
       "Tags\nTableData에서 확인 할 수 없는 CSV Header가 있습니다. \n- "},
      {"a leading blank keeps the cell from naming Id", " Id,StringId,Name,Values,Count,Item,Tags",
       "BindRow] 알 수 없는 Header가 존재합니다.\nCSV Header와 매칭되지 않는 TableData 필드가 존재합니다. \n- "
       "Id\nTableData에서 확인 할 수 없는 CSV Header가 있습니다. \n-  Id"},
  };
  for (const auto& c : cases) {
    // The data row has 13 cells, more than the widest header here (10), so under IGNORE the read
    // cannot fail on a short row.
    EXPECT_EQ(MissingMessage(c.header + "\n1" + std::string(12, ',')), c.message) << c.name;
    EXPECT_EQ(MissingMessage(c.header + "\n1" + std::string(12, ','), EMissingMemberHandling::IGNORE), "<bound>") << c.name;
  }
  // While members remain, a cell with the prefix anywhere is passed over.
  EXPECT_EQ(MissingMessage("Id,StringId,Name~,Name,Values,Count,Item,Tags\n1,,,,,,,"), "<bound>");
}

TEST(Binding, IgnoreKeepsDefaultsOfUnboundMembers) {
  CsvSerializerSettings settings;
  settings.MissingMemberHandling = EMissingMemberHandling::IGNORE;
  const auto rows = CsvConvert::DeserializeArray<BindRow>("Id,Extra\n5,x", &settings);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].Id, 5);
  EXPECT_EQ(rows[0].Name, "default");
  EXPECT_EQ(rows[0].Prize.Item, "kept");
}

// Seven columns are bound but the row has two cells. Absent cells are an error, unlike empty ones,
// so a row must carry its trailing commas.
TEST(Binding, ShortRowFailsTheRead) {
  EXPECT_THROW(CsvConvert::DeserializeArray<BindRow>("Id,StringId,Name,Values,Count,Item,Tags\n1,a"),
               core::IndexOutOfRangeException);
}

struct Odd {
  double Ratio = 0;
  static void Describe(MemberList<Odd>& m) { m.Add("Ratio", &Odd::Ratio); }
};
// Puts the unsupported double one level down, so the reported path has to include the owner:
// Inner.Ratio.
struct Holder {
  std::int32_t Id = 0;
  Odd Inner;
  static void Describe(MemberList<Holder>& m) { m.Add("Id", &Holder::Id).Add("Inner", &Holder::Inner); }
};
// Describe registers Small before Maybe, the reverse of their declaration; the error names Small,
// the first unsupported member registered.
struct Unsupported {
  std::int32_t Id = 0;
  std::optional<std::int32_t> Maybe;
  std::int16_t Small = 0;
  static void Describe(MemberList<Unsupported>& m) {
    m.Add("Id", &Unsupported::Id).Add("Small", &Unsupported::Small).Add("Maybe", &Unsupported::Maybe);
  }
};
struct IgnoredUnsupported {
  std::int32_t Id = 0;
  std::int16_t Small = 0;
  static void Describe(MemberList<IgnoredUnsupported>& m) {
    m.Add("Id", &IgnoredUnsupported::Id).Add("Small", &IgnoredUnsupported::Small, CsvIgnoreAttribute{});
  }
};

TEST(Binding, UnknownKindsFailWhenTheMapperIsMade) {
  try {
    // The comma after Id matters: a line holding only Id is not taken for a header row. The type
    // error also comes before any complaint that Small and Maybe have no column.
    CsvConvert::DeserializeArray<Unsupported>("Id,\n1");
    FAIL();
  } catch (const UnexpectedColumnTypeException& e) {
    EXPECT_STREQ(e.what(), "알 수 없는 ColumnType입니다. path:Small, type:Int16");
  }
  try {
    CsvConvert::DeserializeArray<Holder>("Id,\n1");
    FAIL();
  } catch (const UnexpectedColumnTypeException& e) {
    EXPECT_STREQ(e.what(), "알 수 없는 ColumnType입니다. path:Inner.Ratio, type:Double");
  }
  EXPECT_EQ(CsvConvert::DeserializeArray<IgnoredUnsupported>("Id,\n1").size(), 1u);
}

}  // namespace bc::data::csv::test
