/*
 * Fills in the message texts and returns each exception by value; nothing here throws, so the
 * caller has to write the throw itself.
 */
#include "data/csv/csv_exceptions.h"

#include "data/csv/string_resources.h"
#include "platform/core/format.h"

namespace bc::data::csv {

CsvNotFoundHeaderRowException ThrowHelper::NotFoundHeader(std::string_view) {
  return CsvNotFoundHeaderRowException(std::string(StringResources::NotFoundHeaderRowIndex));
}

UnexpectedColumnTypeException ThrowHelper::UnexpectedColumnType(std::string_view member_path,
                                                                 std::string_view type_name) {
  return UnexpectedColumnTypeException(core::Format(StringResources::UnexpectedColumnType, member_path, type_name));
}

// The text arrives complete: DataModel::BindColumnIndex has already listed the unbound columns and
// the unexpected headers in it.
CsvMissingMemberException ThrowHelper::MissingMemeber(std::string message) {
  return CsvMissingMemberException(std::move(message));
}

CsvInvalidValuesException ThrowHelper::InvalidValues(std::string message) {
  return CsvInvalidValuesException(std::move(message));
}

}  // namespace bc::data::csv
