/*
 * Declares the exception types of the CSV code and the helpers that build them. Four of the types
 * derive from CsvConvertException, so one handler for that base catches them all.
 */
#pragma once

#include <string>
#include <string_view>

#include "platform/core/errors.h"

namespace bc::data::csv {

// The BaseType alias lets the constructors be inherited when Base is a qualified name such as
// core::Exception, where writing Base::Base would not compile. TypeName returns the class name as
// a literal, so the view stays valid for the whole run.
#define BC_CSV_EXCEPTION(Name, Base)                                      \
  class Name : public Base {                                              \
    using BaseType = Base;                                                \
                                                                          \
   public:                                                                \
    using BaseType::BaseType;                                             \
    std::string_view TypeName() const noexcept override { return #Name; } \
  };

// Base of the library's own failures; malformed row text is an
// ArgumentException instead.
BC_CSV_EXCEPTION(CsvConvertException, core::Exception)
BC_CSV_EXCEPTION(CsvNotFoundHeaderRowException, CsvConvertException)
BC_CSV_EXCEPTION(UnexpectedColumnTypeException, CsvConvertException)
BC_CSV_EXCEPTION(CsvMissingMemberException, CsvConvertException)
BC_CSV_EXCEPTION(CsvInvalidValuesException, CsvConvertException)

#undef BC_CSV_EXCEPTION

struct ThrowHelper {
  // The first column name is not part of the message.
  static CsvNotFoundHeaderRowException NotFoundHeader(std::string_view first_column_name);
  static UnexpectedColumnTypeException UnexpectedColumnType(std::string_view member_path, std::string_view type_name);
  static CsvMissingMemberException MissingMemeber(std::string message);
  static CsvInvalidValuesException InvalidValues(std::string message);
};

}  // namespace bc::data::csv
