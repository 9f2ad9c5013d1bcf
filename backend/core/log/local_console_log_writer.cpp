/*
 * Writes console lines in the colour of their level. Write picks the stream and colour, opens a
 * ForegroundColorScope, and writes the line while the scope holds the process-wide mutex. The
 * scope's destructor then puts back the colour that was recorded before it.
 */
#include "backend/core/log/local_console_log_writer.h"

#include <string_view>

#include "backend/core/log/lazy_default.h"

namespace bc::backend {
namespace {

// A terminal cannot be asked for its colour, so the console's colour is the
// one last set through a scope.
struct ConsoleColorState {
  // Guards `current` and also keeps coloured lines from mixing, since a scope holds it for its
  // whole life.
  std::mutex mutex;
  std::optional<ConsoleColor> current;
};

ConsoleColorState& ColorState() {
  static ConsoleColorState state;
  static const core::StaticReset reset{"backend::LocalConsoleLogWriter::ConsoleColor",
                                       [] { state.current.reset(); }};
  return state;
}

// Escape codes of the bright and dark foreground colours.
std::string_view Code(ConsoleColor color) {
  switch (color) {
    case ConsoleColor::DarkRed: return "31";
    case ConsoleColor::DarkGray: return "90";
    case ConsoleColor::Blue: return "94";
    case ConsoleColor::Red: return "91";
    case ConsoleColor::Yellow: return "93";
  }
  // Code 39 selects the terminal's default foreground.
  return "39";
}

}  // namespace

std::optional<ConsoleColor> LocalConsoleLogWriter::ColorOf(LogLevel level) {
  switch (level) {
    case LogLevel::Trace: return ConsoleColor::Blue;
    case LogLevel::Debug: return ConsoleColor::DarkGray;
    case LogLevel::Info: return std::nullopt;
    case LogLevel::Warn: return ConsoleColor::Yellow;
    case LogLevel::Error: return ConsoleColor::Red;
    case LogLevel::Fatal: return ConsoleColor::DarkRed;
  }
  return std::nullopt;
}

// Red gives ESC[91m, and no colour gives ESC[39m.
std::string LocalConsoleLogWriter::Escape(std::optional<ConsoleColor> color) {
  std::string escape = "\x1b[";
  escape += color ? Code(*color) : std::string_view("39");
  escape += 'm';
  return escape;
}

// The lock is the first member, so it is held before `saved_` reads the shared colour. The mutex
// is not recursive: a thread must not open a second scope inside its first.
LocalConsoleLogWriter::ForegroundColorScope::ForegroundColorScope(std::ostream& stream,
                                                                  std::optional<ConsoleColor> color)
    : lock_(ColorState().mutex), stream_(stream), saved_(ColorState().current) {
  // Without a colour the lock still stays held, so an Info line cannot land inside another
  // thread's coloured one.
  if (!color) return;
  const std::string escape = Escape(color);
  stream_.write(escape.data(), static_cast<std::streamsize>(escape.size()));
  ColorState().current = color;
  changed_ = true;
}

// The lock member is released after this body has run, so the colour is restored before another
// thread can write its line.
LocalConsoleLogWriter::ForegroundColorScope::~ForegroundColorScope() {
  if (!changed_) return;
  ColorState().current = saved_;
  try {
    const std::string escape = Escape(saved_);
    stream_.write(escape.data(), static_cast<std::streamsize>(escape.size()));
    stream_.flush();
  } catch (...) {
    // The failing write reaches the caller already; the colour state is restored.
  }
}

// Takes the same mutex, so a thread that has a scope open must not call it.
std::optional<ConsoleColor> LocalConsoleLogWriter::ForegroundColorScope::Current() {
  auto& state = ColorState();
  std::lock_guard lock(state.mutex);
  return state.current;
}

void LocalConsoleLogWriter::Write(const std::string& formattedResult, const LogEvent& source) {
  std::ostream& stream = StreamFor(source.level);
  // Must be opened before the line is written and live until after it.
  const ForegroundColorScope scope(stream, ColorOf(source.level));
  WriteLine(stream, formattedResult);
}

std::shared_ptr<LocalConsoleLogWriter> LocalConsoleLogWriter::Default() {
  static LazyDefault<std::shared_ptr<LocalConsoleLogWriter>> instance{
      "backend::LocalConsoleLogWriter::Default",
      [] { return std::make_shared<LocalConsoleLogWriter>(ILogFormatter::Default()); }};
  return instance.Get();
}

}  // namespace bc::backend
