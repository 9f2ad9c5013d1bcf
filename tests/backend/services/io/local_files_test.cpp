/*
 * Tests local storage against a real temporary folder: the paths it lives under, whole-file
 * operations, single JSON fields in a file, and a per-account database. Relative names resolve
 * under the persistent data path, which the fixture points at its folder before a test starts.
 * Files are written and read back both through the classes under test and through plain streams,
 * so that a mistake shared by their reading and writing can't hide. The path helper and the
 * database root are process-wide, so tests set the root before they construct a database.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "backend/core/connection/nimbrel_callback.h"
#include "backend/services/io/engine_file_system_helper.h"
#include "backend/services/io/local_database.h"
#include "backend/services/io/nim_file.h"
#include "backend/services/io/nim_file_object.h"
#include "platform/core/errors.h"
#include "platform/engine/application.h"
#include "platform/engine/resources.h"
#include "testsupport/main_thread_pump.h"
#include "tests/platform/engine/temp_folder.h"

namespace bc::backend {
namespace {

namespace fs = std::filesystem;
using engine::testing_support::TempFolder;

// Binary mode keeps "\r\n" as it is on disk. A file that can't be opened reads as empty text.
std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The temporary stream closes at the end of the statement, so the text is written out when this
// returns. Existing content is replaced.
void Put(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// The iteration order is unspecified, so compare the result directly only when one name is
// expected. Subfolders are listed but not entered.
std::vector<std::string> Entries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  return names;
}

void UsePersistentPath(const fs::path& path) {
  auto info = engine::Application::DefaultInfo();
  info.persistent_data_path = path;
  engine::Application::SetInfo(info);
}

TEST(EngineFileSystemHelper, AFirstCallFromAWorkerReadsThePathsOnTheMainThreadOnce) {
  NimbrelCallback::Init();
  // Must not show up in the result: it is what a read on the worker thread would see. The test
  // needs the first GetAsync of the process, since the task is kept from then on.
  UsePersistentPath("/before");
  async::Task<std::shared_ptr<EngineFileSystemHelper>> fromWorker;
  std::thread worker([&] { fromWorker = EngineFileSystemHelper::GetAsync(); });
  // Joining makes the worker's assignment to fromWorker visible here, so the task can be read
  // without a lock.
  worker.join();
  // The worker has finished, yet the task is waiting for the main thread to run its work.
  EXPECT_FALSE(fromWorker.IsCompleted());
  UsePersistentPath("/on-main");  // what the main thread sees when it runs the work
  ASSERT_TRUE(testsupport::PumpMainThreadUntilComplete(fromWorker));
  const auto helper = fromWorker.Result();
  EXPECT_EQ(helper->PersistentDataPath(), "/on-main");
  EXPECT_EQ(helper->DataPath(), engine::Resources::Root());

  UsePersistentPath("/later");
  const auto again = EngineFileSystemHelper::GetAsync();
  // The same task state is handed out again, so the later path change goes unnoticed.
  EXPECT_EQ(again.StatePtr(), fromWorker.StatePtr());
  EXPECT_EQ(again.Result()->PersistentDataPath(), "/on-main");
}

class LocalFilesTest : public ::testing::Test {
 protected:
  void SetUp() override { folder_.UseAsPersistentDataPath(); }
  fs::path In(const std::string& name) const { return folder_.Path() / name; }
  TempFolder folder_;
};

TEST_F(LocalFilesTest, NimFileExistsAndDeleteNeverReachTheFolderItself) {
  Put(In("a.txt"), "x");
  fs::create_directory(In("sub"));
  struct Case {
    const char* path;
    bool exists;
  };
  // "sub" exists on disk but is a folder, so it doesn't count. A blank path must not resolve to
  // the persistent folder itself.
  for (const Case& c : {Case{"", false}, Case{"   ", false}, Case{"missing.txt", false}, Case{"a.txt", true},
                        Case{"sub", false}}) {
    EXPECT_EQ(NimFile::Exists(c.path), c.exists) << '"' << c.path << '"';
  }
  EXPECT_TRUE(NimFile::Exists(In("a.txt").string())) << "a rooted path stands for itself";

  EXPECT_FALSE(NimFile::Delete(""));
  EXPECT_FALSE(NimFile::Delete("sub"));
  EXPECT_FALSE(NimFile::Delete("missing.txt"));
  EXPECT_TRUE(NimFile::Delete("a.txt"));
  EXPECT_FALSE(fs::exists(In("a.txt")));
  EXPECT_TRUE(fs::is_directory(In("sub")));
}

TEST_F(LocalFilesTest, NimFileWritesWholeFilesWithoutLeftoversAndReadsThemBack) {
  // Longer than the second text, so a write that didn't cut the file would leave a visible tail.
  NimFile::WriteAllText("nested/notes.txt", "old content that is longer");
  NimFile::WriteAllText("nested/notes.txt", "one\r\ntwo\nthree\r");
  EXPECT_EQ(Entries(In("nested")), (std::vector<std::string>{"notes.txt"})) << "no temporary file stays";
  // "\r\n", "\n" and "\r" each end a line, and the final "\r" adds no empty fourth one.
  EXPECT_EQ(NimFile::ReadAllLines("nested/notes.txt"), (std::vector<std::string>{"one", "two", "three"}));

  // The first append creates the file.
  NimFile::AppendAllText("log.txt", "a");
  NimFile::AppendAllText("log.txt", "b");
  EXPECT_EQ(NimFile::ReadAllText("log.txt"), "ab");

  NimFile::Copy("log.txt", "copy.txt", false);
  // Refused because the target exists; it must still hold "ab" afterwards.
  EXPECT_THROW(NimFile::Copy("nested/notes.txt", "copy.txt", false), core::IOException);
  EXPECT_EQ(NimFile::ReadAllText("copy.txt"), "ab");
  NimFile::Copy("nested/notes.txt", "copy.txt", true);
  EXPECT_EQ(NimFile::ReadAllText("copy.txt"), "one\r\ntwo\nthree\r");

  // The refused move must leave log.txt in place, since the next line moves it.
  EXPECT_THROW(NimFile::Move("log.txt", "copy.txt"), core::IOException) << "moving over a file would lose it";
  NimFile::Move("log.txt", "moved.txt");
  EXPECT_FALSE(NimFile::Exists("log.txt"));
  EXPECT_EQ(NimFile::ReadAllText("moved.txt"), "ab");
  EXPECT_THROW(NimFile::ReadAllText("missing.txt"), core::FileNotFoundException);
}

TEST_F(LocalFilesTest, NimFileObjectReadsDefaultsWithoutCreatingAndWritesOneFieldAtATime) {
  EXPECT_EQ(NimFileObject::ReadField<int>("settings.json", "volume"), 0);
  EXPECT_EQ(NimFileObject::ReadField<std::string>("settings.json", "name"), "");
  EXPECT_FALSE(fs::exists(In("settings.json"))) << "reading creates no file";

  NimFileObject::WriteField("settings.json", "volume", 7);
  EXPECT_EQ(core::ParseJson(Contents(In("settings.json"))), core::ParseJson(R"({"volume":7})"));
  // Adds a field to the existing object; volume must still be 7 afterwards.
  NimFileObject::WriteField("settings.json", "name", std::string("Ada"));
  EXPECT_EQ(NimFileObject::ReadField<int>("settings.json", "volume"), 7);
  EXPECT_EQ(NimFileObject::ReadField<std::string>("settings.json", "name"), "Ada");
  EXPECT_EQ(NimFileObject::ReadField<int>("settings.json", "missing"), 0);
  // A missing field gives the type's default, but a present one of the wrong type is an error:
  // "Ada" is not turned into 0.
  EXPECT_THROW(NimFileObject::ReadField<int>("settings.json", "name"), core::FormatException);
}

TEST_F(LocalFilesTest, ACorruptObjectFileIsAnErrorAndStaysAsItWas) {
  // Includes an object that is cut off and a well-formed array, which is refused because the root
  // must be an object. A missing file, by contrast, reads as defaults.
  for (const std::string broken : {"{\"volume\": 7", "[1, 2]", ""}) {
    SCOPED_TRACE(broken);
    Put(In("settings.json"), broken);
    Put(In("Local_A1.db"), broken);
    LocalDatabase::SetRootPath(folder_.Path());
    EXPECT_THROW(NimFileObject::ReadField<int>("settings.json", "volume"), core::FormatException);
    EXPECT_THROW(NimFileObject::WriteField("settings.json", "volume", 8), core::FormatException);
    // The constructor reads the account's file, so the damage surfaces before a field is asked
    // for.
    EXPECT_THROW(LocalDatabase("A1"), core::FormatException);
    // A failed write must not replace the file, or data that might be recovered by hand would be
    // lost.
    EXPECT_EQ(Contents(In("settings.json")), broken);
    EXPECT_EQ(Contents(In("Local_A1.db")), broken);
  }
}

TEST_F(LocalFilesTest, LocalDatabaseRoundTripsUnderItsRoot) {
  LocalDatabase::SetRootPath(In("Library"));
  {
    // The inner scope ends this instance before the file is opened again, so 12 and "Ada" can come
    // only from what SaveChanges wrote.
    LocalDatabase database("A1");
    EXPECT_EQ(database.FilePath(), In("Library") / "Local_A1.db");
    EXPECT_EQ(database.GetField<int>("stage"), 0) << "a new account starts empty";
    database.SetField("stage", 12);
    database.SetField("name", std::string("Ada"));
    database.SaveChanges();
  }
  LocalDatabase reopened("A1");
  EXPECT_EQ(reopened.GetField<int>("stage"), 12);
  EXPECT_EQ(reopened.GetField<std::string>("name"), "Ada");
  EXPECT_EQ(Entries(In("Library")), (std::vector<std::string>{"Local_A1.db"}));
  EXPECT_EQ(LocalDatabase("B2").GetField<int>("stage"), 0) << "each account has its own file";
}

TEST_F(LocalFilesTest, LocalDatabaseRefusesIdsNamingAFileElsewhere) {
  LocalDatabase::SetRootPath(In("Library"));
  // Both kinds of slash are refused, even in "x/../y", which would resolve to a place inside the
  // root. A lone dot, as in "A.1", is allowed.
  for (const char* id : {"a/b", "/etc/x", "a\\b", "..", "../x", "x/../y"}) {
    EXPECT_THROW(LocalDatabase{id}, core::ArgumentException) << id;
  }
  LocalDatabase plain("A.1");
  plain.SaveChanges();
  // The refused ids left nothing behind, neither in the root nor beside it.
  EXPECT_EQ(Entries(In("Library")), (std::vector<std::string>{"Local_A.1.db"}));
  EXPECT_EQ(Entries(folder_.Path()), (std::vector<std::string>{"Library"}));
}

}  // namespace
}  // namespace bc::backend
