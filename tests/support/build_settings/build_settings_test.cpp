/*
 * Checks how build settings turn into command-line arguments, how the shipped assets load, and
 * what the build logger writes. The argument tests compare whole lists, because the order of the
 * pairs is part of the result. The sample setting and the list of expected common pairs describe
 * the same values and must be changed together.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/errors.h"
#include "platform/engine/capture_sink.h"
#include "support/build_settings/app_build_setting.h"
#include "support/build_settings/build_logger.h"
#include "support/build_settings/local_build_setting.h"

namespace bc::support {
namespace {

using Args = std::vector<std::string>;

// Each of the four name and value lists gets one entry, so the expected arguments show the prefix
// and the place of every list. The numbers 1 and 2 come out as "Debug" and "Debugging".
LocalBuildSetting Sample() {
  LocalBuildSetting setting;
  setting.Mode = BuildMode::QA;
  setting.RunInXcodeAs = 1;
  setting.Development = true;
  setting.Aab = true;
  setting.AheadOfTimeCompilation = true;
  setting.CreateSymbolsZip = 2;
  setting.PlayerSettings = {{"bundleVersion", "7"}};
  setting.AndroidValues = {{"keystore", "k"}};
  setting.IosValues = {{"team", "t"}};
  setting.SplashSettings = {{"logo", "on"}};
  return setting;
}

// Pairs that do not depend on the target. The player setting comes last and, unlike the platform
// and splash entries, carries no prefix.
const Args kCommon = {"-BuildMode", "QA", "-OutputDir", "Output/{BuildTarget}", "-OutputFileName",
                      "{ProductName}_{AppVersion}_{BuildTime}", "-ExportProject", "False", "-SymlinkSources", "False",
                      "-RunInXcodeAs", "Debug", "-Development", "True", "-ScriptDebugging", "False",
                      "-WaitForManagedDebugger", "False", "-AutoconnectProfiler", "False", "-DeepProfilingSupport",
                      "False", "-ScriptsOnlyBuild", "False", "-Aab", "True", "-Pad", "False",
                      "-AheadOfTimeCompilation", "True", "-CreateSymbolsZip", "Debugging",
                      "-ManagedExportCompliance", "False", "-bundleVersion", "7"};

// The full order is target, common pairs, platform pairs, splash pairs. The splash entry stays
// last even when a target has no platform pairs.
Args Expected(const std::string& target, const Args& platform_pairs) {
  Args args = {"-BuildTarget", target};
  args.insert(args.end(), kCommon.begin(), kCommon.end());
  args.insert(args.end(), platform_pairs.begin(), platform_pairs.end());
  args.insert(args.end(), {"-splash:logo", "on"});
  return args;
}

TEST(LocalBuildSetting, CreateArgumentsInTheFixedOrderWithTargetAliases) {
  const auto setting = Sample();
  const Args android = {"-aos:keystore", "k"};
  const Args ios = {"-ios:team", "t"};
  // An alias selects the platform list without regard to case, but the target itself is written as
  // it was given: "and" yields "-BuildTarget and" together with the Android pairs. WebGL and the
  // empty target get no platform pairs.
  const std::vector<std::pair<std::string, Args>> cases = {
      {"Android", android}, {"and", android}, {"AOS", android}, {"iOS", ios},
      {"iphone", ios},      {"Apple", ios},   {"WebGL", {}},    {"", {}},
  };
  for (const auto& [target, pairs] : cases) EXPECT_EQ(setting.CreateArguments(target), Expected(target, pairs)) << target;
}

TEST(LocalBuildSetting, EnumeratedValuesOutsideTheirNamesFallBack) {
  LocalBuildSetting setting;
  // Numbers outside the named values fall back to the first name: 2 and -1 give "Release" for
  // Xcode, and 3 gives "Disabled" for symbols.
  const std::vector<std::tuple<int, int, std::string, std::string>> cases = {
      {0, 0, "Release", "Disabled"}, {1, 1, "Debug", "Public"}, {2, 2, "Release", "Debugging"},
      {-1, 3, "Release", "Disabled"},
  };
  for (const auto& [xcode, symbols, xcode_text, symbols_text] : cases) {
    setting.RunInXcodeAs = xcode;
    setting.CreateSymbolsZip = symbols;
    const auto args = setting.CreateArguments("x");
    // Index 13 is the value after "-RunInXcodeAs" and 33 the one after "-CreateSymbolsZip",
    // counting the target pair as 0 and 1. A new pair placed before them shifts both.
    EXPECT_EQ(args[13], xcode_text);
    EXPECT_EQ(args[33], symbols_text);
  }
  // An unknown build mode has no fallback name and is written as its number.
  setting.Mode = static_cast<BuildMode>(9);
  EXPECT_EQ(setting.CreateArguments("x")[3], "9");
}

// Reads the real asset files, so a change to the shipped identifier, mode or compilation flag has
// to be repeated here.
TEST(BuildSettings, TheShippedAssetsLoadFromTheBuildSettingsFolder) {
  EXPECT_EQ(GloamAssetHelper::GetResourcesPath(AppBuildSetting::GloamType()), "BuildSettings/AppBuildSetting");
  EXPECT_EQ(GloamAssetHelper::GetResourcesPath(LocalBuildSetting::GloamType()), "BuildSettings/LocalBuildSetting");
  const auto app = AppBuildSetting::GetOrLoad();
  ASSERT_NE(app, nullptr);
  EXPECT_EQ(app->AppIdentifier, "battleclient");
  const auto local = LocalBuildSetting::GetOrLoad();
  ASSERT_NE(local, nullptr);
  EXPECT_EQ(local->Mode, BuildMode::PROD);
  EXPECT_TRUE(local->AheadOfTimeCompilation);
}

TEST(AppBuildSetting, DefaultsAndBuildTime) {
  AppBuildSetting setting;
  EXPECT_EQ(setting.AppIdentifier, "myapp");
  // Ten million ticks are one second, so the expected time is one second past the Unix epoch.
  setting.ReadJson(core::Json{{"buildTime", core::DateTime::kUnixEpochTicks + 10'000'000}});
  EXPECT_EQ(setting.BuildTimeUtc().ToRoundTripString(), "1970-01-01T00:00:01.0000000Z");
  // Just the kind is compared, because the local time itself depends on the time zone of the
  // machine.
  EXPECT_EQ(setting.BuildTimeLocal().Kind(), core::DateTimeKind::Local);
  // The field takes a bad value without complaint; the error comes when it is converted to a time.
  setting.BuildTime = -1;
  EXPECT_THROW(setting.BuildTimeUtc(), core::ArgumentOutOfRangeException);
  EXPECT_THROW(setting.ReadJson(core::Json{{"appVersion", 3}}), core::FormatException);
}

TEST(NameValuePair, LowerNameIsMadeOnce) {
  NameValuePair pair{"MixedCase", "v"};
  EXPECT_EQ(pair.LowerName(), "mixedcase");
  // Equal addresses show that both calls return the one stored string and do not lower-case the
  // name again.
  EXPECT_EQ(&pair.LowerName(), &pair.LowerName());
}

TEST(BuildLogger, LinesCarryThePrefixAndSeverity) {
  engine::LogCapture capture;
  BuildLogger::Log("step");
  BuildLogger::LogWarning("slow");
  BuildLogger::LogError("broken");
  // Five calls give six entries. A plain exception first gets a bare "ERROR" line with the prefix
  // and then its own entry; one whose message already carries the prefix gets only its own, so the
  // failure is not announced twice.
  BuildLogger::LogException(std::runtime_error("plain"));
  BuildLogger::LogException(core::IOException("[Velmora Build] ERROR already said"));
  const auto entries = capture.Entries();
  using engine::LogSeverity;
  const std::vector<std::pair<LogSeverity, std::string>> expected = {
      {LogSeverity::Log, "[Velmora Build] step"},
      {LogSeverity::Warning, "[Velmora Build] slow"},
      {LogSeverity::Error, "[Velmora Build] ERROR broken"},
      {LogSeverity::Error, "[Velmora Build] ERROR"},
      {LogSeverity::Exception, "Exception: plain"},
      {LogSeverity::Exception, "IOException: [Velmora Build] ERROR already said"},
  };
  // Has to stop the test on a mismatch, because the loop below indexes the entries by the expected
  // count.
  ASSERT_EQ(entries.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(entries[i].severity, expected[i].first) << i;
    EXPECT_EQ(entries[i].message, expected[i].second) << i;
  }
}

}  // namespace
}  // namespace bc::support
