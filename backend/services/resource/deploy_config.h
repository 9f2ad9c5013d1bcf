#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/json.h"

namespace bc::backend {

// The project's resource categories as the publishing side describes them
// in "nimbrel.resource.deploy.json".
struct DeployConfig {
  static constexpr std::string_view DefaultFileName = "nimbrel.resource.deploy.json";
  static constexpr std::string_view DefaultNamespace = "Nimbrel.Shared.UserCustom";

  struct ResourceCategoryConfig {
    std::string SourceDirectory = "/Resources";
    std::optional<std::string> Include = "*";
    std::vector<std::string> Exclude;
    bool SkipServer = false;

    // "ResourceCategoryConfig { SourceDirectory = ..., ... }"; lists as "[a, b]".
    std::string ToString() const;
  };

  struct GenerateCategoryDefineConfig {
    std::string Namespace{DefaultNamespace};
    std::string FilePath = "Assets/Nimbrel/Shared/UserCustom/ResourceCategory.cs";

    std::string ToString() const;
  };

  // A category entry given as JSON null is kept as none.
  std::map<std::string, std::optional<ResourceCategoryConfig>> Category;
  GenerateCategoryDefineConfig GenerateCategoryDefine;
  std::vector<std::string> DefaultExclude = {".gitignore", ".git/*", ".vs/*", ".DS_Store"};

  // Reads the file's JSON: member names match exactly, else ignoring case;
  // unknown members are ignored. None for the JSON literal null. A wrong
  // shape raises FormatException.
  static std::optional<DeployConfig> Parse(std::string_view text);

  // "DeployConfig { Category = [name = ..., ...], ... }"; a category given
  // as null shows as nothing after its " = ".
  std::string ToString() const;
};

// One source file of a category.
struct ResourceFileReference {
  std::string FullPath;
  std::string RelativePath;  // below the category directory, "/" separators

  // The relative path from `base` to `entry`, with "/" separators.
  static std::string GetRelativePath(const std::filesystem::path& base, const std::filesystem::path& entry);
};

struct ResourceCommon {
  // Names in the project's cloud storage.
  struct Storage {
    static constexpr std::string_view BucketNameFormat = "nimbrel-{0}";
    static constexpr std::string_view Root = "Resources";
    static constexpr std::string_view Encrypt = "encrypt";
  };

  static std::string GetBucketName(std::string_view project_id);
  // "gs://" followed by the bucket name.
  static std::string GetBucketUrl(std::string_view project_id);
  // The archive object of a version: "{0}.zip".
  static std::string GetFileName(std::int64_t version);
  // Root, Encrypt, the category and the file name joined with "/".
  static std::string GetRemotePath(std::string_view category, std::int64_t version);

  // Files (not directories) at any depth below `directory` whose name
  // matches the wildcard pattern ("*" any run, "?" one character).
  static std::vector<std::filesystem::path> IterateSourceEntry(const std::filesystem::path& directory,
                                                               std::string_view pattern);
  // The files of a category below `base`, without those an exclusion matches.
  static std::vector<ResourceFileReference> IterateSourceFile(const std::filesystem::path& base,
                                                              const std::vector<std::string>* default_exclude,
                                                              const DeployConfig::ResourceCategoryConfig& config);
};

// Simple wildcard match, case-sensitive: "*" any run of characters ("/"
// included), "?" exactly one.
bool WildcardMatch(std::string_view pattern, std::string_view text);

}  // namespace bc::backend
