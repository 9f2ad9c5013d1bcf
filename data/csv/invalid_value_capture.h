#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace bc::data::csv {

// Collects the cells that failed to convert while one table is read, and
// reports them together once the table is done. Bad values never fail the
// read: the member keeps its default.
class InvalidValueCapture {
 public:
  static void EnumParseFailed(std::string_view path, std::string_view enum_full_name, std::string_view value);
  static void TryParseFailed(std::string_view path, std::string_view type_name, std::string_view value);
  static void ArrayParseFailed(std::string_view row_class_name, std::string_view element_full_name,
                               std::string_view member_name, std::string_view value);
  static void OutOfRange(std::string_view path, std::int64_t value, std::optional<std::int64_t> minimum,
                         std::optional<std::int64_t> maximum);

  // Writes the collected messages as one warning (headline first, one
  // message per line), hands the same text to the warning listener, and
  // empties the list. Never throws.
  static void ThrowIfHasValues();
  // Drops collected messages without reporting (a read that failed).
  static void Discard();
  static bool HasValues();

  // The load that reads tables listens here, so that bad values also reach
  // its warning report. One listener; none by default.
  using WarningListener = std::function<void(const std::string& text)>;
  static void SetWarningListener(WarningListener listener);
};

}  // namespace bc::data::csv
