/*
 * Matches a tree of columns against header names and records which cells each column owns.
 * TryConsumeHeader and OfferToChildren call each other down the tree, with a sub-reader cut per
 * level, so the caller's reader moves only on success.
 */
#include "data/csv/column_binder.h"

#include <algorithm>

namespace bc::data::csv {

ColumnBinder::ColumnBinder(const IColumn& column) : column_(&column) {
  children_.reserve(column.Children().size());
  for (const auto& child : column.Children()) children_.emplace_back(*child);
}

bool ColumnBinder::OfferToChildren(CsvHeaderReader& reader) {
  for (auto& child : children_) {
    if (child.TryConsumeHeader(reader)) return true;
  }
  return false;
}

bool ColumnBinder::TryConsumeHeader(CsvHeaderReader& reader) {
  // A bound column refuses further cells, so a repeated name ends the run of children below.
  if (index_) return false;
  const std::int32_t first = reader.AbsoluteIndex();
  if (children_.empty()) {
    if (column_->Name() != reader.Peek()) return false;
    index_ = {first, first + 1};
    return true;
  }

  CsvHeaderReader child_reader(reader, 0);
  if (!OfferToChildren(child_reader)) return false;
  std::int32_t last = child_reader.Index();
  while (true) {
    child_reader.Next();
    if (!child_reader.HasCell() || !OfferToChildren(child_reader)) break;
    last = child_reader.Index();
  }

  if (column_->IsArray()) {
    // Further elements repeat the first element's group of names.
    const std::int32_t width = last + 1;
    const auto group = child_reader(0, width);
    std::int32_t next = width;
    // Repeats widen only this column's range; the children keep the first group. With "Id,A,B,A,B"
    // and the reader on cell 1, width is 2, last becomes 3 and the range is {1, 5}.
    while (next + width <= child_reader.Count() && std::ranges::equal(child_reader(next, next + width), group)) {
      next += width;
    }
    last = next - 1;
  }

  reader.SetIndex(reader.Index() + last);
  index_ = {first, first + last + 1};
  return true;
}

void ColumnBinder::Flatten(std::vector<const ColumnBinder*>& out) const {
  out.push_back(this);
  for (const auto& child : children_) child.Flatten(out);
}

}  // namespace bc::data::csv
