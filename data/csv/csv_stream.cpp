/*
 * Cuts a table text into lines once, then serves the header and the data rows from those lines.
 * GetHeaderRow and SetRow place line_position_, Read advances it, and GetRowData cuts the row
 * there, moving it further when a quoted cell spans lines. Call GetRowData only after Read has
 * returned true, since it indexes the line without a check. Cells point into the source text, or
 * into joined_ for a row of several lines.
 */
#include "data/csv/csv_stream.h"

#include <algorithm>
#include <cstring>

#include "data/csv/csv_exceptions.h"
#include "data/csv/string_resources.h"
#include "data/csv/table_log.h"
#include "platform/core/format.h"

namespace bc::data::csv {
namespace {

std::string_view TrimWhiteSpace(std::string_view text) {
  constexpr std::string_view kWhite = " \t\r\n\v\f";
  const auto first = text.find_first_not_of(kWhite);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kWhite) - first + 1);
}

// A cell cut at a comma: unchanged without quotes, else what lies strictly
// between its first and last quote.
std::string_view MiddleCell(std::string_view cell) {
  const auto first = cell.find('"');
  if (first == std::string_view::npos) return cell;
  const auto last = cell.rfind('"');
  if (last <= first) return {};
  return cell.substr(first + 1, last - first - 1);
}

}  // namespace

CsvStream::CsvStream(std::string_view source_text) : source_text_(source_text) {
  const char* const begin = source_text.data();
  const std::size_t size = source_text.size();
  // Cuts [from, to) at every CR, keeping non-empty pieces; LF is cut outside.
  auto add_pieces = [&](std::size_t from, std::size_t to) {
    while (from < to) {
      const void* cr = std::memchr(begin + from, '\r', to - from);
      const std::size_t end = cr == nullptr ? to : static_cast<std::size_t>(static_cast<const char*>(cr) - begin);
      // Dropping empty pieces makes CRLF act as one break and removes blank lines: "a\r\n\r\nb"
      // gives two lines, "a" and "b". Line numbers elsewhere count only the lines kept here.
      if (end > from) lines_.emplace_back(begin + from, end - from);
      from = end + 1;
    }
  };
  std::size_t start = 0;
  while (start < size) {
    const void* lf = std::memchr(begin + start, '\n', size - start);
    const std::size_t end = lf == nullptr ? size : static_cast<std::size_t>(static_cast<const char*>(lf) - begin);
    add_pieces(start, end);
    start = end + 1;
  }
}

std::int32_t CsvStream::FindHeaderRowIndex(std::string_view first_column_name) const {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const std::string_view trimmed = TrimWhiteSpace(lines_[i]);
    // The size test comes first so that reading the character after the name stays in range. For
    // "Id", the line " Id,Name" matches, while "Id" alone and "Identity,Name" do not.
    if (trimmed.size() > first_column_name.size() && trimmed.starts_with(first_column_name) &&
        trimmed[first_column_name.size()] == ',') {
      return static_cast<std::int32_t>(i);
    }
  }
  throw ThrowHelper::NotFoundHeader(first_column_name);
}

std::string_view CsvStream::GetHeaderRow(std::string_view first_column_name) {
  line_position_ = FindHeaderRowIndex(first_column_name);
  const std::string_view line = lines_[static_cast<std::size_t>(line_position_)];
  column_count_ = static_cast<std::int32_t>(std::count(line.begin(), line.end(), ',') + 1);
  return line;
}

void CsvStream::SetRow(std::int32_t count) {
  // Line numbers are 1-based; anything lower would read before the first line.
  if (count < 1) throw core::ArgumentOutOfRangeException("count");
  // Two less, because Read increments before use and lines_ counts from 0: count 3 stores 1, and
  // Read then moves to index 2, the third line.
  line_position_ = count - 2;
}

bool CsvStream::Read() {
  ++line_position_;
  return line_position_ >= 0 && static_cast<std::size_t>(line_position_) < lines_.size();
}

const std::vector<std::string_view>& CsvStream::GetRowData() {
  const std::int32_t first_line = line_position_;
  std::string_view row = lines_[static_cast<std::size_t>(line_position_)];
  cells_.clear();

  std::size_t start = 0;
  bool in_quotes = false;
  bool quoted = false;  // the current cell holds a quote
  std::size_t i = 0;
  while (true) {
    const std::size_t size = row.size();
    const char* text = row.data();
    for (; i < size; ++i) {
      const char c = text[i];
      // Moves the cell's start past leading spaces. The test fails from the first other character
      // on, so inner and trailing spaces stay.
      if (i == start && c == ' ') {
        ++start;
      } else if (c == '"') {
        in_quotes = !in_quotes;
        quoted = true;
      } else if (c == ',') {
        // A comma inside quotes is cell text, not a separator.
        if (!in_quotes) {
          const std::string_view cell = row.substr(start, i - start);
          cells_.push_back(quoted ? MiddleCell(cell) : cell);
          start = i + 1;
          quoted = false;
        }
      } else if (c == '\\' && in_quotes && i + 1 < size && text[i + 1] == '"') {
        ++i;  // an escaped quote: both characters stay, the state does not change
      }
    }
    // The row continues on the next line only while a quoted cell is open.
    if (!in_quotes) break;
    if (static_cast<std::size_t>(line_position_) + 1 >= lines_.size()) {
      throw TableLog::Fatal(core::ArgumentException(core::Format(StringResources::CsvReadFailed, first_line)));
    }
    ++line_position_;
    // Cells cut so far point into the old text; keep their offsets across the copy.
    offsets_.clear();
    // Offsets are taken before joined_ changes, because appending may reallocate it and leave the
    // old views dangling.
    for (const auto cell : cells_) offsets_.push_back(static_cast<std::size_t>(cell.data() - row.data()));
    // Only the first continuation copies the row; after that the row already is joined_.
    if (row.data() != joined_.data()) joined_.assign(row);
    joined_ += '\n';
    joined_ += lines_[static_cast<std::size_t>(line_position_)];
    row = joined_;
    for (std::size_t k = 0; k < cells_.size(); ++k) cells_[k] = row.substr(offsets_[k], cells_[k].size());
  }

  // Nothing follows the last separator, so the row ends in an empty cell: "a," gives "a" and "".
  if (start >= row.size()) {
    cells_.emplace_back();
  } else if (row[start] == '"') {
    const std::size_t rest = row.size() - start;
    cells_.push_back(rest >= 2 ? row.substr(start + 1, rest - 2) : std::string_view{});
  } else {
    cells_.push_back(row.substr(start));
  }
  if (in_quotes) throw TableLog::Fatal(core::ArgumentException(std::string(StringResources::InvalidCsvFormat)));
  return cells_;
}

}  // namespace bc::data::csv
