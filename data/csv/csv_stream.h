#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bc::data::csv {

// Reads one table text forward: lines, the header row, and the cells of each
// data row. Holds views into the text, which must outlive the stream.
class CsvStream {
 public:
  explicit CsvStream(std::string_view source_text);

  // The header line, untrimmed; positions the stream on it.
  std::string_view GetHeaderRow(std::string_view first_column_name);
  // Index of the first line that, trimmed, begins with the name and a comma.
  std::int32_t FindHeaderRowIndex(std::string_view first_column_name) const;
  // The next Read takes the line whose 1-based number is `count`.
  void SetRow(std::int32_t count);
  bool Read();
  // Cells of the row beginning at the current line; a row whose quoted cell
  // runs past the end of a line takes in the following lines. The views stay
  // valid until the next call.
  const std::vector<std::string_view>& GetRowData();

  const std::vector<std::string_view>& Lines() const { return lines_; }
  std::int32_t LinePosition() const { return line_position_; }
  std::int32_t ColumnCount() const { return column_count_; }

 private:
  std::string_view source_text_;
  std::vector<std::string_view> lines_;
  std::int32_t line_position_ = -1;
  std::int32_t column_count_ = 0;
  std::string joined_;  // text of a row that spans several lines
  std::vector<std::size_t> offsets_;  // cell offsets while a row is joined
  std::vector<std::string_view> cells_;
};

}  // namespace bc::data::csv
