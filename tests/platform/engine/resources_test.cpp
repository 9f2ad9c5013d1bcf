#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/errors.h"
#include "platform/engine/resources.h"
#include "temp_folder.h"

namespace bc::engine {
namespace {

using testing_support::TempFolder;

class Note : public Asset {
 public:
  void ReadJson(const core::Json& json) override { core::ReadField(json, "text", text); }
  std::string text;
};

class Other : public Asset {};

void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

TEST(Resources, JsonFilesAreFoundByPathAndNamedAfterTheirLastComponent) {
  TempFolder folder;
  Resources::SetRoot(folder.Path());
  WriteFile(folder.Path() / "Settings" / "Note.user.json", R"({"text": "hello"})");
  const auto note = Resources::Load<Note>("Settings/Note.user");
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->text, "hello");
  EXPECT_EQ(note->Name(), "Note.user");
  EXPECT_NE(Resources::Load<Note>("Settings/Note.user"), note) << "each load makes a new instance";
  EXPECT_EQ(Resources::Load<Note>("Settings/Missing"), nullptr);
}

TEST(Resources, BuildersComeFirstAndMustGiveTheAskedType) {
  TempFolder folder;
  Resources::SetRoot(folder.Path());
  WriteFile(folder.Path() / "Note.json", R"({"text": "from file"})");
  Resources::Register("Note", [] {
    auto note = std::make_shared<Note>();
    note->text = "built";
    return note;
  });
  EXPECT_EQ(Resources::Load<Note>("Note")->text, "built");
  EXPECT_EQ(Resources::Load<Note>("Note")->Name(), "Note");
  Resources::Register("Other", [] { return std::make_shared<Other>(); });
  EXPECT_EQ(Resources::Load<Note>("Other"), nullptr);
  Resources::Unregister("Note");
  EXPECT_EQ(Resources::Load<Note>("Note")->text, "from file");
}

TEST(Resources, RefusesPathsOutsideTheRootAndReportsBadJson) {
  TempFolder folder;
  Resources::SetRoot(folder.Path() / "root");
  WriteFile(folder.Path() / "outside.json", R"({"text": "secret"})");
  WriteFile(folder.Path() / "root" / "broken.json", "{");
  for (const char* path : {"../outside", "/etc/passwd", "a\\b", "", "./x"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(Resources::Load<Note>(path), nullptr);
  }
  try {
    Resources::Load<Note>("broken");
    FAIL() << "no error";
  } catch (const core::FormatException& e) {
    EXPECT_NE(std::string(e.what()).find("Resource \"broken\" is not valid JSON"), std::string::npos);
  }
}

}  // namespace
}  // namespace bc::engine
