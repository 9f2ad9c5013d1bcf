/*
 * Checks the text that the deployment config records give through ToString, and, at compile time,
 * the list of resource categories. One table pairs actual texts with full expected ones, built
 * from defaults, from members set by hand and from parsed JSON. A renamed member, a changed
 * default or another member order therefore shows as a text difference.
 */
#include <gtest/gtest.h>

#include "backend/services/resource/deploy_config.h"
#include "backend/services/resource/resource_category.h"

namespace bc::backend {
namespace {

static_assert(ResourceCategory::Tables == "Tables" && ResourceCategory::All.size() == 1 &&
              ResourceCategory::All[0] == ResourceCategory::Tables);

TEST(DeployConfigText, RecordsShowTheirMembers) {
  DeployConfig::ResourceCategoryConfig custom;
  custom.SourceDirectory = "Data";
  // An Include without a value prints as nothing after "Include = ", while the default prints as
  // *.
  custom.Include = std::nullopt;
  custom.Exclude = {"*.bak", "a?"};
  custom.SkipServer = true;
  // "Gone" is null and still stays as a key with nothing after its equals sign. "Tables" names
  // only Include and keeps the defaults for the rest. The empty DefaultExclude replaces the four
  // default patterns instead of adding to them.
  const auto parsed = DeployConfig::Parse(
      R"({"Category": {"Tables": {"Include": "*.csv"}, "Gone": null}, "DefaultExclude": []})");
  ASSERT_TRUE(parsed.has_value());

  const std::string generate =
      "GenerateCategoryDefineConfig { Namespace = Nimbrel.Shared.UserCustom, "
      "FilePath = Assets/Nimbrel/Shared/UserCustom/ResourceCategory.cs }";
  const struct {
    const char* label;
    std::string text;
    std::string expected;
  } cases[] = {
      {"default category", DeployConfig::ResourceCategoryConfig{}.ToString(),
       "ResourceCategoryConfig { SourceDirectory = /Resources, Include = *, Exclude = [], SkipServer = False }"},
      {"custom category", custom.ToString(),
       "ResourceCategoryConfig { SourceDirectory = Data, Include = , Exclude = [*.bak, a?], SkipServer = True }"},
      {"generate define", DeployConfig::GenerateCategoryDefineConfig{}.ToString(), generate},
      {"default file", DeployConfig{}.ToString(),
       "DeployConfig { Category = [], GenerateCategoryDefine = " + generate +
           ", DefaultExclude = [.gitignore, .git/*, .vs/*, .DS_Store] }"},
      {"parsed file", parsed->ToString(),
       "DeployConfig { Category = [Gone = , Tables = ResourceCategoryConfig { SourceDirectory = /Resources, "
       "Include = *.csv, Exclude = [], SkipServer = False }], GenerateCategoryDefine = " +
           generate + ", DefaultExclude = [] }"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.text, c.expected) << c.label;
}

}  // namespace
}  // namespace bc::backend
