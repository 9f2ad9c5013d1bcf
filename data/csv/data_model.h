#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/csv/column_binder.h"
#include "data/csv/csv_header_reader.h"
#include "data/csv/csv_serializer_settings.h"

namespace bc::data::csv {

// The binding of one table read: one binder per top-level column.
class DataModel {
 public:
  DataModel(const std::vector<std::unique_ptr<IColumn>>& columns, std::string row_class_name);

  // Binds the header; a mismatch raises CsvMissingMemberException unless
  // the settings say IGNORE.
  void BindColumnIndex(CsvHeaderReader& reader, const CsvSerializerSettings& settings);

  // Hands each bound column the cells of its range. A row with fewer cells
  // than the bound ranges need fails the read.
  template <typename Row>
  Row ReadRow(std::span<const std::string_view> cells) const {
    Row row{};
    ReadRowInto(row, cells);
    return row;
  }
  // The same into a row made by the caller (a new row in place).
  template <typename Row>
  void ReadRowInto(Row& row, std::span<const std::string_view> cells) const {
    if (cells.size() < required_cells_) ThrowTooFewCells();
    for (const auto& bound : bound_) bound.column->Setter(&row, cells.subspan(bound.first, bound.count));
  }

 private:
  struct Bound {
    const IColumn* column;
    std::size_t first;
    std::size_t count;
  };
  [[noreturn]] static void ThrowTooFewCells();

  std::string row_class_name_;
  std::vector<ColumnBinder> binders_;
  std::vector<Bound> bound_;
  std::size_t required_cells_ = 0;
};

}  // namespace bc::data::csv
