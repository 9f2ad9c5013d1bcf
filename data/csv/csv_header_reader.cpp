/*
 * Splits a header line into cells and cuts sub-readers that share them but move their own cursor.
 * Cells are views, so the header text must outlive every reader.
 */
#include "data/csv/csv_header_reader.h"

namespace bc::data::csv {

CsvHeaderReader::CsvHeaderReader(std::string_view header_line) {
  auto cells = std::make_shared<std::vector<std::string_view>>();
  std::size_t start = 0;
  while (true) {
    const auto comma = header_line.find(',', start);
    if (comma == std::string_view::npos) {
      // The tail is kept even when empty: "a," gives two cells.
      cells->push_back(header_line.substr(start));
      break;
    }
    cells->push_back(header_line.substr(start, comma - start));
    start = comma + 1;
  }
  storage_ = std::move(cells);
  tokens_ = *storage_;
}

CsvHeaderReader::CsvHeaderReader(const CsvHeaderReader& parent, std::int32_t offset)
    : parent_(&parent), storage_(parent.storage_) {
  const std::int32_t first = parent.index_ + offset;
  // Clamped, so a start past the end gives an empty reader.
  const std::size_t skip = std::min(static_cast<std::size_t>(std::max(first, 0)), parent.tokens_.size());
  tokens_ = parent.tokens_.subspan(skip);
  base_ = parent.base_ + static_cast<std::int32_t>(skip);
}

}  // namespace bc::data::csv
