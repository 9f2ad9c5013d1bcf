#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "data/csv/csv_convert.h"

namespace bc::data {

// A table source: the text of each table by name.
class IDataLoader {
 public:
  virtual ~IDataLoader() = default;

  // The rows of the table, read with the default reader settings; none when
  // the source has no rows for it.
  template <typename Row>
  std::optional<std::vector<Row>> Load(std::string_view table_name) {
    const auto text = LoadText(table_name);
    if (!text) return std::nullopt;
    return csv::CsvConvert::DeserializeArray<Row>(*text);
  }

  // The table's whole CSV text, or none; a source may raise for a table it
  // does not hold.
  virtual std::optional<std::string_view> LoadText(std::string_view table_name) = 0;
};

}  // namespace bc::data
