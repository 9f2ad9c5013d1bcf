#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/core/errors.h"
#include "platform/engine/capture_sink.h"
#include "platform/sdk/credential_store/credential_store.h"
#include "platform/sdk/credential_store/file_credential_store.h"
#include "tests/platform/engine/temp_folder.h"

namespace bc::sdk::credential_store {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

class FileCredentialStoreTest : public ::testing::Test {
 protected:
  engine::testing_support::TempFolder folder_;
  fs::path dir_ = folder_.Path() / "data";
};

TEST_F(FileCredentialStoreTest, SavedEntriesSurviveARestartAndUnsavedOnesDoNot) {
  FileCredentialStore store(dir_);  // the folder does not exist yet
  EXPECT_FALSE(store.Has("k"));
  store.Set("k", "v1");
  store.Set("gone", "x");
  EXPECT_TRUE(store.Delete("gone"));
  EXPECT_FALSE(store.Delete("gone"));
  store.Save();

  store.Set("k", "unsaved");
  store.Set("other", "unsaved");
  store.Reload();
  EXPECT_EQ(store.Get("k"), "v1");
  EXPECT_FALSE(store.Has("other"));

  FileCredentialStore restarted(dir_);
  EXPECT_EQ(restarted.Get("k"), "v1");
  EXPECT_EQ(restarted.Get("gone"), std::nullopt);
  // Replaced whole: nothing but the file itself is left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(FileCredentialStoreTest, FileIsOwnerOnlyEvenWhenOneWasThereWithWiderRights) {
  WriteFile(dir_ / FileCredentialStore::kFileName, R"({"k":"old"})");
  fs::permissions(dir_ / FileCredentialStore::kFileName, fs::perms::all);
  const mode_t previous = ::umask(0);
  FileCredentialStore store(dir_);
  store.Set("k", "new");
  store.Save();
  ::umask(previous);
  struct stat info {};
  ASSERT_EQ(::stat(store.FilePath().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(FileCredentialStore(dir_).Get("k"), "new");
}

TEST_F(FileCredentialStoreTest, OversizedKeyOrValueIsRefusedAndNothingChanges) {
  FileCredentialStore store(dir_);
  store.Set("k", "kept");
  const std::string limit(ICredentialStore::kMaxTextBytes, 'a');
  const std::string over(ICredentialStore::kMaxTextBytes + 1, 's');
  store.Set("at-limit", limit);
  EXPECT_EQ(store.Get("at-limit")->size(), limit.size());

  try {
    store.Set("k", over);
    FAIL() << "an oversized value was stored";
  } catch (const core::ArgumentException& e) {
    EXPECT_NE(std::string(e.what()).find("65536"), std::string::npos) << e.what();
    EXPECT_EQ(std::string(e.what()).find("sss"), std::string::npos) << "the value must not be shown";
  }
  EXPECT_THROW(store.Set(over, "v"), core::ArgumentException);
  EXPECT_EQ(store.Get("k"), "kept");
  EXPECT_FALSE(store.Has(over));
}

TEST_F(FileCredentialStoreTest, UnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"not JSON", R"({"k":"secret-value)"},
      {"not an object", R"(["secret-value"])"},
      {"a value not a text", R"({"k":"secret-value","n":5})"},
  };
  const auto file = dir_ / FileCredentialStore::kFileName;
  auto aside = file;
  aside += ".unreadable";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(file, c.text);
    engine::LogCapture capture;
    FileCredentialStore store(dir_);
    EXPECT_FALSE(store.Has("k"));
    EXPECT_EQ(ReadFile(aside), c.text);
    EXPECT_TRUE(capture.Contains("could not be read"));
    EXPECT_FALSE(capture.Contains("secret-value"));

    store.Set("k", "fresh");
    store.Save();
    EXPECT_EQ(FileCredentialStore(dir_).Get("k"), "fresh");
    EXPECT_EQ(ReadFile(aside), c.text) << "saving never touches the kept file";
  }
}

TEST_F(FileCredentialStoreTest, DefaultIsAFileStoreUnderThePersistentDataPathUntilReplaced) {
  folder_.UseAsPersistentDataPath();
  auto store = CredentialStore::Default();
  ASSERT_EQ(store, CredentialStore::Default());
  store->Set("k", "v");
  store->Save();
  EXPECT_TRUE(fs::exists(folder_.Path() / FileCredentialStore::kFileName));

  auto replacement = std::make_shared<FileCredentialStore>(dir_);
  CredentialStore::SetDefault(replacement);
  EXPECT_EQ(CredentialStore::Default(), replacement);
  CredentialStore::SetDefault(nullptr);
  EXPECT_EQ(CredentialStore::Default()->Get("k"), "v") << "a fresh file store reads what was saved";
}

}  // namespace
}  // namespace bc::sdk::credential_store
