/*
 * Checks settings that live as a component on a stored object instead of being an asset of their
 * own. GetOrLoad finds the object by path, preferring the ".user" copy, and returns the settings
 * component on it, or null when there is none. Objects come either from a factory set up by
 * ServeObject or from a JSON template under the resources root, and they must be in place before
 * the first load.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/errors.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene/prefab.h"
#include "platform/engine/stored_objects.h"
#include "support/settings_asset/gloam_behaviour.h"

namespace bc::support {
namespace {

// Serves as a required type in the declaration. The objects built below carry no Collider and
// still load, so loading doesn't enforce the requirement.
class Collider : public engine::Component {};

class PanelSettings : public GloamBehaviour<PanelSettings> {
 public:
  static void DescribeGloamType(GloamTypeInfo& type) {
    type.required_components = {RequiredComponentType::Of<Collider>()};
  }
  void OnLoad() override { ++on_load_calls; }
  std::string title;
  int on_load_calls = 0;
};

void ServeObject(const std::string& path, const std::string& title, bool with_settings = true) {
  // Path, title and flag are captured by value, because the factory runs at load time, after this
  // function has returned.
  engine::StoredObjects::Register(path, [path, title, with_settings] {
    auto root = engine::GameObject::Create(path);
    if (with_settings) root->AddComponent<PanelSettings>().title = title;
    return root;
  });
}

TEST(GloamBehaviour, TheSettingsComponentOfTheStoredObjectIsLoadedUserCopyFirst) {
  ServeObject("PanelSettings", "plain");
  ServeObject("PanelSettings.user", "mine");
  const auto loaded = PanelSettings::GetOrLoad();
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->title, "mine");
  // A component answers with the name of the object it sits on, so this shows which of the two
  // objects was used.
  EXPECT_EQ(loaded->Name(), "PanelSettings.user");
  EXPECT_EQ(loaded->on_load_calls, 1);
  EXPECT_EQ(PanelSettings::GetOrLoad(), loaded);
  EXPECT_EQ(PanelSettings::GloamType().kind, GloamTypeKind::Component);
}

// An object that exists but lacks the component counts as a missing asset: the result is null, not
// an error.
TEST(GloamBehaviour, AStoredObjectWithoutTheComponentIsNoAsset) {
  ServeObject("PanelSettings", "", false);
  EXPECT_EQ(PanelSettings::GetOrLoad(), nullptr);
}

TEST(GloamBehaviour, TemplateFilesInTheResourcesServeToo) {
  // The process id keeps test processes running at the same time out of each other's directory.
  const auto root = std::filesystem::temp_directory_path() / ("bc-gloam-behaviour-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root);
  // The unnamed stream is closed at the end of this statement, so the file is complete before the
  // load reads it.
  std::ofstream(root / "PanelSettings.json")
      << R"({"name": "Panel", "components": [{"type": "PanelSettings", "title": "from file"}]})";
  engine::Resources::SetRoot(root);
  // Ties the "type" text in the template to code that adds the component and fills it from the
  // entry's fields.
  engine::PrefabComponents::Register("PanelSettings", [](engine::GameObject& object, const core::Json& fields) {
    core::ReadField(fields, "title", object.AddComponent<PanelSettings>().title);
  });
  const auto loaded = PanelSettings::GetOrLoad();
  // Removed before the assertions, since a failing ASSERT_NE leaves the test at once and would
  // skip the cleanup.
  std::filesystem::remove_all(root);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->title, "from file");
  EXPECT_EQ(loaded->Name(), "Panel");
}

TEST(GloamBehaviour, RequiredComponentsMustBeComponents) {
  const auto declared = GloamAssetHelper::GetRequiredComponentTypes(PanelSettings::GloamType());
  ASSERT_EQ(declared.size(), 1u);
  EXPECT_EQ(declared[0].name, "Collider");
  EXPECT_TRUE(GloamAssetHelper::GetRequiredComponentTypes(GloamTypeInfo{}).empty());

  struct NotAComponent {};
  GloamTypeInfo wrong;
  // Two of the three entries aren't components, but the error names NotAComponent: the first wrong
  // one in list order is reported.
  wrong.required_components = {RequiredComponentType::Of<Collider>(), RequiredComponentType::Of<NotAComponent>(),
                               RequiredComponentType::Of<int>()};
  try {
    GloamAssetHelper::GetRequiredComponentTypes(wrong);
    FAIL() << "no error";
  } catch (const core::InvalidOperationException& e) {
    EXPECT_STREQ(e.what(), "NotAComponent type is not subclass of Component type.");
  }
  EXPECT_EQ(GloamAssetHelper::GetAssetPath(PanelSettings::GloamType(), "", "", false),
            "Assets/Velmora/Resources/PanelSettings.json");
}

}  // namespace
}  // namespace bc::support
