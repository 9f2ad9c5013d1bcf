#pragma once

#include <atomic>
#include <cstdint>
#include <limits>
#include <string>

#include "support/log/string_extensions.h"
#include "support/log/vlog_information.h"
#include "support/log/vlogger.h"

namespace bc::support {

// The logger of the log package: builds "VLog|LEVEL|Org.Package|message" lines
// and writes them to the engine's log console as one message each.
class VLogImpl : public IVLogger, public IVLogOptions {
 public:
  static constexpr std::string_view kSeparator = "|";
  // Every level but Verbose (bits 64 and 128 set too).
  static constexpr LogLevel kInitialLevel = static_cast<LogLevel>(254);
  static constexpr std::uint32_t kNoLineLimit = std::numeric_limits<std::uint32_t>::max();

  VLogImpl() = default;
  explicit VLogImpl(VLogInformation information) : information_(std::move(information)) {}

  using IVLogger::Fatal;

  void Log(LogLevel level, std::string_view message, LogContext context = nullptr,
           std::source_location caller = std::source_location::current()) override;
  void Verbose(std::string_view message, LogContext context = nullptr,
               std::source_location caller = std::source_location::current()) override;
  void Debug(std::string_view message, LogContext context = nullptr,
             std::source_location caller = std::source_location::current()) override;
  void Info(std::string_view message, LogContext context = nullptr,
            std::source_location caller = std::source_location::current()) override;
  void Warning(std::string_view message, LogContext context = nullptr,
               std::source_location caller = std::source_location::current()) override;
  void Error(std::string_view message, LogContext context = nullptr,
             std::source_location caller = std::source_location::current()) override;
  void RewriteAsFatal(core::Exception& exception, LogContext context, const std::source_location& caller) override;

  LogLevel GetLogLevel() const override { return level_.load(std::memory_order_relaxed); }
  void SetLogLevel(LogLevel level) override { level_.store(level, std::memory_order_relaxed); }
  std::uint32_t GetLogEntryLines() const override { return entry_lines_.load(std::memory_order_relaxed); }
  void SetLogEntryLines(std::uint32_t lines) override { entry_lines_.store(lines, std::memory_order_relaxed); }
  bool IsEnableFlags(LogLevel level) const override { return SharesBits(GetLogLevel(), level); }
  void EnableFlags(LogLevel level) override;
  void DisableFlags(LogLevel level) override;

  const VLogInformation& Information() const { return information_; }

  // The whole line of a message at `level` as it is written.
  std::string CreateMessage(LogLevel level, std::string_view message, const std::source_location& caller) const;
  // The first GetLogEntryLines() lines coloured one by one, the rest as one block.
  std::string FormatMainMessage(std::string_view message, const Color& color) const;

  static Color LevelColor(LogLevel level);

 private:
  VLogInformation information_;
  std::atomic<LogLevel> level_{kInitialLevel};
  std::atomic<std::uint32_t> entry_lines_{kNoLineLimit};
};

// The bare member name out of a compiler's function signature
// ("void bc::Foo::Bar(int)" gives "Bar").
std::string_view CallerMemberName(const std::source_location& caller);
// The last component of the caller's file path.
std::string_view CallerFileName(const std::source_location& caller);

}  // namespace bc::support
