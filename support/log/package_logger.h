#pragma once

#include <atomic>
#include <mutex>
#include <source_location>
#include <string_view>

#include "support/log/vlog_impl.h"

namespace bc::support {

// How a package logger's mask is set when it is made.
enum class StartLevel {
  Unchanged,                    // 254
  VerboseDebugOffInProduction,  // Verbose and Debug disabled when the environment is production
  AllOutsideProduction,         // 255 unless the environment is production
  VerboseDebugOffAlways,        // Verbose and Debug disabled in every environment
  AllAlways,                    // 255 in every environment
};

struct PackageLoggerSpec {
  std::string_view organization;
  std::string_view display_name;
  std::string_view documentation_link;
  StartLevel start_level = StartLevel::Unchanged;
};

// Applies a start level to a fresh mask, reading the build's environment.
void ApplyStartLevel(IVLogOptions& options, StartLevel start_level);

// Owns one package's logger. The logger is made at first use with its start
// level; a static reset makes the next use start again from that level.
class PackageLoggerSlot {
 public:
  explicit PackageLoggerSlot(const PackageLoggerSpec& spec);
  VLogImpl& Get();

 private:
  void Reset();

  PackageLoggerSpec spec_;
  VLogImpl logger_;
  std::atomic<bool> ready_{false};
  std::mutex mutex_;
};

// The common form of a package logger: a static class over its one logger.
// A package declares `struct XLog : PackageLog<XLog> { static constexpr PackageLoggerSpec kSpec{...}; };`.
template <typename Package>
class PackageLog {
 public:
  static VLogImpl& Logger() {
    static PackageLoggerSlot slot(Package::kSpec);
    return slot.Get();
  }
  static LogLevel GetLogLevel() { return Logger().GetLogLevel(); }
  static void SetLogLevel(LogLevel level) { Logger().SetLogLevel(level); }
  static void EnableFlags(LogLevel level) { Logger().EnableFlags(level); }
  static void DisableFlags(LogLevel level) { Logger().DisableFlags(level); }

  static void Verbose(std::string_view message, std::source_location caller = std::source_location::current()) {
    Logger().Verbose(message, nullptr, caller);
  }
  static void Debug(std::string_view message, std::source_location caller = std::source_location::current()) {
    Logger().Debug(message, nullptr, caller);
  }
  static void Info(std::string_view message, std::source_location caller = std::source_location::current()) {
    Logger().Info(message, nullptr, caller);
  }
  static void Warning(std::string_view message, std::source_location caller = std::source_location::current()) {
    Logger().Warning(message, nullptr, caller);
  }
  static void Error(std::string_view message, std::source_location caller = std::source_location::current()) {
    Logger().Error(message, nullptr, caller);
  }
  template <LoggableException E>
  static FatalResult<E&&> Fatal(E&& exception, std::source_location caller = std::source_location::current()) {
    return Logger().Fatal(std::forward<E>(exception), nullptr, caller);
  }
};

// The common form without `Logger`, `EnableFlags` and `DisableFlags`.
template <typename Package>
class RestrictedPackageLog : private PackageLog<Package> {
  using Base = PackageLog<Package>;

 public:
  using Base::Debug;
  using Base::Error;
  using Base::Fatal;
  using Base::GetLogLevel;
  using Base::Info;
  using Base::SetLogLevel;
  using Base::Verbose;
  using Base::Warning;
};

}  // namespace bc::support
