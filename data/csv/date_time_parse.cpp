// The date library's parser trips a false maybe-uninitialized warning in
// <chrono> when optimised with GCC; the pragma must precede every include.
// clang has no such warning and rejects its name.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include <date/date.h>

#include <locale>
#include <sstream>

#include "data/csv/cell_parsers.h"

namespace bc::data::csv {

std::optional<DateTime> ParseDateTimeCell(std::string_view text) {
  // Forms tried in order; each must consume the whole text.
  static constexpr const char* kZoned[] = {
      "%Y-%m-%dT%H:%M:%S%Ez", "%Y-%m-%d %H:%M:%S%Ez", "%Y-%m-%dT%H:%M%Ez", "%Y-%m-%dT%H:%M:%S%z",
      "%Y-%m-%d %H:%M:%S %Ez",
  };
  static constexpr const char* kUtc[] = {
      "%Y-%m-%dT%H:%M:%SZ", "%Y-%m-%d %H:%M:%SZ", "%Y-%m-%dT%H:%MZ",
  };
  static constexpr const char* kPlain[] = {
      "%Y-%m-%dT%H:%M:%S", "%Y-%m-%d %H:%M:%S", "%Y-%m-%dT%H:%M",     "%Y-%m-%d %H:%M",
      "%Y-%m-%d",          "%Y/%m/%d %H:%M:%S", "%Y/%m/%d %H:%M",     "%Y/%m/%d",
      "%m/%d/%Y %H:%M:%S", "%m/%d/%Y %H:%M",    "%m/%d/%Y %I:%M:%S %p", "%m/%d/%Y %I:%M %p",
      "%m/%d/%Y",
  };
  const std::string input(text);
  auto attempt = [&](const char* format, bool zoned) -> std::optional<DateTime> {
    std::istringstream stream(input);
    stream.imbue(std::locale::classic());
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    date::sys_time<Ticks> parsed;
    std::chrono::minutes offset{0};
    if (zoned) {
      stream >> date::parse(format, parsed, offset);
    } else {
      stream >> date::parse(format, parsed);
    }
    if (stream.fail()) return std::nullopt;
    if (stream.peek() != std::char_traits<char>::eof()) return std::nullopt;
    // Parsing into a system time already applies a parsed offset.
    const std::int64_t ticks = DateTime::kUnixEpochTicks + parsed.time_since_epoch().count();
    if (ticks < 0 || ticks > DateTime::kMaxTicks) return std::nullopt;
    return DateTime(ticks, core::DateTimeKind::Utc);
  };
  for (const char* f : kZoned) {
    if (auto v = attempt(f, true)) return v;
  }
  for (const char* f : kUtc) {
    if (auto v = attempt(f, false)) return v;
  }
  for (const char* f : kPlain) {
    if (auto v = attempt(f, false)) return v;
  }
  return std::nullopt;
}

}  // namespace bc::data::csv
