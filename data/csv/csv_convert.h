#pragma once

#include <exception>
#include <string_view>
#include <vector>

#include "data/csv/csv_header_reader.h"
#include "data/csv/csv_serializer_settings.h"
#include "data/csv/csv_stream.h"
#include "data/csv/data_model.h"
#include "data/csv/data_type_mapper.h"
#include "data/csv/invalid_value_capture.h"
#include "data/csv/velmora_table_setting.h"

namespace bc::data::csv {

struct CsvConvert {
  // The rows of one table text, in text order. Bad cell values are reported
  // as one warning and leave their members at the row's defaults.
  template <typename Row>
  static std::vector<Row> DeserializeArray(std::string_view text, const CsvSerializerSettings* settings = nullptr) {
    const CsvSerializerSettings defaults = CsvSerializerSettings::Create();
    const CsvSerializerSettings& use = settings != nullptr ? *settings : defaults;

    // Values collected before a failure belong to no table; drop them.
    struct DiscardOnFailure {
      int pending = std::uncaught_exceptions();
      ~DiscardOnFailure() {
        if (std::uncaught_exceptions() > pending) InvalidValueCapture::Discard();
      }
    } discard;

    CsvStream stream(text);
    CsvHeaderReader reader(stream.GetHeaderRow(use.FirstColumnName));
    const auto mapper = DataTypeMapper<Row>::Get();
    DataModel model(mapper->Columns(), mapper->TypeName());
    model.BindColumnIndex(reader, use);
    const std::int32_t start = VelmoraTableSetting::Current()->DataStartLine;
    stream.SetRow(start);

    std::vector<Row> rows;
    const auto lines = static_cast<std::int64_t>(stream.Lines().size());
    if (lines >= start) rows.reserve(static_cast<std::size_t>(lines - start + 1));
    while (stream.Read()) {
      const auto& cells = stream.GetRowData();
      model.ReadRowInto(rows.emplace_back(), cells);
    }
    InvalidValueCapture::ThrowIfHasValues();
    return rows;
  }
};

}  // namespace bc::data::csv
