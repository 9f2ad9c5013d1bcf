/*
 * Pairs the header cells with the top-level columns of a row class and turns the result into the
 * list that ReadRowInto walks for each row. BindColumnIndex must run first: until then bound_ is
 * empty and required_cells_ is 0, so rows would keep their defaults. Mismatches are gathered over
 * the whole header, so one exception names them all.
 */
#include "data/csv/data_model.h"

#include <algorithm>

#include "data/csv/csv_exceptions.h"
#include "data/csv/string_resources.h"
#include "platform/core/format.h"

namespace bc::data::csv {
namespace {

std::string Join(const std::vector<std::string>& items) {
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += ", ";
    out += items[i];
  }
  return out;
}

}  // namespace

DataModel::DataModel(const std::vector<std::unique_ptr<IColumn>>& columns, std::string row_class_name)
    : row_class_name_(std::move(row_class_name)) {
  binders_.reserve(columns.size());
  for (const auto& column : columns) binders_.emplace_back(*column);
}

void DataModel::BindColumnIndex(CsvHeaderReader& reader, const CsvSerializerSettings& settings) {
  const std::string_view prefix = settings.SkipColumnPrefix;
  std::vector<ColumnBinder*> remaining;
  for (auto& binder : binders_) remaining.push_back(&binder);
  std::vector<std::string> unexpected;

  while (reader.HasCell() && !remaining.empty()) {
    const std::string_view cell = reader.Peek();
    if (cell.find(prefix) == std::string_view::npos) {
      // The first binder to accept wins, in column order. It leaves the reader on its last
      // consumed cell, so the Next below steps past the whole range.
      auto accepted = std::find_if(remaining.begin(), remaining.end(),
                                   [&](ColumnBinder* binder) { return binder->TryConsumeHeader(reader); });
      if (accepted != remaining.end()) {
        // Once removed, the column takes no second cell with its name.
        remaining.erase(accepted);
      } else {
        unexpected.emplace_back(cell);
      }
    }
    reader.Next();
  }
  for (; reader.HasCell(); reader.Next()) {
    const std::string_view cell = reader.Peek();
    if (!cell.empty() && !cell.starts_with(prefix)) unexpected.emplace_back(cell);
  }

  std::vector<std::string> unbound;
  std::vector<const ColumnBinder*> flat;
  // Flattened so that a missing nested column is reported under its own path, even when its parent
  // was bound.
  for (const auto& binder : binders_) binder.Flatten(flat);
  for (const auto* binder : flat) {
    if (!binder->Index()) unbound.push_back(binder->Column().Path());
  }

  if ((!unbound.empty() || !unexpected.empty()) && settings.MissingMemberHandling != EMissingMemberHandling::IGNORE) {
    std::string message = core::Format(StringResources::MissingMemberExceptionHeadline, row_class_name_);
    if (!unbound.empty()) {
      message += '\n';
      message += core::Format(StringResources::RemainUnbindedColumn, "\n- " + Join(unbound));
    }
    if (!unexpected.empty()) {
      message += '\n';
      message += core::Format(StringResources::UnexpectedHeader, "\n- " + Join(unexpected));
    }
    throw ThrowHelper::MissingMemeber(std::move(message));
  }

  bound_.clear();
  required_cells_ = 0;
  for (const auto& binder : binders_) {
    // Reached with an unbound column only under IGNORE; its member then keeps the row's default.
    if (!binder.Index()) continue;
    const auto [first, last] = *binder.Index();
    bound_.push_back({&binder.Column(), static_cast<std::size_t>(first), static_cast<std::size_t>(last - first)});
    // The highest range end is the least cell count a row may have: a range {1, 5} stores first 1
    // and count 4, and requires 5 cells.
    required_cells_ = std::max(required_cells_, static_cast<std::size_t>(last));
  }
}

void DataModel::ThrowTooFewCells() { throw core::IndexOutOfRangeException("Index was outside the bounds of the array."); }

}  // namespace bc::data::csv
