#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>

#include "backend/core/log/console_log_writer.h"

namespace bc::backend {

// Colours of the standard 16-colour console palette that the developer
// console uses, by their palette numbers.
enum class ConsoleColor { DarkRed = 4, DarkGray = 8, Blue = 9, Red = 12, Yellow = 14 };

// The console writer for developers: each line in its level's colour
// (Info keeps the current colour), written as ANSI escapes.
class LocalConsoleLogWriter : public ConsoleLogWriter {
 public:
  using ConsoleLogWriter::ConsoleLogWriter;
  using ILogWriter::Write;
  void Write(const std::string& formattedResult, const LogEvent& source) override;

  static std::shared_ptr<LocalConsoleLogWriter> Default();

  // None for Info and for values outside the levels.
  static std::optional<ConsoleColor> ColorOf(LogLevel level);
  // The escape that selects `color`, or the terminal's default colour.
  static std::string Escape(std::optional<ConsoleColor> color);

  // Holds the process-wide console lock while a line is written: saves the
  // console's foreground colour, sets the chosen one, and on closing (also
  // when the write failed) puts the saved one back and releases the lock.
  class ForegroundColorScope {
   public:
    ForegroundColorScope(std::ostream& stream, std::optional<ConsoleColor> color);
    ~ForegroundColorScope();
    ForegroundColorScope(const ForegroundColorScope&) = delete;
    ForegroundColorScope& operator=(const ForegroundColorScope&) = delete;

    // The colour the console shows outside every scope; tests look at it.
    static std::optional<ConsoleColor> Current();

   private:
    std::unique_lock<std::mutex> lock_;
    std::ostream& stream_;
    std::optional<ConsoleColor> saved_;
    bool changed_ = false;
  };
};

}  // namespace bc::backend
