/*
 * Gives each package its own logger, described by a constexpr kSpec. The structs built on
 * PackageLog or RestrictedPackageLog pass themselves as the template argument, so each gets a
 * separate static slot, made at first use with the start level of its spec. TableLog and
 * splash::Logger offer fewer calls and reach their slot through a private Impl.
 * EngineConsoleLogWriter uses no slot: its logger belongs to the object and gets its level in the
 * constructor.
 */
#pragma once

#include <source_location>
#include <string_view>

#include "support/log/package_logger.h"

namespace bc::support {

inline constexpr std::string_view kVelmora = "Velmora";

// Documentation pages of the packages. The ".invalid" host is reserved and
// never resolves: the links only label formatted lines.
namespace doc_links {
inline constexpr std::string_view kTime = "https://docs.velmora.invalid/packages/time";
inline constexpr std::string_view kWebView = "https://docs.velmora.invalid/packages/webview";
inline constexpr std::string_view kUserAgreement = "https://docs.velmora.invalid/packages/user-agreement";
inline constexpr std::string_view kLocalization = "https://docs.velmora.invalid/packages/localization";
inline constexpr std::string_view kTable = "https://docs.velmora.invalid/packages/table";
inline constexpr std::string_view kEventLogging = "https://docs.velmora.invalid/packages/event-logging";
inline constexpr std::string_view kAds = "https://docs.velmora.invalid/packages/ads";
inline constexpr std::string_view kAuth = "https://docs.velmora.invalid/packages/auth";
inline constexpr std::string_view kAppleSignIn = "https://docs.velmora.invalid/packages/apple-sign-in";
inline constexpr std::string_view kSplash = "https://docs.velmora.invalid/packages/splash";
inline constexpr std::string_view kBackendClient = "https://docs.velmora.invalid/packages/backend-client";
}  // namespace doc_links

// Configuration and environment.
struct ConfigVLog : PackageLog<ConfigVLog> {
  // Verbose and Debug go off without a look at the environment, so starting this logger never
  // calls VelmoraConfig::Env::IsProduction.
  static constexpr PackageLoggerSpec kSpec{kVelmora, "Configuration", "", StartLevel::VerboseDebugOffAlways};
};

// HTTP client.
struct VelmoraHttpVLog : PackageLog<VelmoraHttpVLog> {
  // Starts at 254, which lacks Verbose (1), and drops to 252 in production, where Debug (2) goes
  // too. Until the mask is changed, Debug lines therefore pass only outside production.
  static constexpr PackageLoggerSpec kSpec{kVelmora, "VelmoraHttp", "", StartLevel::VerboseDebugOffInProduction};
};

// Server-corrected clock.
struct VelmoraTimeLog : PackageLog<VelmoraTimeLog> {
  static constexpr PackageLoggerSpec kSpec{kVelmora, "VelmoraTime", doc_links::kTime,
                                           StartLevel::VerboseDebugOffInProduction};
};

// Web view.
struct WebViewVLog : PackageLog<WebViewVLog> {
  static constexpr PackageLoggerSpec kSpec{kVelmora, "VelmoraWebview", doc_links::kWebView,
                                           StartLevel::VerboseDebugOffInProduction};
};

// User agreement.
struct UserAgreementVLog : RestrictedPackageLog<UserAgreementVLog> {
  // 255 outside production and 254 in it, so Debug stays on in production and only Verbose goes.
  // With no EnableFlags in this form, a caller adds a level with SetLogLevel(GetLogLevel() |
  // LogLevel::Verbose).
  static constexpr PackageLoggerSpec kSpec{kVelmora, "UserAgreement", doc_links::kUserAgreement,
                                           StartLevel::AllOutsideProduction};
};

// Localised text table.
struct LocLog : PackageLog<LocLog> {
  static constexpr PackageLoggerSpec kSpec{kVelmora, "Localization", doc_links::kLocalization,
                                           StartLevel::VerboseDebugOffInProduction};
};

// Game-event logging client.
struct EventLoggingVLog : PackageLog<EventLoggingVLog> {
  static constexpr PackageLoggerSpec kSpec{kVelmora, "EventLogging", doc_links::kEventLogging,
                                           StartLevel::VerboseDebugOffInProduction};
};

// Ad service.
struct VelmoraAdsVLog : RestrictedPackageLog<VelmoraAdsVLog> {
  static constexpr PackageLoggerSpec kSpec{kVelmora, "VelmoraAds", doc_links::kAds, StartLevel::AllOutsideProduction};
};

// Sign-in and tokens.
struct AuthVLog : PackageLog<AuthVLog> {
  static constexpr PackageLoggerSpec kSpec{kVelmora, "VelmoraAuth", doc_links::kAuth,
                                           StartLevel::VerboseDebugOffInProduction};
};

// Session storage.
struct AuthSessionStorageVLog : RestrictedPackageLog<AuthSessionStorageVLog> {
  // The restricted form limits the calls, not the level: the mask starts as AuthVLog's does, 252
  // in production and 254 elsewhere.
  static constexpr PackageLoggerSpec kSpec{kVelmora, "AuthSessionManagement", "",
                                           StartLevel::VerboseDebugOffInProduction};
};

// Apple sign-in.
struct AppleSignInVLog : PackageLog<AppleSignInVLog> {
  // 254 in every environment, so Debug lines pass in production too.
  static constexpr PackageLoggerSpec kSpec{kVelmora, "AppleSignInVLog", doc_links::kAppleSignIn,
                                           StartLevel::Unchanged};
};

// CSV table engine and its sources: only Log, Warning and Fatal, each with a context object.
class TableLog {
 public:
  // Starts at 254, and the class has no call that changes the mask: a Verbose line (1 & 254 = 0)
  // is filtered out, a Debug line (2) passes.
  static constexpr PackageLoggerSpec kSpec{kVelmora, "Table", doc_links::kTable, StartLevel::Unchanged};

