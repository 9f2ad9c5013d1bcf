/*
 * Pins down how raw text becomes rows of cells and how the header line is found. A stream is
 * placed with SetRow, then Read steps to a row and GetRowData splits it, taking in further lines
 * when a quoted cell is still open. SetRow counts lines from 1, while LinePosition and the line
 * number in errors count from 0.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/csv/csv_exceptions.h"
#include "data/csv/csv_header_reader.h"
#include "data/csv/csv_stream.h"

namespace bc::data::csv {
namespace {

using Cells = std::vector<std::string>;

// Cells are copied into strings of their own, so the result stays valid after the local stream is
// gone.
std::vector<Cells> ReadAll(std::string_view text, std::int32_t start_line) {
  CsvStream stream(text);
  stream.SetRow(start_line);
  std::vector<Cells> rows;
  while (stream.Read()) {
    const auto& cells = stream.GetRowData();
    rows.emplace_back(cells.begin(), cells.end());
  }
  return rows;
}

struct DialectCase {
  const char* name;
  std::string text;
  std::int32_t start_line;
  std::vector<Cells> rows;
};

// Quoting depends on position. A middle cell keeps just the text between its quotes, while a last
// cell that opens with a quote loses its first and final characters: "word" plus two blanks
// becomes word" plus one blank. Whether a row continues depends on the scan ending inside quotes,
// not on an odd number of quotes.
TEST(CsvStream, Dialect) {
  const DialectCase cases[] = {
      {"line breaks of every kind; blank lines vanish", "a\r\n\r\nb\rc\n\n\nd", 1, {{"a"}, {"b"}, {"c"}, {"d"}}},
      {"a line of blanks stays as one empty cell", "x\n   \ny", 2, {{""}, {"y"}}},
      {"leading blanks dropped, trailing kept", "a, b ,c", 1, {{"a", "b ", "c"}}},
      {"many leading blanks and tabs", "   a,\tb", 1, {{"a", "\tb"}}},
      {"middle cell keeps only text between its quotes", "x\"in\"y,z", 1, {{"in", "z"}}},
      {"same text as last cell stays whole", "z,x\"in\"y", 1, {{"z", "x\"in\"y"}}},
      {"quoted last cell drops first and final character", "z,\"word\"  ", 1, {{"z", "word\" "}}},
      {"comma inside quotes", "\"a,b\",c", 1, {{"a,b", "c"}}},
      {"escaped quote keeps its backslash", "\"say \\\"hi\\\"\",n", 1, {{"say \\\"hi\\\"", "n"}}},
      {"quoted cell ends with escaped quote then closing quote", "\"q\\\"\",n", 1, {{"q\\\"", "n"}}},
      {"trailing comma gives empty last cell", "a,", 1, {{"a", ""}}},
      {"two commas give three cells", ",,", 1, {{"", "", ""}}},
      {"quoted cell over lines contains a line feed", "\"one\ntwo\",x\nnext", 1, {{"one\ntwo", "x"}, {"next"}}},
      {"blank lines inside a multi-line cell vanish", "\"one\n\n\ntwo\"\nlast", 1, {{"one\ntwo"}, {"last"}}},
      // An odd number of escaped quotes inside a closed quoted cell is one row.
      {"odd escaped quotes do not join", "\"a\\\"b\",c\nnext,row", 1, {{"a\\\"b", "c"}, {"next", "row"}}},
      // Quotes balance in count, but the scan ends inside quotes: the row goes on.
      {"balanced count still open joins", "\"a\\\"\",\"b\nc\",d", 1, {{"a\\\"", "b\nc", "d"}}},
      {"start line picks the first data row", "Id,Name\ntypes\n1,a\n2,b", 3, {{"1", "a"}, {"2", "b"}}},
      {"start line at the header reads it as data", "Id,Name\n1,a", 1, {{"Id", "Name"}, {"1", "a"}}},
      {"start line beyond the end reads nothing", "Id\n1", 5, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadAll(c.text, c.start_line), c.rows) << c.name;
  }
}

// Read succeeds because there is a line to stand on; the error comes from GetRowData, once no
// later line closes the quote. It names the line where the row began, so an opening on the second
// line gives index 1.
TEST(CsvStream, UnclosedQuoteFailsWithFirstLineIndex) {
  CsvStream stream("Id,Name\n1,\"open\nstill open");
  stream.SetRow(2);
  ASSERT_TRUE(stream.Read());
  try {
    stream.GetRowData();
    FAIL() << "expected an error";
  } catch (const core::ArgumentException& e) {
    EXPECT_THAT(e.what(), testing::EndsWith("CSV 파일 읽기에 실패했습니다. line.1"));
  }
  // A balanced count that leaves the scan inside quotes on the last line fails the same way.
  CsvStream last("\"a\\\"\",\"b");
  last.SetRow(1);
  ASSERT_TRUE(last.Read());
  try {
    last.GetRowData();
    FAIL() << "expected an error";
  } catch (const core::ArgumentException& e) {
    EXPECT_THAT(e.what(), testing::EndsWith("CSV 파일 읽기에 실패했습니다. line.0"));
  }
}

TEST(CsvStream, JoinedRowMovesTheCursor) {
  CsvStream stream("\"a\nb\nc\",1\nnext");
  stream.SetRow(1);
  ASSERT_TRUE(stream.Read());
  EXPECT_EQ(stream.GetRowData().size(), 2u);
  // The three joined lines have indexes 0 to 2, and the cursor rests on the last one, so the next
  // Read reaches "next" and not the middle of the cell.
  EXPECT_EQ(stream.LinePosition(), 2);
  ASSERT_TRUE(stream.Read());
  ASSERT_EQ(stream.GetRowData().size(), 1u);
  EXPECT_EQ(stream.GetRowData().front(), "next");
  EXPECT_FALSE(stream.Read());
}

TEST(CsvStream, HeaderSearch) {
  CsvStream stream("comment\n  Id,Name , ~note,\nId,Other");
  // Found by its trimmed text; the header line itself stays untrimmed.
  EXPECT_EQ(stream.GetHeaderRow("Id"), "  Id,Name , ~note,");
  // Two lines start with Id; the first match, at index 1, wins.
  EXPECT_EQ(stream.LinePosition(), 1);
  EXPECT_EQ(stream.ColumnCount(), 4);
  CsvHeaderReader reader(stream.GetHeaderRow("Id"));
  ASSERT_EQ(reader.Count(), 4);
  EXPECT_EQ(reader.Peek(), "  Id");
  // The range is half open, so (1, 4) covers cells 1 to 3. begin and end come from separate calls,
  // which works only if both view the same storage. Blanks are kept here, unlike the leading
  // blanks of data cells.
  EXPECT_EQ(std::vector<std::string_view>(reader(1, 4).begin(), reader(1, 4).end()),
            (std::vector<std::string_view>{"Name ", " ~note", ""}));

  // The whole first cell has to match, including case, so id and Identity are passed over.
  EXPECT_EQ(CsvStream("id,x\nIdentity,x\nId,x").FindHeaderRowIndex("Id"), 2);
  try {
    // Neither line qualifies: the first has no comma after Id, and in the second Id is not the
    // first cell.
    CsvStream("Id\nName,Id").FindHeaderRowIndex("Id");
    FAIL() << "expected an error";
  } catch (const CsvNotFoundHeaderRowException& e) {
    EXPECT_STREQ(e.what(),
                 "Header Row를 찾을 수 업습니다. (CsvSerializerSettings.FirstColumnName 값(default:\"Id\")을 "
                 "확인해주세요.)");
  }
}

}  // namespace
}  // namespace bc::data::csv
