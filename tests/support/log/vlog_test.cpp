/*
 * Checks the logging code from the level names up to the package loggers. A call on a static front
 * such as VLog goes to its logger, is dropped or kept by the level flags, and becomes one line of
 * the form tag, level, package and message joined by bars, which LogCapture collects for
 * comparison. The loggers, the formatting switch and the environment flags are static state that
 * several tests change without putting back, so each test counts on starting from the defaults.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/statics.h"
#include "platform/engine/capture_sink.h"
#include "support/config/velmora_config.h"
#include "support/log/log_util.h"
#include "support/log/package_loggers.h"
#include "support/log/vlog.h"
#include "support/log/vlog_impl.h"

namespace bc::support {
namespace {

using engine::LogCapture;
using engine::LogSeverity;
using Lines = std::vector<std::string>;

// Levels are bit flags and the text lists the names from the lowest bit up: 24 is 8 + 16, so
// "Warning, Error". Bit 64 has no name, and a value containing such a bit is printed whole as a
// number, which is why 254 doesn't become a partial list.
TEST(LogLevelText, NamesMembersAndCombinations) {
  const std::vector<std::pair<int, std::string>> cases = {
      {0, "None"},  {1, "Verbose"},         {3, "Verbose, Debug"}, {8, "Warning"},
      {255, "All"}, {24, "Warning, Error"}, {63, "Verbose, Debug, Info, Warning, Error, Fatal"},
      {254, "254"}, {64, "64"},
  };
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(LogLevelText(static_cast<LogLevel>(value)), text) << value;
  }
}

TEST(VLogImpl, FreshLoggerStartsAt254AndDropsOnlyVerbose) {
  LogCapture capture;
  VLogImpl logger;
  // 254 is All (255) without the Verbose bit (1).
  EXPECT_EQ(static_cast<int>(logger.GetLogLevel()), 254);
  // The largest 32-bit unsigned value, so in practice no limit on the lines that are coloured one
  // by one.
  EXPECT_EQ(logger.GetLogEntryLines(), 4294967295u);
  logger.Verbose("v");
  logger.Debug("d");
  logger.Info("i");
  logger.Warning("w");
  logger.Error("e");
  // Fatal lines are written through Log with the level given; VLog::Fatal rewrites an exception
  // and writes no line.
  logger.Log(LogLevel::Fatal, "f");
  // The parentheses around Lines keep the macro from splitting the list at its commas, as braces
  // don't protect them.
  EXPECT_EQ(capture.Messages(), (Lines{"VLog|DEBUG|d", "VLog|INFO|i", "VLog|WARNING|w", "VLog|ERROR|e", "VLog|FATAL|f"}));

  capture.Clear();
  logger.EnableFlags(LogLevel::Verbose);
  EXPECT_TRUE(logger.IsEnableFlags(LogLevel::Verbose));
  logger.Verbose("v");
  // Several flags can be cleared in one call. Enabling Verbose made the level 255; taking away
  // Info (4) and Debug (2) leaves 249.
  logger.DisableFlags(LogLevel::Info | LogLevel::Debug);
  logger.Info("dropped");
  logger.Debug("dropped");
  EXPECT_EQ(capture.Messages(), Lines{"VLog|VERBOSE|v"});
  EXPECT_EQ(static_cast<int>(logger.GetLogLevel()), 255 & ~6);
}

// Severity is picked by comparing the whole level value, not by testing bits. Warning | Error is
// 24, equal to neither 8 nor 16, so it goes out as a plain Log entry, and so does Fatal.
TEST(VLogImpl, SeverityIsWarningOrErrorOnlyForExactlyThoseLevels) {
  LogCapture capture;
  VLogImpl logger;
  logger.SetLogLevel(LogLevel::All);
  const std::vector<std::pair<LogLevel, LogSeverity>> cases = {
      {LogLevel::Warning, LogSeverity::Warning},     {LogLevel::Error, LogSeverity::Error},
      {LogLevel::Fatal, LogSeverity::Log},           {LogLevel::Warning | LogLevel::Error, LogSeverity::Log},
      {LogLevel::Info, LogSeverity::Log},
  };
  for (const auto& [level, severity] : cases) logger.Log(level, "m");
  const auto entries = capture.Entries();
  // Stops the test here on a mismatch, because the loop below indexes entries by the position in
  // cases.
  ASSERT_EQ(entries.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(entries[i].severity, cases[i].second) << i;
  EXPECT_EQ(entries[3].message, "VLog|WARNING, ERROR|m");
}

// The line passes although a fresh logger has Verbose off: 3 and 254 still share the Debug bit
// (2), so a combined level isn't dropped for one missing flag.
TEST(VLogImpl, MultiFlagLevelTextIsUpperCased) {
  LogCapture capture;
  VLogImpl logger;
  logger.Log(LogLevel::Verbose | LogLevel::Debug, "m");
  EXPECT_EQ(capture.Messages(), Lines{"VLog|VERBOSE, DEBUG|m"});
}

// With no names set, the line has three parts; the replacement logger adds "Org.Game" as a fourth
// between level and message.
TEST(VLog, DefaultLoggerHasNoPackagePartAndCanBeReplaced) {
  LogCapture capture;
  VLog::Info("m");
  VLog::Debug("d");
  VLog::Verbose("dropped");
  EXPECT_EQ(static_cast<int>(VLog::GetLogLevel()), 254);
  auto custom = std::make_shared<VLogImpl>(VLogInformation{"Org", "Game", ""});
  VLog::SetLogger(custom);
  EXPECT_EQ(VLog::Logger(), custom);
  VLog::Warning("w");
  // Null doesn't leave the front without a logger: the next line is written again in the default
  // form, with no package part.
  VLog::SetLogger(nullptr);
  VLog::Error("e");
  EXPECT_EQ(capture.Messages(), (Lines{"VLog|INFO|m", "VLog|DEBUG|d", "VLog|WARNING|Org.Game|w", "VLog|ERROR|e"}));
}

TEST(VLog, ALoggerWithoutOptionsReadsAsNone) {
  // Implements the plain logger interface and nothing for reading or changing levels, so VLog has
  // to answer the level questions itself.
  struct Bare : IVLogger {
    void Log(LogLevel, std::string_view, LogContext, std::source_location) override {}
    void Verbose(std::string_view, LogContext, std::source_location) override {}
    void Debug(std::string_view, LogContext, std::source_location) override {}
    void Info(std::string_view, LogContext, std::source_location) override {}
    void Warning(std::string_view, LogContext, std::source_location) override {}
    void Error(std::string_view, LogContext, std::source_location) override {}
    void RewriteAsFatal(core::Exception&, LogContext, const std::source_location&) override {}
  };
  VLog::SetLogger(std::make_shared<Bare>());
  // Has no effect on such a logger and raises no error; the level still reads None afterwards.
  VLog::EnableFlags(LogLevel::All);
  EXPECT_EQ(VLog::GetLogLevel(), LogLevel::None);
  EXPECT_FALSE(VLog::IsEnableFlags(LogLevel::Info));
}

// Blank means empty or whitespace, and a blank name is left out together with its dot. The link
// and colour tags need three things at once: formatting switched on, a link that isn't blank and
// at least one name.
TEST(VLogInformation, PackageTextFromTheNamesThatAreNotBlank) {
  struct Case {
    VLogInformation info;
    bool formatting;
    std::string text;
  };
  const std::vector<Case> cases = {
      {{"", "", ""}, false, ""},
      {{" ", "\t", "link"}, true, ""},
      {{"Velmora", "VelmoraHttp", ""}, false, "Velmora.VelmoraHttp"},
      {{"", "Only", ""}, false, "Only"},
      {{"Org", "  ", ""}, false, "Org"},
      {{"Velmora", "Table", "https://x.invalid"}, false, "Velmora.Table"},
      {{"Velmora", "Table", "https://x.invalid"}, true,
       "<a href=\"https://x.invalid\"><color=#0066CC>Velmora.Table</color></a>"},
      {{"Velmora", "Table", " "}, true, "Velmora.Table"},
  };
  for (const auto& c : cases) {
    LogUtil::SetFormattingEnabled(c.formatting);
    EXPECT_EQ(c.info.ToString(), c.text) << c.info.DisplayName;
    // Emptiness depends on the names alone: the second case has a link and formatting on, yet
    // counts as empty.
    EXPECT_EQ(c.info.IsEmpty(), c.text.empty());
  }
}

// The first two checks need formatting to be off when the test starts. Once it is on, a blank
// text, colour or file name still gives the text back without tags.
TEST(StringExtensions, ColoursAndLinksOnlyWhileFormattingIsOn) {
  EXPECT_EQ(ToFormatColor("v", "FFFFFF"), "v");
  EXPECT_EQ(ToLinkReference("v", "f.cpp", 3), "v");
  LogUtil::SetFormattingEnabled(true);
  EXPECT_EQ(ToFormatColor("v", "12AB34"), "<color=#12AB34>v</color>");
  EXPECT_EQ(ToFormatColor(" ", "12AB34"), " ");
  EXPECT_EQ(ToFormatColor("v", ""), "v");
  // Each channel is scaled to 255 and the fraction is cut off: 0.5 * 255 = 127.5 gives 7F, not 80.
  EXPECT_EQ(ToFormatColor("v", Color{0.0f, 0.5f, 1.0f}), "<color=#007FFF>v</color>");
  EXPECT_EQ(ToLinkReference("v", "/src/f.cpp", 12), "<a href=\"/src/f.cpp\" line=\"12\">v</a>");
  EXPECT_EQ(ToLinkReference("v", " ", 12), "v");
}

// A colour belongs to one exact level. None and combinations such as 3 or 24 aren't mixed from
// their flags but get white, the same as Info (4).
TEST(VLogImpl, LevelColoursGiveTheDocumentedHex) {
  const std::vector<std::pair<int, std::string>> cases = {
      {1, "BFBFBF"}, {2, "57AEFF"}, {4, "FFFFFF"}, {8, "FFEB04"}, {16, "F46855"},
      {32, "FF7FFF"}, {0, "FFFFFF"}, {3, "FFFFFF"}, {24, "FFFFFF"},
  };
  for (const auto& [level, hex] : cases) {
    EXPECT_EQ(ToHexRgb(VLogImpl::LevelColor(static_cast<LogLevel>(level))), hex) << level;
  }
}

TEST(VLogImpl, FormattedLineCarriesColoursAndTheCallerLocation) {
  LogUtil::SetFormattingEnabled(true);
  LogCapture capture;
  VLogImpl logger(VLogInformation{"Velmora", "Configuration", ""});
  // Taken once and passed on explicitly, so that the expected text is built from the same file and
  // line that the logger receives.
  const auto here = std::source_location::current();
  logger.Warning("careful", nullptr, here);
  // The visible text has the file name without its directory, while the link target below uses the
  // full file_name().
  const std::string location = "vlog_test.cpp:" + std::to_string(here.line()) + " \u2192 " +
                               std::string(CallerMemberName(here)) + "( )";
  // Tag, level and message are coloured and the package part isn't. The tag is white, whereas
  // level and message share the Warning colour.
  const std::string expected = "<color=#FFFFFF>VLog</color>|<color=#FFEB04>WARNING</color>|Velmora.Configuration|"
                               "<color=#FFEB04>careful</color> (at <b><a href=\"" +
                               std::string(here.file_name()) + "\" line=\"" + std::to_string(here.line()) +
                               "\"><color=#202020>" + location + "</color></a></b>)";
  EXPECT_EQ(capture.Messages(), Lines{expected});
  // GoogleTest puts the body of a test into a method called TestBody; the helper reduces the
  // location's function name to that bare name.
  EXPECT_EQ(CallerMemberName(here), "TestBody");
}

// The limit says how many lines get their own colour tags. With 1, "a" is tagged alone and the
// rest, "b\nc", shares one tag across its line break; with 0 nothing is tagged. Empty lines stay
// bare, so no empty tags appear.
TEST(VLogImpl, LogEntryLinesColoursTheFirstLinesOneByOne) {
  LogUtil::SetFormattingEnabled(true);
  VLogImpl logger;
  const Color white{1, 1, 1};
  logger.SetLogEntryLines(1);
  EXPECT_EQ(logger.FormatMainMessage("a\nb\nc", white), "<color=#FFFFFF>a</color>\n<color=#FFFFFF>b\nc</color>");
  logger.SetLogEntryLines(0);
  EXPECT_EQ(logger.FormatMainMessage("a\nb\nc", white), "a\nb\nc");
  logger.SetLogEntryLines(5);
  EXPECT_EQ(logger.FormatMainMessage("a\n\nc", white), "<color=#FFFFFF>a</color>\n\n<color=#FFFFFF>c</color>");
  EXPECT_EQ(logger.FormatMainMessage("", white), "");
}

TEST(Fatal, RewritesTheSameExceptionAndWritesNothing) {
  LogCapture capture;
  // Even with every level off the exception text is rewritten, so rewriting doesn't pass through
  // the level filter.
  ConfigVLog::SetLogLevel(LogLevel::None);
  core::InvalidOperationException error("old message");
  auto& same = ConfigVLog::Fatal(error);
  // Fatal hands back the very object it was given, with its message changed in place, so the
  // caller can throw it in the same statement.
  EXPECT_EQ(&same, &error);
  EXPECT_STREQ(error.what(), "VLog|FATAL|Velmora.Configuration|old message");
  EXPECT_TRUE(capture.Messages().empty());

  try {
    // A throw copies by static type, so Fatal has to return the argument's own type for the
    // ArgumentException handler below to match.
    throw VLog::Fatal(core::ArgumentException("thrown"));
  } catch (const core::ArgumentException& e) {
    EXPECT_STREQ(e.what(), "VLog|FATAL|thrown");
  }
  EXPECT_TRUE(capture.Messages().empty());
}

// Each front carries its own package text, which needn't match the class name: the session storage
// logger reports as AuthSessionManagement.
TEST(PackageLoggers, LinesNameTheirPackage) {
  LogCapture capture;
  ConfigVLog::Info("m");
  VelmoraHttpVLog::Warning("m");
  TableLog::Warning("m");
  TableLog::Log(LogLevel::Error, "m");
  splash::Logger::Log(LogLevel::Info, "m");
  UserAgreementVLog::Info("m");
  AuthSessionStorageVLog::Error("m");
  EngineConsoleLogWriter writer;
  // This Verbose line gets through because the writer's logger starts at 255, unlike a default
  // VLogImpl at 254.
  writer.Logger().Verbose("m");
  EXPECT_EQ(capture.Messages(), (Lines{
                                    "VLog|INFO|Velmora.Configuration|m",
                                    "VLog|WARNING|Velmora.VelmoraHttp|m",
                                    "VLog|WARNING|Velmora.Table|m",
                                    "VLog|ERROR|Velmora.Table|m",
                                    "VLog|INFO|Velmora.Splash|m",
                                    "VLog|INFO|Velmora.UserAgreement|m",
                                    "VLog|ERROR|Velmora.AuthSessionManagement|m",
                                    "VLog|VERBOSE|Nimbrel.V2.Client|m",
                                }));
  try {
    // Throw returns the rewritten exception and leaves the throwing to the caller, hence the
    // keyword in front.
    throw splash::Logger::Throw(core::InvalidOperationException("boom"));
  } catch (const core::InvalidOperationException& e) {
    EXPECT_STREQ(e.what(), "VLog|FATAL|Velmora.Splash|boom");
  }
}

// 255 lets everything through, 254 drops Verbose, and 252 drops Verbose (1) and Debug (2). Most
// loggers go from 254 to 252 in production, while the configuration, sign-in and writer loggers
// keep one level everywhere.
TEST(PackageLoggers, StartLevelFollowsTheEnvironment) {
  struct Case {
    const char* name;
    // The loggers are separate classes with static methods, so each row reads its level through a
    // lambda without captures, which converts to a plain function pointer.
    LogLevel (*level)();
    int outside_production;
    int production;
  };
  const std::vector<Case> cases = {
      {"config", [] { return ConfigVLog::GetLogLevel(); }, 252, 252},
      {"http", [] { return VelmoraHttpVLog::GetLogLevel(); }, 254, 252},
      {"time", [] { return VelmoraTimeLog::GetLogLevel(); }, 254, 252},
      {"webview", [] { return WebViewVLog::GetLogLevel(); }, 254, 252},
      {"agreement", [] { return UserAgreementVLog::GetLogLevel(); }, 255, 254},
      {"loc", [] { return LocLog::GetLogLevel(); }, 254, 252},
      {"events", [] { return EventLoggingVLog::GetLogLevel(); }, 254, 252},
      {"ads", [] { return VelmoraAdsVLog::GetLogLevel(); }, 255, 254},
      {"auth", [] { return AuthVLog::GetLogLevel(); }, 254, 252},
      {"session", [] { return AuthSessionStorageVLog::GetLogLevel(); }, 254, 252},
      {"apple", [] { return AppleSignInVLog::GetLogLevel(); }, 254, 254},
      {"writer", [] { return EngineConsoleLogWriter().Logger().GetLogLevel(); }, 255, 255},
  };
  for (const auto flags : {EnvDefinitionFlags::DEV, EnvDefinitionFlags::QA, EnvDefinitionFlags::None,
                           EnvDefinitionFlags::PROD}) {
    // Reset first, then override: a logger left from the round before could keep its old start
    // level, and an override made earlier could be lost in the reset.
    core::ResetAllStatics();
    VelmoraConfig::Env::OverrideEnvFlags(flags);
    // PROD alone counts as production; None is expected to behave like DEV and QA.
    const bool production = flags == EnvDefinitionFlags::PROD;
    for (const auto& c : cases) {
      EXPECT_EQ(static_cast<int>(c.level()), production ? c.production : c.outside_production)
          << c.name << " flags " << static_cast<int>(flags);
    }
  }
}

// The configuration logger starts at 252 in both environments, which leaves out exactly the two
// levels used here.
TEST(PackageLoggers, ConfigurationDebugLinesAreDroppedInEveryEnvironment) {
  for (const auto flags : {EnvDefinitionFlags::DEV, EnvDefinitionFlags::PROD}) {
    core::ResetAllStatics();
    VelmoraConfig::Env::OverrideEnvFlags(flags);
    LogCapture capture;
    ConfigVLog::Debug("d");
    ConfigVLog::Verbose("v");
    EXPECT_TRUE(capture.Messages().empty());
  }
}

}  // namespace
}  // namespace bc::support
