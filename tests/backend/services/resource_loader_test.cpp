/*
 * Checks how a loader finds its deploy file by walking up from the working directory, which files
 * a category then yields, and how the deploy JSON and wildcards are read. The loader tests build a
 * scratch tree on disk, make a nested directory current and drain the loader's sequence into path
 * and text pairs. The working directory belongs to the whole process, so the fixture saves it
 * before a test moves it and restores it afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include <fstream>

#include "backend/services/resource/deploy_config.h"
#include "backend/services/resource/resource_loader.h"
#include "platform/core/errors.h"

namespace bc::backend {
namespace {

namespace fs = std::filesystem;

class WorkingCopy : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of one another's tree.
    root_ = fs::temp_directory_path() / ("bc-autosearch-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "x/y");
    previous_ = fs::current_path();
  }
  void TearDown() override {
    // Leave the tree before deleting it: the tests make a directory inside it current, and the
    // process must not be left standing in a removed one.
    fs::current_path(previous_);
    fs::remove_all(root_);
  }
  void Write(const fs::path& relative, const std::string& text) {
    fs::create_directories((root_ / relative).parent_path());
    std::ofstream(root_ / relative, std::ios::binary) << text;
  }
  // Blocks on each step in turn and reads Current() only after a step answered true. The loader's
  // file order is kept, so comparisons with the result also check the order.
  std::vector<std::pair<std::string, std::string>> ReadAll(const ResourceLoader& loader) {
    std::vector<std::pair<std::string, std::string>> files;
    auto sequence = loader.LoadAsync();
    while (sequence.MoveNextAsync().Result()) {
      const auto& file = sequence.Current();
      files.emplace_back(file.RelativePath, std::string(file.Bytes.begin(), file.Bytes.end()));
    }
    return files;
  }

  fs::path root_;
  fs::path previous_;
};

TEST_F(WorkingCopy, FindsTheDeployFileAboveAndReadsTheCategory) {
  // The file sits two levels above the directory made current below, so it is found only by
  // climbing. "/Data" means the Data directory beside the deploy file, not one at the filesystem
  // root.
  Write("nimbrel.resource.deploy.json",
        R"({"category": {"Tables": {"SourceDirectory": "/Data", "Include": "*.csv", "Exclude": ["*.bak.csv"]},
            "Other": null}})");
  // Two of the five files survive. notes.txt misses the Include, old.bak.csv hits the Exclude, and
  // .git/config.csv is dropped although the category's own Exclude does not cover it.
  Write("Data/ItemTable.csv", "Id,StringId\n");
  Write("Data/sub/StageTable.csv", "Id,StringId\n1,a\n");
  Write("Data/old.bak.csv", "x");
  Write("Data/notes.txt", "x");
  Write("Data/.git/config.csv", "x");
  fs::current_path(root_ / "x/y");

  EXPECT_EQ(ReadAll(ResourceLoader::AutoSearch("Tables")),
            (std::vector<std::pair<std::string, std::string>>{{"ItemTable.csv", "Id,StringId\n"},
                                                              {"sub/StageTable.csv", "Id,StringId\n1,a\n"}}));

  // An absent category and one set to null fail alike, with the full path of the deploy file in
  // the message.
  for (const char* category : {"Missing", "Other"}) {
    try {
      ReadAll(ResourceLoader::AutoSearch(category));
      ADD_FAILURE() << category;
    } catch (const core::InvalidOperationException& e) {
      EXPECT_EQ(e.what(), "'" + std::string(category) + "' not exist in '" +
                              (root_ / "nimbrel.resource.deploy.json").string() + "'");
    }
  }
}

TEST_F(WorkingCopy, NoDeployFileUpToTheRoot) {
  // Needs a machine with no deploy file in the temp directory or above it.
  fs::current_path(root_ / "x/y");
  try {
    ReadAll(ResourceLoader::AutoSearch("Tables"));
    FAIL();
  } catch (const core::FileNotFoundException& e) {
    EXPECT_STREQ(e.what(), "can not find resource directory");
  }
}

TEST(DeployConfig, ListsReplaceDefaultsAndShapesAreChecked) {
  // Leaving the list out keeps the four built-in entries, an empty list replaces them with none,
  // and an explicit null is a format error.
  EXPECT_EQ(DeployConfig::Parse("{}")->DefaultExclude.size(), 4u);
  EXPECT_TRUE(DeployConfig::Parse(R"({"DefaultExclude": []})")->DefaultExclude.empty());
  EXPECT_FALSE(DeployConfig::Parse("null").has_value());
  EXPECT_THROW(DeployConfig::Parse(R"({"DefaultExclude": null})"), core::FormatException);
  EXPECT_THROW(DeployConfig::Parse(R"({"Category": {"T": {"Exclude": "x"}}})"), core::FormatException);
  const auto config = DeployConfig::Parse(R"({"Category": {"T": {"sourcedirectory": "Res"}}})");
  EXPECT_EQ(config->Category.at("T")->SourceDirectory, "Res");
  EXPECT_EQ(config->Category.at("T")->Include, "*");

  EXPECT_TRUE(WildcardMatch("*.csv", "a/b/c.csv"));
  EXPECT_TRUE(WildcardMatch(".git/*", ".git/x/y"));
  EXPECT_FALSE(WildcardMatch("*.CSV", "a.csv"));
  EXPECT_TRUE(WildcardMatch("a?c", "abc"));
  EXPECT_FALSE(WildcardMatch("a?c", "ac"));
}

}  // namespace
}  // namespace bc::backend
