#pragma once

#include <concepts>
#include <cstdint>
#include <source_location>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/core/errors.h"
#include "platform/engine/log_console.h"
#include "support/log/log_level.h"

namespace bc::support {

using engine::LogContext;

// An exception of the family, given as lvalue (returned by reference) or as a
// temporary (returned by value, so `throw Log.Fatal(Error("..."))` works).
template <typename E>
concept LoggableException = std::derived_from<std::remove_cvref_t<E>, core::Exception>;
template <typename E>
using FatalResult = std::conditional_t<std::is_lvalue_reference_v<E>, E, std::remove_cvref_t<E>>;

// Writes level-filtered lines. The caller's member, file and line come from
// the call site's std::source_location.
class IVLogger {
 public:
  virtual ~IVLogger() = default;

  virtual void Log(LogLevel level, std::string_view message, LogContext context = nullptr,
                   std::source_location caller = std::source_location::current()) = 0;
  virtual void Verbose(std::string_view message, LogContext context = nullptr,
                       std::source_location caller = std::source_location::current()) = 0;
  virtual void Debug(std::string_view message, LogContext context = nullptr,
                     std::source_location caller = std::source_location::current()) = 0;
  virtual void Info(std::string_view message, LogContext context = nullptr,
                    std::source_location caller = std::source_location::current()) = 0;
  virtual void Warning(std::string_view message, LogContext context = nullptr,
                       std::source_location caller = std::source_location::current()) = 0;
  virtual void Error(std::string_view message, LogContext context = nullptr,
                     std::source_location caller = std::source_location::current()) = 0;

  // Replaces the exception's message by its Fatal line; writes nothing.
  virtual void RewriteAsFatal(core::Exception& exception, LogContext context,
                              const std::source_location& caller) = 0;

  // The same exception, its message now the Fatal line, ready to be thrown.
  template <LoggableException E>
  FatalResult<E&&> Fatal(E&& exception, LogContext context = nullptr,
                         std::source_location caller = std::source_location::current()) {
    RewriteAsFatal(exception, context, caller);
    return std::forward<E>(exception);
  }
};

// The level options of a logger.
class IVLogOptions {
 public:
  virtual ~IVLogOptions() = default;
  virtual LogLevel GetLogLevel() const = 0;
  virtual void SetLogLevel(LogLevel level) = 0;
  virtual std::uint32_t GetLogEntryLines() const = 0;
  virtual void SetLogEntryLines(std::uint32_t lines) = 0;
  virtual bool IsEnableFlags(LogLevel level) const = 0;
  virtual void EnableFlags(LogLevel level) = 0;
  virtual void DisableFlags(LogLevel level) = 0;
};

}  // namespace bc::support
