/*
 * Covers the process-wide application facts: the data folder, platform, version, editor flag and
 * quit requests. DefaultInfo builds the values from the environment, SetInfo replaces them, and
 * ResetAllStatics brings the defaults back. Because this state is static, the tests reset it where
 * a leftover value would change their counts.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/statics.h"
#include "platform/engine/application.h"
#include "testsupport/scoped_environment_variable.h"

namespace bc::engine {
namespace {

using ScopedVariable = testsupport::ScopedEnvironmentVariable;

TEST(Application, PersistentDataLivesUnderTheUsersDataFolder) {
  ScopedVariable home("HOME", "/home/player");
  {
    // Lives in its own block so that it is undone before the variable is set again below.
    ScopedVariable xdg("XDG_DATA_HOME", "/data/xdg");
    EXPECT_EQ(Application::DefaultInfo().persistent_data_path, "/data/xdg/battle-client");
  }
  // A relative XDG_DATA_HOME is not a base directory and is ignored.
  ScopedVariable relative("XDG_DATA_HOME", "relative");
  // With no usable XDG folder the path falls back to .local/share under HOME, which is why HOME is
  // fixed first.
  EXPECT_EQ(Application::DefaultInfo().persistent_data_path, "/home/player/.local/share/battle-client");
}

TEST(Application, InfoIsTheHeadlessPlayerUntilReplaced) {
  EXPECT_EQ(Application::Platform(), RuntimePlatform::LinuxPlayer);
  EXPECT_EQ(RuntimePlatformName(Application::Platform()), "LinuxPlayer");
  EXPECT_FALSE(Application::IsEditor());
  EXPECT_FALSE(Application::Version().empty());

  auto info = Application::DefaultInfo();
  info.version = "9.9.9";
  info.is_editor = true;
  info.persistent_data_path = "/elsewhere";
  Application::SetInfo(info);
  EXPECT_EQ(Application::Version(), "9.9.9");
  EXPECT_TRUE(Application::IsEditor());
  EXPECT_EQ(Application::PersistentDataPath(), "/elsewhere");

  core::ResetAllStatics();
  // Compares with DefaultInfo and not with a literal, so a new version number does not break the
  // test.
  EXPECT_EQ(Application::Version(), Application::DefaultInfo().version);
  EXPECT_FALSE(Application::IsEditor());
}

TEST(Application, TheWindowsAndMacEditorPlatformsCountAsTheEditor) {
  for (const auto& [platform, editor] : std::vector<std::pair<RuntimePlatform, bool>>{
           {RuntimePlatform::WindowsEditor, true},
           {RuntimePlatform::OSXEditor, true},
           {RuntimePlatform::WindowsPlayer, false},
           {RuntimePlatform::OSXPlayer, false}}) {
    // is_editor keeps its default here, so the platform alone must make IsEditor true.
    auto info = Application::DefaultInfo();
    info.platform = platform;
    Application::SetInfo(info);
    EXPECT_EQ(Application::IsEditor(), editor) << RuntimePlatformName(platform);
  }
  EXPECT_EQ(RuntimePlatformName(RuntimePlatform::WindowsEditor), "WindowsEditor");
  EXPECT_EQ(RuntimePlatformName(RuntimePlatform::OSXEditor), "OSXEditor");
}

TEST(Application, QuitIsRecordedAndHandedToTheRunLoop) {
  // Clears quits counted earlier in the process; the exact totals below depend on starting from
  // zero.
  core::ResetAllStatics();
  int loop_ended = 0;
  Application::SetQuitHandler([&loop_ended] { ++loop_ended; });
  Application::Quit();
  Application::Quit();
  EXPECT_EQ(Application::QuitRequests(), 2);
  EXPECT_EQ(loop_ended, 2);
  // Drops the quit handler as well as the count, so the next Quit leaves loop_ended at 2.
  core::ResetAllStatics();
  EXPECT_EQ(Application::QuitRequests(), 0);
  Application::Quit();  // no run loop: only recorded
  EXPECT_EQ(loop_ended, 2);
  // Keeps the last recorded quit from reaching later tests.
  core::ResetAllStatics();
}

}  // namespace
}  // namespace bc::engine
