// Downloads unpacked into a directory: the history file that makes a later
// run skip the download, what makes it download again, and an archive entry
// that tries to leave its directory.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "backend/services/io/whole_file.h"
#include "backend/services/resource/cache_file_handler.h"
#include "tests/backend/services/resource/resource_run_fixture.h"

namespace bc::backend::test {
namespace {

using testing::ElementsAre;

const Files kTables = {{"Tables/WeaponTable.csv", "Id,StringId\n1,W_1\n"}, {"Tables/EnemyTable.csv", "Id\n7\n"}};

// Runs downloads that unpack the Tables category into a chosen directory, and collects the errors
// they log. The tests tell a skipped download from a repeated one by the number of GETs the fake
// recorded.
class ExtractorTest : public ResourceRunTest {
 protected:
  // The callback holds its own copy of the path and returns it whatever category it is asked
  // about.
  async::Task<ResourceManager::LoaderMap> RunInto(const fs::path& directory) {
    const std::string dir = directory.string();
    return Finish(manager_->ReadyDownload()
                      .ForCategoryWithExtract("Tables", [dir](const std::string&) { return dir; })
                      .StartAsync());
  }

  // Messages in logged order, so a test can note the count before a run and look at what was added
  // after it.
  std::vector<std::string> ErrorLines() const {
    std::vector<std::string> lines;
    for (const auto& event : log_->Events()) {
      if (event.level == LogLevel::Error) lines.push_back(event.message);
    }
    return lines;
  }
};

TEST_F(ExtractorTest, AnUnpackedCategoryIsSkippedUntilItsDirectoryOrArchiveChanges) {
  const auto state = Publish("Tables", 7, kTables);
  // The two directories differ in their last part alone, with the archive and version unchanged,
  // so the second download below is due to the directory.
  const fs::path first = Persistent() / "unpacked" / "one";
  const auto done = RunInto(first);
  ASSERT_TRUE(done.IsCompletedSuccessfully()) << MessageOf(done.Error());
  EXPECT_EQ(Drain(*done.Result().at("Tables")), kTables);
  EXPECT_THAT(Names(first / "Tables"), ElementsAre("EnemyTable.csv", "WeaponTable.csv"));
  EXPECT_THAT(Names(CacheFolder("Tables")), testing::IsEmpty()) << "the archive is deleted once unpacked";

  // Compared as parsed JSON, so key order and spacing don't matter. PublisherToolHash is written
  // as null, not omitted, and ExtractDir is what lets a later run notice a changed target.
  const auto history = core::Json::parse(ReadWholeFile(HistoryFile("Tables")));
  EXPECT_EQ(history, (core::Json{{"Version", 7},
                                 {"Size", state.Size},
                                 {"Hash", *state.Hash},
                                 {"PublisherToolHash", nullptr},
                                 {"ExtractDir", first.string()}}));
  EXPECT_EQ(CacheFileHandler::Extractor::ReadHistory(HistoryFile("Tables").string())->ExtractDir, first.string());

  ASSERT_TRUE(RunInto(first).IsCompletedSuccessfully());
  EXPECT_EQ(Gets("Tables", 7), 1) << "the history matches: nothing fetched";

  // Only the directory changes: fetched and unpacked again; the old one stays.
  const fs::path second = Persistent() / "unpacked" / "two";
  const auto moved = RunInto(second);
  ASSERT_TRUE(moved.IsCompletedSuccessfully()) << MessageOf(moved.Error());
  // The first archive was deleted after unpacking, so filling a new directory takes a second GET.
  EXPECT_EQ(Gets("Tables", 7), 2);
  EXPECT_EQ(Drain(*moved.Result().at("Tables")), kTables);
  EXPECT_TRUE(fs::exists(first / "Tables" / "WeaponTable.csv"));
}

TEST_F(ExtractorTest, AHistoryThatDoesNotReadIsLoggedUnlessItIsNull) {
  Publish("Tables", 7, kTables);
  const fs::path directory = Persistent() / "unpacked";
  struct Case {
    const char* text;
    bool logged;
  };
  int gets = 0;
  // A literal null counts as having no history and is passed over quietly. Text that is cut off,
  // or an array where an object belongs, is logged, but the run still succeeds.
  for (const Case& c : {Case{"null", false}, Case{"{\"Version\": 7, \"Size\": ", true}, Case{"[1]", true}}) {
    SCOPED_TRACE(c.text);
    // Overwrites the valid history left by the previous pass, which would otherwise match and skip
    // the download.
    ReplaceWholeFile(HistoryFile("Tables"), c.text);
    const std::size_t before = ErrorLines().size();
    const auto done = RunInto(directory);
    ASSERT_TRUE(done.IsCompletedSuccessfully()) << MessageOf(done.Error());
    // The expected count goes 1, 2, 3: one fetch per pass.
    EXPECT_EQ(Gets("Tables", 7), ++gets) << "no history: fetched again";
    const auto lines = ErrorLines();
    // Keeps the lines logged by this run; the cast is there because iterator offsets are signed.
    const std::vector<std::string> added(lines.begin() + static_cast<std::ptrdiff_t>(before), lines.end());
    if (c.logged) {
      EXPECT_THAT(added, ElementsAre("resource extract history file '" + HistoryFile("Tables").string() + "' is invalid"));
    } else {
      EXPECT_THAT(added, testing::IsEmpty());
    }
  }
  // The line carries the failure and the run's scope.
  for (const auto& event : log_->Events()) {
    if (event.level != LogLevel::Error) continue;
    EXPECT_NE(event.exception, nullptr);
    EXPECT_EQ(event.category, "DownloadContext");
    ASSERT_TRUE(event.parameters.has_value());
    EXPECT_EQ(event.parameters->at("Targets").at(0).at("Category"), "Tables");
    EXPECT_TRUE(event.parameters->contains("Name") && event.parameters->contains("StartedAt"));
  }
}

// Each archive also holds a valid table, so one bad entry must fail the whole extraction.
TEST_F(ExtractorTest, AnEntryLeavingItsDirectoryFailsTheExtractionAndWritesNoHistory) {
  // A climb by one level, a climb hidden behind a folder ("Tables/../../escaped.csv" comes down to
  // "../escaped.csv"), a rooted path, and a file entry that names the directory itself.
  for (const std::string entry : {"../escaped.csv", "Tables/../../escaped.csv", "/tmp/escaped-resource.csv", "./"}) {
    SCOPED_TRACE(entry);
    Publish("Tables", 7, {{"Tables/WeaponTable.csv", "Id\n1\n"}, {entry, "evil"}});
    // Two levels deep, so "../escaped.csv" would land in unpacked, where the check below looks for
    // it.
    const fs::path directory = Persistent() / "unpacked" / "tables";
    const auto done = RunInto(directory);
    const auto* failure = ErrorAs<DownloadFailException>(done.Error());
    ASSERT_NE(failure, nullptr) << MessageOf(done.Error());
    // The caller sees a download failure, with the extraction's I/O error kept inside as the
    // cause.
    EXPECT_NE(ErrorAs<core::IOException>(failure->InnerException()), nullptr) << MessageOf(failure->InnerException());
    // A history written here would make the next run skip the download and accept a partly
    // unpacked directory.
    EXPECT_FALSE(fs::exists(HistoryFile("Tables")));
    EXPECT_FALSE(fs::exists(Persistent() / "unpacked" / "escaped.csv"));
    EXPECT_FALSE(fs::exists(Persistent() / "escaped.csv"));
    EXPECT_FALSE(fs::exists("/tmp/escaped-resource.csv"));
  }
}

TEST_F(ExtractorTest, AnArchiveListingItsOwnTopDirectoryUnpacksTheRest) {
  // The key text is made from the project, version 7 and the constant, so the version must agree
  // with the one published below.
  testsupport::ResourceArchiveFixture archive(testsupport::ResourceArchiveFixture::KeyText(kProject, 7, kConstant));
  // "./" is added as a directory here, which is harmless because it creates nothing new. The
  // previous test refuses the same name when it carries file content.
  archive.AddDirectory("./").AddDirectory("Tables/");
  for (const auto& [name, text] : kTables) archive.AddText(name, text);
  PublishBytes("Tables", 7, archive.Finish());
  const fs::path directory = Persistent() / "unpacked";
  const auto done = RunInto(directory);
  ASSERT_TRUE(done.IsCompletedSuccessfully()) << MessageOf(done.Error());
  EXPECT_THAT(Names(directory / "Tables"), ElementsAre("EnemyTable.csv", "WeaponTable.csv"));
  EXPECT_TRUE(fs::exists(HistoryFile("Tables")));
}

TEST_F(ExtractorTest, ADirectoryGivenWithBackslashesUnderThePersistentPathIsAccepted) {
  Publish("Tables", 7, kTables);
  // On POSIX systems a backslash is an ordinary file name character, so an unconverted path would
  // create one folder called "unpacked\sub".
  std::string dir = (Persistent() / "unpacked").string() + "\\sub";
  const auto done = Finish(
      manager_->ReadyDownload().ForCategoryWithExtract("Tables", [dir](const std::string&) { return dir; }).StartAsync());
  ASSERT_TRUE(done.IsCompletedSuccessfully()) << MessageOf(done.Error());
  EXPECT_EQ(Drain(*done.Result().at("Tables")), kTables);
  // The path must be converted before both the check and the unpacking, which puts the files in
  // unpacked/sub.
  EXPECT_TRUE(fs::exists(Persistent() / "unpacked" / "sub" / "Tables" / "WeaponTable.csv"))
      << "unpacked where the check allowed it";
}

}  // namespace
}  // namespace bc::backend::test
