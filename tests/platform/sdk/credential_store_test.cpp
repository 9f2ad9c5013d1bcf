/*
 * Checks a credential store that keeps its entries in memory and writes them to one JSON file on
 * Save. Set and Delete change only the memory, Reload goes back to the file, and a second store
 * built on the same folder stands for a restart of the program. The tests cover the file's rights,
 * refused entries, damaged or failing files, saves from several threads, and the process-wide
 * default store. Messages and logs are searched as well, since a stored value must not appear in
 * them.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/errors.h"
#include "platform/core/json.h"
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
  // Built from folder_, so it must be declared after it. Nothing creates this subfolder up front,
  // which leaves that to the store.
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
  // Drops both unsaved changes: "k" goes back to "v1" and "other" disappears.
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
  // Starts from a file open to everybody, so a Save that kept the old file's mode would be caught.
  fs::permissions(dir_ / FileCredentialStore::kFileName, fs::perms::all);
  FileCredentialStore store(dir_);
  store.Set("k", "new");
  {
    // With no mask at all the file's own mode is what keeps others out.
    const mode_t previous = ::umask(0);
    // The mask belongs to the whole process, so it is put back even if Save throws; otherwise
    // later tests would create files with no mask.
    struct Restore {
      mode_t mask;
      ~Restore() { ::umask(mask); }
    } restore{previous};
    store.Save();
  }
  struct stat info {};
  ASSERT_EQ(::stat(store.FilePath().c_str(), &info), 0);
  // st_mode also holds the file type, so only the permission bits are compared: read and write for
  // the owner, nothing for others.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(FileCredentialStore(dir_).Get("k"), "new");
}

TEST_F(FileCredentialStoreTest, OversizedKeyOrValueIsRefusedAndNothingChanges) {
  FileCredentialStore store(dir_);
  store.Set("k", "kept");
  // The limit is inclusive: 65536 bytes are stored and 65537 are refused, for a key as well as for
  // a value.
  const std::string limit(ICredentialStore::kMaxTextBytes, 'a');
  const std::string over(ICredentialStore::kMaxTextBytes + 1, 's');
  store.Set("at-limit", limit);
  EXPECT_EQ(store.Get("at-limit")->size(), limit.size());

  try {
    store.Set("k", over);
    FAIL() << "an oversized value was stored";
  } catch (const core::ArgumentException& e) {
    // The message has to name the limit without quoting the value. The value is nothing but 's',
    // so even three bytes of it in the message would be found.
    EXPECT_NE(std::string(e.what()).find("65536"), std::string::npos) << e.what();
    EXPECT_EQ(std::string(e.what()).find("sss"), std::string::npos) << "the value must not be shown";
  }
  EXPECT_THROW(store.Set(over, "v"), core::ArgumentException);
  EXPECT_EQ(store.Get("k"), "kept");
  EXPECT_FALSE(store.Has(over));
}

TEST_F(FileCredentialStoreTest, TextThatIsNotUtf8IsRefusedAndLaterSavesStillWork) {
  FileCredentialStore store(dir_);
  store.Set("k", "v");
  store.Save();
  // No UTF-8 character contains the byte ff or fe. The second value ends after two bytes of a
  // three-byte character; adding the third, ac, gives the euro sign that is accepted further down.
  const struct {
    const char* name;
    std::string key;
    std::string value;
  } cases[] = {
      {"value", "bad", "\xff\xfe"},
      {"value cut inside a character", "bad", "secret\xe2\x82"},
      {"key", "bad\xff", "v"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      store.Set(c.key, c.value);
      FAIL() << "text that is not UTF-8 was stored";
    } catch (const core::ArgumentException& e) {
      EXPECT_EQ(std::string(e.what()).find("secret"), std::string::npos) << "the value must not be shown";
    }
    // Asking for a key that is not UTF-8 must answer false and not throw.
    EXPECT_FALSE(store.Has(c.key));
  }
  store.Set("k", "v2 \xe2\x82\xac");  // a whole character is fine
  store.Save();
  EXPECT_EQ(FileCredentialStore(dir_).Get("k"), "v2 \xe2\x82\xac");
}

TEST_F(FileCredentialStoreTest, UnreadableFilesAreEachKeptAsideAndTheStoreStartsEmpty) {
  // The last case holds a good "k" beside a number, and the file is still set aside whole: a wrong
  // type is not skipped entry by entry, unlike an oversized one.
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"not JSON", R"({"k":"secret-value)"},
      {"not an object", R"(["secret-value"])"},
      {"a value not a text", R"({"k":"secret-value","n":5})"},
  };
  const auto file = dir_ / FileCredentialStore::kFileName;
  std::vector<std::string> kept;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(file, c.text);
    // Must be in place before the store is built, because the constructor already reads the file
    // and logs the trouble.
    engine::LogCapture capture;
    FileCredentialStore store(dir_);
    EXPECT_FALSE(store.Has("k"));
    EXPECT_TRUE(capture.Contains("could not be read"));
    EXPECT_FALSE(capture.Contains("secret-value"));

    store.Set("k", "fresh");
    // Puts a good file under the usual name, which the next round overwrites. The damaged one has
    // to be under another name by then, and under a different one each round.
    store.Save();
    EXPECT_EQ(FileCredentialStore(dir_).Get("k"), "fresh");
    kept.push_back(c.text);
  }
  // Every unreadable file is still there, none replaced by a later one.
  std::vector<std::string> aside;
  for (const auto& entry : fs::directory_iterator(dir_)) {
    if (entry.path() != file) aside.push_back(ReadFile(entry.path()));
  }
  // A directory is listed in no fixed order, so both lists are sorted before they are compared.
  std::sort(aside.begin(), aside.end());
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(aside, kept);
}

TEST_F(FileCredentialStoreTest, AFileThatCannotBeReadStaysInPlaceAndRaises) {
  FileCredentialStore store(dir_);
  store.Set("k", "v");
  store.Save();
  const auto file = dir_ / FileCredentialStore::kFileName;
  fs::rename(file, dir_ / "real.json");
  // Reading one's own memory at address 0 fails with EIO: a disk that fails.
  fs::create_symlink("/proc/self/mem", file);
  // A failed read says nothing about the content, so it is not handled like damaged JSON. Setting
  // the file aside and starting empty would let the next Save put an almost empty file in place of
  // good entries.
  EXPECT_THROW(store.Reload(), core::IOException);
  EXPECT_EQ(store.Get("k"), "v") << "nothing changes";
  EXPECT_THROW(FileCredentialStore{dir_}, core::IOException);
  EXPECT_TRUE(fs::is_symlink(file));
  // The two entries are the renamed real file and the link.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2) << "nothing kept aside";
}

TEST_F(FileCredentialStoreTest, AnOversizedEntryInTheFileIsDroppedAndTheRestKept) {
  const std::string over(ICredentialStore::kMaxTextBytes + 1, 's');
  // One good entry, one with an oversized value and one with an oversized key; only the first may
  // load.
  core::Json root = {{"k", "v"}, {"big", over}, {over, "x"}};
  WriteFile(dir_ / FileCredentialStore::kFileName, root.dump());
  engine::LogCapture capture;
  FileCredentialStore store(dir_);
  EXPECT_EQ(store.Get("k"), "v");
  EXPECT_FALSE(store.Has("big"));
  EXPECT_FALSE(store.Has(over));
  EXPECT_TRUE(capture.Contains("'big' is over 65536 bytes"));
  // Only a long run of 's' counts as a leak, so a log line may still show a shortened key.
  EXPECT_FALSE(capture.Contains("ssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssss"));
  // Save writes what was loaded, so the dropped entries now leave the file too.
  store.Save();
  EXPECT_FALSE(FileCredentialStore(dir_).Has("big"));
}

TEST_F(FileCredentialStoreTest, SavesOnManyThreadsLeaveTheNewestEntries) {
  FileCredentialStore store(dir_);
  constexpr int kThreads = 4;
  constexpr int kRounds = 50;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&store, t] {
      for (int round = 0; round < kRounds; ++round) {
        // Each thread has its own key, so its final value is known to be "49". Every Save writes
        // the entries of all threads, and an older copy written after a newer one would bring back
        // an earlier round.
        store.Set("key" + std::to_string(t), std::to_string(round));
        store.Save();
      }
    });
  }
  for (auto& thread : threads) thread.join();
  // Each thread's last Save copied its last value, so the file has them all.
  FileCredentialStore restarted(dir_);
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(restarted.Get("key" + std::to_string(t)), std::to_string(kRounds - 1));
}

TEST_F(FileCredentialStoreTest, DefaultIsAFileStoreUnderThePersistentDataPathUntilReplaced) {
  // Comes before the first Default call here, as the default store's file is expected directly
  // under this path.
  folder_.UseAsPersistentDataPath();
  auto store = CredentialStore::Default();
  ASSERT_EQ(store, CredentialStore::Default());
  store->Set("k", "v");
  store->Save();
  EXPECT_TRUE(fs::exists(folder_.Path() / FileCredentialStore::kFileName));

  auto replacement = std::make_shared<FileCredentialStore>(dir_);
  CredentialStore::SetDefault(replacement);
  EXPECT_EQ(CredentialStore::Default(), replacement);
  // Null removes the replacement, and the next Default is a file store under the persistent path
  // again. The replacement's folder never got a "k", so reading "v" shows which store answered.
  CredentialStore::SetDefault(nullptr);
  EXPECT_EQ(CredentialStore::Default()->Get("k"), "v") << "a fresh file store reads what was saved";
}

}  // namespace
}  // namespace bc::sdk::credential_store
