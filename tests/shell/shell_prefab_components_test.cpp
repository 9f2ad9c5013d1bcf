#include "shell/shell_prefab_components.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/errors.h"
#include "platform/engine/scene/prefab.h"
#include "shell/Manager/managers.h"
#include "shell/Manager/null_managers.h"
#include "tests/shell/Manager/shell_root_fixture.h"

namespace bc::shell {
namespace {

using ShellPrefabComponentsTest = test::ShellRootFixture;

// Catches only the format error and returns its message; any other exception leaves the helper and
// fails the test.
std::string FailureOf(const core::Json& node) {
  try {
    InstantiateShellTemplate(node);
  } catch (const core::FormatException& e) {
    return e.what();
  }
  return "";
}

TEST_F(ShellPrefabComponentsTest, AReferenceToAMissingNodeOrComponentIsAFormatError) {
  const auto dim = [](const std::string& path) {
    return core::Json::parse(R"({"name": "Root", "components": [{"type": "PopupManager", "PopupBack": ")" + path +
                             R"("}], "children": [{"name": "Dim", "components": [{"type": "Image"}]}]})");
  };
  // The root has a child "Dim" but no "Panel", so the path leads nowhere; the message must name
  // both the field and the path.
  const std::string no_node = FailureOf(dim("Panel/Dim"));
  EXPECT_NE(no_node.find("PopupBack"), std::string::npos) << no_node;
  EXPECT_NE(no_node.find("Panel/Dim"), std::string::npos) << no_node;
  const std::string no_component = FailureOf(dim("Dim"));  // a dim needs its BackPopup
  EXPECT_NE(no_component.find("PopupBack"), std::string::npos) << no_component;
}

// A type of its own, so that the dynamic_cast below can tell it from the plain NullDataManager.
class RealDataManager : public NullDataManager {
 public:
  void RefreshNoticeAll() override {}
};

TEST_F(ShellPrefabComponentsTest, ALaterRegistrationReplacesAStandIn) {
  RegisterShellPrefabComponents();
  engine::PrefabComponents::Register("DataManager",
                                     [](engine::GameObject& o, const core::Json&) { o.AddComponent<RealDataManager>(); });
  Managers& root = BuildRoot();
  EXPECT_NE(dynamic_cast<RealDataManager*>(root.data), nullptr);
  RegisterShellPrefabComponents();  // a second call keeps the real one
  EXPECT_NE(dynamic_cast<RealDataManager*>(BuildRoot().data), nullptr);
  // The registry outlives the test; the stand-in goes back for the others.
  engine::PrefabComponents::Register("DataManager",
                                     [](engine::GameObject& o, const core::Json&) { o.AddComponent<NullDataManager>(); });
}

}  // namespace
}  // namespace bc::shell
