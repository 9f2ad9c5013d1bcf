#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "data/csv/column.h"
#include "data/csv/csv_header_reader.h"

namespace bc::data::csv {

// Binds one column to the header cells of one table read.
class ColumnBinder {
 public:
  explicit ColumnBinder(const IColumn& column);

  // Offers the reader's current cell. A column with children consumes the
  // run of cells its children accept (and, for an array or list, repeats of
  // the same group) and leaves the reader on the last cell consumed.
  bool TryConsumeHeader(CsvHeaderReader& reader);

  // This binder and every binder below it, depth first.
  void Flatten(std::vector<const ColumnBinder*>& out) const;

  const IColumn& Column() const { return *column_; }
  // Bound header cells: first inclusive, last exclusive.
  const std::optional<std::pair<std::int32_t, std::int32_t>>& Index() const { return index_; }

 private:
  bool OfferToChildren(CsvHeaderReader& reader);

  const IColumn* column_;
  std::vector<ColumnBinder> children_;
  std::optional<std::pair<std::int32_t, std::int32_t>> index_;
};

}  // namespace bc::data::csv
