/*
 * Stores preferences in a temporary folder and checks what is read back, in memory and from
 * preferences.json. Values live in memory until Save writes them, and Restart stands in for a new
 * run by dropping that memory while the file stays. The later tests put a damaged or odd file in
 * place first and check that it is neither lost nor allowed to spoil good entries.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/statics.h"
#include "platform/engine/capture_sink.h"
#include "platform/engine/preferences.h"
#include "temp_folder.h"

namespace bc::engine {
namespace {

using testing_support::TempFolder;

// Forgets what is in memory, as a new run would; the file stays.
void Restart(const TempFolder& folder) {
  core::ResetAllStatics();
  // Set again after the reset so that the next read looks in the same folder.
  folder.UseAsPersistentDataPath();
}

TEST(Preferences, TypedValuesWithDefaultsAndTypeMismatch) {
  TempFolder folder;
  folder.UseAsPersistentDataPath();
  EXPECT_EQ(Preferences::GetInt("missing", 7), 7);
  EXPECT_EQ(Preferences::GetString("missing", "d"), "d");
  Preferences::SetInt("i", -3);
  Preferences::SetFloat("f", 0.25f);
  Preferences::SetString("s", "text");
  EXPECT_EQ(Preferences::GetInt("i"), -3);
  EXPECT_EQ(Preferences::GetFloat("f"), 0.25f);
  EXPECT_EQ(Preferences::GetString("s"), "text");
  // A key of another type reads as the default.
  EXPECT_EQ(Preferences::GetInt("s", 9), 9);
  // Even an int is not converted: "i" holds -3, yet reading it as a float gives the default 1.5.
  EXPECT_EQ(Preferences::GetFloat("i", 1.5f), 1.5f);
  // Setting a key replaces its type along with its value.
  Preferences::SetString("i", "now text");
  EXPECT_EQ(Preferences::GetString("i"), "now text");
  EXPECT_TRUE(Preferences::HasKey("i"));
  Preferences::DeleteKey("i");
  EXPECT_FALSE(Preferences::HasKey("i"));
  // Deleting a key that does not exist must pass quietly.
  Preferences::DeleteKey("never there");
}

TEST(Preferences, KeptInMemoryUntilSaveThenOneFileSurvivesARestart) {
  TempFolder folder;
  folder.UseAsPersistentDataPath();
  Preferences::SetInt("kept", 1);
  Preferences::SetString("text", "a \"quoted\" value");
  Restart(folder);
  EXPECT_FALSE(Preferences::HasKey("kept")) << "nothing is written before Save";

  // The first values went with the restart, so they have to be set again before Save. The quotes
  // in the text check escaping on the way out and back.
  Preferences::SetInt("kept", 1);
  Preferences::SetFloat("f", -2.5f);
  Preferences::SetString("text", "a \"quoted\" value");
  Preferences::Save();
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "preferences.json"));
  Restart(folder);
  EXPECT_EQ(Preferences::GetInt("kept"), 1);
  EXPECT_EQ(Preferences::GetFloat("f"), -2.5f);
  EXPECT_EQ(Preferences::GetString("text"), "a \"quoted\" value");
}

TEST(Preferences, AnUnreadableFileIsKeptAsideNotOverwritten) {
  TempFolder folder;
  {
    std::ofstream out(folder.Path() / "preferences.json");
    out << "{ not json";
  }
  folder.UseAsPersistentDataPath();
  // In place before preferences are first used, so that the warning about the file is caught.
  LogCapture capture;
  EXPECT_FALSE(Preferences::HasKey("x"));
  Preferences::SetInt("x", 1);
  // Save needs the name preferences.json for itself; the damaged content must by then be under the
  // .unreadable name.
  Preferences::Save();
  std::ifstream aside(folder.Path() / "preferences.json.unreadable");
  std::string kept((std::istreambuf_iterator<char>(aside)), std::istreambuf_iterator<char>());
  EXPECT_EQ(kept, "{ not json");
  // Exactly one warning: the calls after the first do not complain again.
  ASSERT_EQ(capture.Entries().size(), 1u);
  EXPECT_EQ(capture.Entries()[0].severity, LogSeverity::Warning);
}

TEST(Preferences, EntriesOfUnknownShapeAreSkipped) {
  TempFolder folder;
  {
    std::ofstream out(folder.Path() / "preferences.json");
    // 99999999999 does not fit a 32-bit int, whose largest value is 2147483647, and is skipped
    // rather than cut down. One bad entry does not cost the good one beside it.
    out << R"({"good": {"int": 4}, "huge": {"int": 99999999999}, "odd": {"bool": true}, "bad": 3})";
  }
  folder.UseAsPersistentDataPath();
  EXPECT_EQ(Preferences::GetInt("good"), 4);
  EXPECT_FALSE(Preferences::HasKey("huge"));
  EXPECT_FALSE(Preferences::HasKey("odd"));
  EXPECT_FALSE(Preferences::HasKey("bad"));
}

}  // namespace
}  // namespace bc::engine