  // The default for caller is evaluated where Log is called, so it has to be a parameter and be
  // passed on; a location taken inside the body would point to this header.
  static void Log(LogLevel level, std::string_view message, LogContext context = nullptr,
                  std::source_location caller = std::source_location::current()) {
    Impl().Log(level, message, context, caller);
  }
  static void Warning(std::string_view message, LogContext context = nullptr,
                      std::source_location caller = std::source_location::current()) {
    Impl().Warning(message, context, caller);
  }
  // For a named exception E&& becomes an lvalue reference, for a temporary an rvalue reference.
  // std::forward keeps that kind, so the argument matches the result type.
  template <LoggableException E>
  static FatalResult<E&&> Fatal(E&& exception, LogContext context = nullptr,
                                std::source_location caller = std::source_location::current()) {
    return Impl().Fatal(std::forward<E>(exception), context, caller);
  }

 private:
  static VLogImpl& Impl();
};

namespace splash {

// The splash player's logger: Log, and Throw (Fatal under another name).
class Logger {
 public:
  static constexpr PackageLoggerSpec kSpec{kVelmora, "Splash", doc_links::kSplash, StartLevel::Unchanged};

  static void Log(LogLevel level, std::string_view message, LogContext context = nullptr,
                  std::source_location caller = std::source_location::current()) {
    Impl().Log(level, message, context, caller);
  }
  template <LoggableException E>
  static FatalResult<E&&> Throw(E&& exception, LogContext context = nullptr,
                                std::source_location caller = std::source_location::current()) {
    return Impl().Fatal(std::forward<E>(exception), context, caller);
  }

 private:
  static VLogImpl& Impl();
};

}  // namespace splash

// The backend client's writer to the engine console. Not static: each writer
// owns its logger, organisation "Nimbrel.V2", with every level enabled.
class EngineConsoleLogWriter {
 public:
  // Enabling all flags on top of 254 gives 255, so Verbose lines pass as well.
  static constexpr PackageLoggerSpec kSpec{"Nimbrel.V2", "Client", doc_links::kBackendClient, StartLevel::AllAlways};

  // Applies the level once. No static reset is registered here, so a later change of the mask
  // lasts as long as the writer.
  EngineConsoleLogWriter();
  // The reference is valid only while the writer lives, and changes through it touch this writer's
  // logger alone.
  VLogImpl& Logger() { return logger_; }

 private:
  VLogImpl logger_;
};

}  // namespace bc::support
