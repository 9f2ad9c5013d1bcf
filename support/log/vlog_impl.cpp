/*
 * Turns a level, a message and a call site into one text line and sends it to the engine's log
 * console. The level methods forward to Log, which filters by the level mask, has CreateMessage
 * build the line and picks the console channel. RewriteAsFatal takes the other path: it puts the
 * same kind of line into an exception without asking the mask. The mask and the line limit are
 * relaxed atomics, so threads may change them while others log.
 */
#include "support/log/vlog_impl.h"

#include <cctype>

#include "platform/core/format.h"
#include "platform/engine/log_console.h"
#include "support/log/log_util.h"

namespace bc::support {
namespace {

constexpr Color kWhite{1.0f, 1.0f, 1.0f};
constexpr std::string_view kLocationHex = "202020";

std::string UpperAscii(std::string text) {
  for (auto& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Where the parameter list opens: the first '(' that does not begin one of
// clang's spellings of an unnamed scope, "(anonymous namespace)" or
// "(anonymous class)", which stand inside the qualified name.
std::size_t ParameterListStart(std::string_view name) {
  // In "void bc::(anonymous namespace)::Foo::Bar(int)" the first parenthesis is skipped and the
  // one before "int" is returned.
  auto paren = name.find('(');
  while (paren != std::string_view::npos && name.substr(paren + 1).starts_with("anonymous ")) {
    paren = name.find('(', paren + 1);
  }
  return paren;
}

}  // namespace

Color VLogImpl::LevelColor(LogLevel level) {
  // Matches single bits only, so a combination such as 8 | 16 falls through to white.
  switch (static_cast<std::uint8_t>(level)) {
    case 1: return {0.75f, 0.75f, 0.75f};
    case 2: return {0.34117648f, 0.68235296f, 1.0f};
    case 4: return kWhite;
    case 8: return {1.0f, 0.92156863f, 0.015686275f};
    case 16: return {0.95686275f, 0.40784314f, 0.33333334f};
    case 32: return {1.0f, 0.5f, 1.0f};
    default: return kWhite;
  }
}

void VLogImpl::Log(LogLevel level, std::string_view message, LogContext context, std::source_location caller) {
  // Filtering comes first, so a disabled level costs no formatting.
  if (!IsEnableFlags(level)) return;
  const auto line = CreateMessage(level, message, caller);
  // Compares whole values, not bits: Fatal or a combined level goes out through the plain channel.
  if (level == LogLevel::Warning) {
    engine::LogConsole::LogWarning(line, context, caller);
  } else if (level == LogLevel::Error) {
    engine::LogConsole::LogError(line, context, caller);
  } else {
    engine::LogConsole::Log(line, context, caller);
  }
}

void VLogImpl::Verbose(std::string_view message, LogContext context, std::source_location caller) {
  Log(LogLevel::Verbose, message, context, caller);
}
void VLogImpl::Debug(std::string_view message, LogContext context, std::source_location caller) {
  Log(LogLevel::Debug, message, context, caller);
}
void VLogImpl::Info(std::string_view message, LogContext context, std::source_location caller) {
  Log(LogLevel::Info, message, context, caller);
}
void VLogImpl::Warning(std::string_view message, LogContext context, std::source_location caller) {
  Log(LogLevel::Warning, message, context, caller);
}
void VLogImpl::Error(std::string_view message, LogContext context, std::source_location caller) {
  Log(LogLevel::Error, message, context, caller);
}

void VLogImpl::RewriteAsFatal(core::Exception& exception, LogContext, const std::source_location& caller) {
  // The line is built from the old message before that is replaced; a second call would wrap the
  // already rewritten line again.
  exception.SetMessage(CreateMessage(LogLevel::Fatal, exception.Message(), caller));
}

void VLogImpl::EnableFlags(LogLevel level) {
  auto current = level_.load(std::memory_order_relaxed);
  // A failed exchange reloads current, so the bits are merged into the newest mask and a
  // concurrent change is not lost. Enabling 1 on 254 gives 255.
  while (!level_.compare_exchange_weak(current, current | level, std::memory_order_relaxed)) {
  }
}

void VLogImpl::DisableFlags(LogLevel level) {
  auto current = level_.load(std::memory_order_relaxed);
  // Same retry as in EnableFlags; removing 4 from 254 leaves 250.
  while (!level_.compare_exchange_weak(current, current & ~level, std::memory_order_relaxed)) {
  }
}

std::string VLogImpl::CreateMessage(LogLevel level, std::string_view message,
                                    const std::source_location& caller) const {
  const Color color = LevelColor(level);
  std::string package;
  // The separator travels with the package, so a logger without one leaves no empty field in the
  // line.
  if (!information_.IsEmpty()) package = information_.ToString() + std::string(kSeparator);
  const auto level_text = ToFormatColor(UpperAscii(LogLevelText(level)), color);
  const auto name_text = ToFormatColor("VLog", kWhite);

  std::string line = name_text;
  line.append(kSeparator).append(level_text).append(kSeparator).append(package);
  // Without formatting the line ends with the raw message and carries no call site.
  if (!LogUtil::IsFormattingEnabled()) {
    line.append(message);
    return line;
  }
  // Reads like "Foo.cpp:12 → Bar( )"; the link below still gets the full path, since the shortened
  // name could not locate the file.
  const auto location = core::Format("{0}:{1} \u2192 {2}( )", CallerFileName(caller), caller.line(),
                                     CallerMemberName(caller));
  const auto linked = ToLinkReference(ToFormatColor(location, kLocationHex), caller.file_name(), caller.line());
  line.append(FormatMainMessage(message, color)).append(" (at <b>").append(linked).append("</b>)");
  return line;
}

std::string VLogImpl::FormatMainMessage(std::string_view message, const Color& color) const {
  const auto limit = GetLogEntryLines();
  if (limit == 0) return std::string(message);
  std::string result;
  std::string_view rest = message;
  // With limit 2, "a\nb\nc\nd" gives "a" and "b" coloured separately and "c\nd" as one block. A
  // limit of 0 has already returned the text uncoloured.
  for (std::uint32_t pieces = 0; pieces < limit; ++pieces) {
    const auto feed = rest.find('\n');
    if (feed == std::string_view::npos) break;
    result.append(ToFormatColor(rest.substr(0, feed), color)).append("\n");
    rest.remove_prefix(feed + 1);
  }
  result.append(ToFormatColor(rest, color));
  return result;
}

std::string_view CallerMemberName(const std::source_location& caller) {
  std::string_view name = caller.function_name();
  // The parameters must go first, because their types can hold "::" and blanks too. The blank is
  // cut last for functions without a scope: "int main(int)" becomes "int main", then "main".
  if (const auto paren = ParameterListStart(name); paren != std::string_view::npos) name = name.substr(0, paren);
  if (const auto scope = name.rfind("::"); scope != std::string_view::npos) name.remove_prefix(scope + 2);
  if (const auto blank = name.rfind(' '); blank != std::string_view::npos) name.remove_prefix(blank + 1);
  return name;
}

std::string_view CallerFileName(const std::source_location& caller) {
  // Accepts both slash styles; a path with neither is returned whole.
  std::string_view path = caller.file_name();
  if (const auto slash = path.find_last_of("/\\"); slash != std::string_view::npos) path.remove_prefix(slash + 1);
  return path;
}

}  // namespace bc::support
