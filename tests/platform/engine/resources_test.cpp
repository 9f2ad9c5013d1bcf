/*
 * Checks how Resources turns a path into an asset, from a registered builder or from a JSON file
 * below the root folder. Each test makes a temporary folder, points the root at it or at a folder
 * inside it, and writes the files it needs before loading. Builders win over files at the same
 * path, and a lookup that finds nothing usable gives null, while a file with broken JSON throws.
 * The last test follows the same route for game objects, whose builders are registered with
 * StoredObjects.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/errors.h"
#include "platform/engine/resources.h"
#include "platform/engine/stored_objects.h"
#include "temp_folder.h"

namespace bc::engine {
namespace {

using testing_support::TempFolder;

// A minimal asset with one text field, so a test can tell from its content whether a file or a
// builder made it.
class Note : public Asset {
 public:
  void ReadJson(const core::Json& json) override { core::ReadField(json, "text", text); }
  std::string text;
};

class Other : public Asset {};

void WriteFile(const std::filesystem::path& path, const std::string& text) {
  // An output stream does not create folders, so the parents are made first. The temporary stream
  // closes at the end of its statement, which puts the text on disk before a load reads it.
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

TEST(Resources, JsonFilesAreFoundByPathAndNamedAfterTheirLastComponent) {
  TempFolder folder;
  Resources::SetRoot(folder.Path());
  WriteFile(folder.Path() / "Settings" / "Note.user.json", R"({"text": "hello"})");
  // The path is given without ".json". The dot in "Note.user" belongs to the name and is not taken
  // for an extension.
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
  // The builder runs but gives another asset type, which yields null and not an exception.
  Resources::Register("Other", [] { return std::make_shared<Other>(); });
  EXPECT_EQ(Resources::Load<Note>("Other"), nullptr);
  // With the builder gone, the file at the same path is found again.
  Resources::Unregister("Note");
  EXPECT_EQ(Resources::Load<Note>("Note")->text, "from file");
}

TEST(Resources, RefusesPathsOutsideTheRootAndReportsBadJson) {
  TempFolder folder;
  Resources::SetRoot(folder.Path() / "root");
  // This file does exist one level above the root, so a null for "../outside" means the path was
  // refused, not that the file was missing.
  WriteFile(folder.Path() / "outside.json", R"({"text": "secret"})");
  WriteFile(folder.Path() / "root" / "broken.json", "{");
  // The cases are a step to the parent, an absolute path, a backslash, an empty path and a "."
  // component.
  for (const char* path : {"../outside", "/etc/passwd", "a\\b", "", "./x"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(Resources::Load<Note>(path), nullptr);
  }
  // Caught by hand because the message is checked too: it must name the resource.
  try {
    Resources::Load<Note>("broken");
    FAIL() << "no error";
  } catch (const core::FormatException& e) {
    EXPECT_NE(std::string(e.what()).find("Resource \"broken\" is not valid JSON"), std::string::npos);
  }
}

std::vector<std::string> NamesOf(const auto& assets) {
  std::vector<std::string> names;
  for (const auto& asset : assets) names.push_back(asset->Name());
  return names;
}

TEST(Resources, LoadAllTakesBuildersAndFilesUnderTheFolderInPathOrder) {
  TempFolder folder;
  Resources::SetRoot(folder.Path());
  WriteFile(folder.Path() / "Notes" / "b.json", R"({"text": "file b"})");
  WriteFile(folder.Path() / "Notes" / "Deep" / "c.json", R"({"text": "deep c"})");
  WriteFile(folder.Path() / "Notes" / "a.json", R"({"text": "file a"})");
  WriteFile(folder.Path() / "Notes" / "readme.txt", "not a resource");
  // The folder name merely starts with "Notes". Matching by text prefix alone would wrongly bring
  // in "x".
  WriteFile(folder.Path() / "NotesElsewhere" / "x.json", R"({"text": "other folder"})");
  Resources::Register("Notes/a", [] {
    auto note = std::make_shared<Note>();
    note->text = "built a";
    return note;
  });
  // This path lies in the folder but gives the wrong type, so LoadAll leaves it out and three
  // notes remain.
  Resources::Register("Notes/other", [] { return std::make_shared<Other>(); });

  const auto notes = Resources::LoadAll<Note>("Notes");
  // Sorted by path: "Notes/Deep/c" comes before "Notes/a".
  EXPECT_EQ(NamesOf(notes), (std::vector<std::string>{"c", "a", "b"}));
  ASSERT_EQ(notes.size(), 3u);
  EXPECT_EQ(notes[1]->text, "built a") << "a builder serves its path before the file";
  EXPECT_EQ(NamesOf(Resources::LoadAll<Note>("Notes/")), NamesOf(notes));
  EXPECT_TRUE(Resources::LoadAll<Note>("Missing").empty());
  EXPECT_TRUE(Resources::LoadAll<Note>("../outside").empty());
}

TEST(Resources, GameObjectsLoadFromStoredTemplates) {
  TempFolder folder;
  Resources::SetRoot(folder.Path());
  WriteFile(folder.Path() / "Prefab" / "Panel.json", R"({"name": "Panel"})");
  StoredObjects::Register("Prefab/Built", [] { return GameObject::Create("Built"); });
  const auto loaded = Resources::Load<GameObject>("Prefab/Panel");
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->name(), "Panel");
  std::vector<std::string> names;
  // The builder's object and the file's object come back in one list, sorted by path:
  // "Prefab/Built" before "Prefab/Panel".
  for (const auto& object : Resources::LoadAll<GameObject>("Prefab")) names.push_back(object->name());
  EXPECT_EQ(names, (std::vector<std::string>{"Built", "Panel"}));
}

}  // namespace
}  // namespace bc::engine
