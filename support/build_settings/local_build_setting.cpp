/*
 * Loads a developer's build choices from JSON and flattens them into a list in which each option
 * is followed by its value. ReadJson fills the scalars and then the four pair lists through
 * ReadPairs; CreateArguments writes the fixed options first and appends the pairs through
 * AddPairs. The Android and iOS lists are both kept in memory, and the build target decides which
 * of them, if either, is written.
 */
#include "support/build_settings/local_build_setting.h"

#include <cctype>

#include "platform/core/errors.h"

namespace bc::support {
namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  // The cast to unsigned char is required: tolower has undefined behavior for negative values,
  // which a plain char can hold for non-ASCII bytes.
  for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

const char* Flag(bool value) { return value ? "True" : "False"; }

// A number other than 1 or 2, including a negative one, is written as "Disabled" and raises no
// error.
std::string_view SymbolModeName(std::int32_t mode) {
  switch (mode) {
    case 1: return "Public";
    case 2: return "Debugging";
    default: return "Disabled";
  }
}

// Each pair becomes two entries, so a value with spaces stays one argument. With prefix "aos:",
// the pair minSdk and 24 gives "-aos:minSdk" and "24"; an empty value still takes its own entry
// and keeps the option/value rhythm.
void AddPairs(std::vector<std::string>& arguments, const std::vector<NameValuePair>& pairs, std::string_view prefix) {
  for (const auto& pair : pairs) {
    std::string name = "-";
    name += prefix;
    name += pair.Name;
    arguments.push_back(std::move(name));
    arguments.push_back(pair.Value);
  }
}

void ReadPairs(const core::Json& json, std::string_view key, std::vector<NameValuePair>& pairs) {
  const auto it = json.find(std::string(key));
  // An absent or null key keeps the pairs already held, whereas an empty list clears them.
  if (it == json.end() || it->is_null()) return;
  if (!it->is_array()) throw core::FormatException("LocalBuildSetting: \"" + std::string(key) + "\" is not a list.");
  pairs.clear();
  for (const auto& entry : *it) {
    NameValuePair pair;
    core::ReadField(entry, "name", pair.Name);
    core::ReadField(entry, "value", pair.Value);
    pairs.push_back(std::move(pair));
  }
}

}  // namespace

std::string_view BuildModeName(BuildMode mode) {
  switch (mode) {
    case BuildMode::DEV: return "DEV";
    case BuildMode::QA: return "QA";
    case BuildMode::PROD: return "PROD";
  }
  // Reached for a number cast to BuildMode that matches no enumerator. CreateArguments relies on
  // the empty name to detect this.
  return {};
}

const std::string& NameValuePair::LowerName() const {
  if (!lower_name_) lower_name_ = Lower(Name);
  return *lower_name_;
}

// The target is passed on as the caller spelled it; only the comparison that picks the platform
// pairs ignores case.
std::vector<std::string> LocalBuildSetting::CreateArguments(std::string_view build_target) const {
  const auto mode_name = BuildModeName(Mode);
  // A mode without a name is written as its number: 1 gives "QA", 7 gives "7".
  std::vector<std::string> arguments = {
      "-BuildTarget",
      std::string(build_target),
      "-BuildMode",
      std::string(mode_name.empty() ? std::to_string(static_cast<int>(Mode)) : std::string(mode_name)),
      "-OutputDir",
      OutputDir,
      "-OutputFileName",
      OutputFileName,
      "-ExportProject",
      Flag(ExportProject),
      "-SymlinkSources",
      Flag(SymlinkSources),
      "-RunInXcodeAs",
      RunInXcodeAs == 1 ? "Debug" : "Release",
      "-Development",
      Flag(Development),
      "-ScriptDebugging",
      Flag(ScriptDebugging),
      "-WaitForManagedDebugger",
      Flag(WaitForManagedDebugger),
      "-AutoconnectProfiler",
      Flag(AutoconnectProfiler),
      "-DeepProfilingSupport",
      Flag(DeepProfilingSupport),
      "-ScriptsOnlyBuild",
      Flag(ScriptsOnlyBuild),
      "-Aab",
      Flag(Aab),
      "-Pad",
      Flag(Pad),
      std::string(kAheadOfTimeCompilationOption),
      Flag(AheadOfTimeCompilation),
      "-CreateSymbolsZip",
      std::string(SymbolModeName(CreateSymbolsZip)),
      "-ManagedExportCompliance",
      Flag(ManagedExportCompliance),
  };
  AddPairs(arguments, PlayerSettings, "");
  const auto target = Lower(build_target);
  // "Android", "AND" and "aos" all select the Android list. A target outside both groups gets
  // neither platform list but still gets the player and splash settings.
  if (target == "android" || target == "and" || target == "aos") {
    AddPairs(arguments, AndroidValues, "aos:");
  } else if (target == "ios" || target == "iphone" || target == "apple") {
    AddPairs(arguments, IosValues, "ios:");
  }
  AddPairs(arguments, SplashSettings, "splash:");
  return arguments;
}

void LocalBuildSetting::ReadJson(const core::Json& json) {
  try {
    // The mode is read as a plain integer and then cast without a range check, so an unknown
    // number is kept in Mode and shows up as digits in the arguments.
    std::int32_t mode = static_cast<std::int32_t>(Mode);
    core::ReadField(json, "buildMode", mode);
    Mode = static_cast<BuildMode>(mode);
    core::ReadField(json, "outputDir", OutputDir);
    core::ReadField(json, "outputFileName", OutputFileName);
    core::ReadField(json, "runInXcodeAs", RunInXcodeAs);
    core::ReadField(json, "exportProject", ExportProject);
    core::ReadField(json, "symlinkSources", SymlinkSources);
    core::ReadField(json, "development", Development);
    core::ReadField(json, "scriptDebugging", ScriptDebugging);
    core::ReadField(json, "waitForManagedDebugger", WaitForManagedDebugger);
    core::ReadField(json, "autoconnectProfiler", AutoconnectProfiler);
    core::ReadField(json, "deepProfilingSupport", DeepProfilingSupport);
    core::ReadField(json, "scriptsOnlyBuild", ScriptsOnlyBuild);
    core::ReadField(json, "aab", Aab);
    core::ReadField(json, "pad", Pad);
    core::ReadField(json, "aheadOfTimeCompilation", AheadOfTimeCompilation);
    core::ReadField(json, "createSymbolsZip", CreateSymbolsZip);
    core::ReadField(json, "managedExportCompliance", ManagedExportCompliance);
    ReadPairs(json, "playerSettings", PlayerSettings);
    ReadPairs(json, "androidValues", AndroidValues);
    ReadPairs(json, "iosValues", IosValues);
    ReadPairs(json, "splashSettings", SplashSettings);
  } catch (const core::Json::exception& e) {
    // Fields read before the failing one keep their new values, so an object whose load threw may
    // be partly updated.
    throw core::FormatException("LocalBuildSetting has a field of the wrong type: " + std::string(e.what()));
  }
}

}  // namespace bc::support
