/*
 * Holds the message formats of the CSV package, mostly in Korean, as compile-time text; whoever
 * fills one must match its arguments to the placeholder numbers.
 */
#pragma once

#include <string_view>

namespace bc::data::csv {

// The library's message texts; placeholders are positional ("{0}").
struct StringResources {
  static constexpr std::string_view NotFoundHeaderRowIndex =
      "Header Row를 찾을 수 업습니다. (CsvSerializerSettings.FirstColumnName 값(default:\"Id\")을 확인해주세요.)";
  static constexpr std::string_view UnexpectedColumnType = "알 수 없는 ColumnType입니다. path:{0}, type:{1}";
  static constexpr std::string_view MissingMemberExceptionHeadline = "{0}] 알 수 없는 Header가 존재합니다.";
  static constexpr std::string_view RemainUnbindedColumn = "CSV Header와 매칭되지 않는 TableData 필드가 존재합니다. {0}";
  static constexpr std::string_view UnexpectedHeader = "TableData에서 확인 할 수 없는 CSV Header가 있습니다. {0}";
  static constexpr std::string_view InvalidValuesExceptionHeadline = "유효하지 않은 값이 존재합니다.";
  // {0} is the member's path, which locates a bad value inside a nested class, and {2} is the cell
  // as it was read.
  static constexpr std::string_view EnumTryParseFailed = "[{0}] 알 수 없는 Enum 값입니다. enumType:{1}, value:[{2}]";
  static constexpr std::string_view TryParseFailed = "[{0}] {1}.TryParse에 실패했습니다. value:[{2}]";
  static constexpr std::string_view ArrayParseFailed =
      "[{0}] 테이블의 {1}.TryParse에 실패했습니다. Column : [{2}], value:[{3}]";
  // A value of 11 with bounds 1 and 10 ends as value:[11], range:(1 ~ 10).
  static constexpr std::string_view ValueOutOfRange = "[{0}] Range를 벗어났습니다. value:[{1}], range:({2} ~ {3})";

  // The row reader's own texts.
  static constexpr std::string_view CsvReadFailed = "CSV 파일 읽기에 실패했습니다. line.{0}";
  static constexpr std::string_view InvalidCsvFormat = "invalid csv file format!";
};

}  // namespace bc::data::csv
