#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/json.h"
#include "support/settings_asset/gloam_object.h"

namespace bc::support {

enum class BuildMode : std::int32_t { DEV = 0, QA = 1, PROD = 2 };
enum class CreateSymbolMode : std::int32_t { DISABLED = 0, PUBLIC = 1, DEBUGGING = 2 };

std::string_view BuildModeName(BuildMode mode);

// One named value handed to the build script.
struct NameValuePair {
  NameValuePair() = default;
  NameValuePair(std::string name, std::string value) : Name(std::move(name)), Value(std::move(value)) {}

  std::string Name;
  std::string Value;

  // The name in lower case, made on first use.
  const std::string& LowerName() const;

 private:
  mutable std::optional<std::string> lower_name_;
};

// A developer's local build choices, loaded from BuildSettings/LocalBuildSetting
// and turned into the build script's command-line arguments.
class LocalBuildSetting : public GloamObject<LocalBuildSetting> {
 public:
  static constexpr std::string_view kAssetFolder = "Assets/Velmora/Resources/BuildSettings";
  static void DescribeGloamType(GloamTypeInfo& type) {
    type.declared = GloamAssetSetting{.AssetFolder = std::string(kAssetFolder)};
  }

  // The option of the ahead-of-time-compilation flag, beside the other flags.
  static constexpr std::string_view kAheadOfTimeCompilationOption = "-AheadOfTimeCompilation";

  BuildMode Mode = BuildMode::DEV;
  std::string OutputDir = "Output/{BuildTarget}";
  std::string OutputFileName = "{ProductName}_{AppVersion}_{BuildTime}";
  std::int32_t RunInXcodeAs = 0;  // 0 release, 1 debug
  bool ExportProject = false;
  bool SymlinkSources = false;
  bool Development = false;
  bool ScriptDebugging = false;
  bool WaitForManagedDebugger = false;
  bool AutoconnectProfiler = false;
  bool DeepProfilingSupport = false;
  bool ScriptsOnlyBuild = false;
  bool Aab = false;
  bool Pad = false;
  bool AheadOfTimeCompilation = false;
  std::int32_t CreateSymbolsZip = 0;  // a CreateSymbolMode
  bool ManagedExportCompliance = false;
  std::vector<NameValuePair> PlayerSettings;
  std::vector<NameValuePair> AndroidValues;
  std::vector<NameValuePair> IosValues;
  std::vector<NameValuePair> SplashSettings;

  // Options and values in the build script's fixed order.
  std::vector<std::string> CreateArguments(std::string_view build_target) const;

  // Fields named like the members in lower camel case ("buildMode",
  // "outputDir", ..., "createSymbolsZip"); the pair lists are arrays of
  // {"name", "value"} objects.
  void ReadJson(const core::Json& json) override;
};

}  // namespace bc::support
