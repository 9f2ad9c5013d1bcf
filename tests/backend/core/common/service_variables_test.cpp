/*
 * Checks how the service's identity is derived from environment variables, the git user, the
 * machine name and the source path. The derived values are computed once and kept as process-wide
 * statics, so a test sets its variables first, then calls ResetAllStatics, and only then reads.
 * The scoped variables undo their changes at the end of each block, but the cached values stay
 * until the next reset.
 */
#include "backend/core/common/service_variables.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "backend/core/common/service_path_version.h"
#include "platform/core/errors.h"
#include "platform/core/statics.h"
#include "testsupport/scoped_environment_variable.h"
#include "tests/platform/engine/temp_folder.h"

namespace bc::backend {
namespace {

using testsupport::ScopedEnvironmentVariable;

TEST(ServiceVariables, NamespaceTakesTheFirstVariableThatApplies) {
  // An empty PATH keeps git out of reach, so the machine name is the last step.
  ScopedEnvironmentVariable path("PATH", "");
  const std::string pid = std::to_string(getpid());
  struct Case {
    const char* ci_job;
    const char* service;
    std::string expected;
  };
  // The buffer is zeroed and gethostname gets one byte less than its size, so the text ends in a
  // null even if the name is cut off.
  char host[256] = {};
  ASSERT_EQ(gethostname(host, sizeof host - 1), 0);
  // A blank CI_JOB_ID counts as unset, so "  " with "svc" gives "svc". An empty K_SERVICE likewise
  // falls through to the machine name.
  for (const Case& c : {Case{"42", "svc", "CIJOB-42-" + pid}, Case{"  ", "svc", "svc"},
                        Case{nullptr, "svc", "svc"}, Case{nullptr, nullptr, host}, Case{nullptr, "", host}}) {
    ScopedEnvironmentVariable ci("CI_JOB_ID", c.ci_job);
    ScopedEnvironmentVariable service("K_SERVICE", c.service);
    core::ResetAllStatics();
    EXPECT_EQ(ServiceVariables::PersonalNamespace(), c.expected) << (c.ci_job ? c.ci_job : "-");
  }
}

// With neither variable set, the configured git user comes before the
// machine name, and a failing git falls through to it.
TEST(ServiceVariables, NamespaceFallsBackToTheGitUserThenTheMachineName) {
  ScopedEnvironmentVariable ci("CI_JOB_ID", nullptr);
  ScopedEnvironmentVariable service("K_SERVICE", nullptr);
  engine::testing_support::TempFolder folder;
  // PATH holds nothing but this folder, which is enough because the scripts use only shell
  // built-ins and name /bin/sh by its full path.
  ScopedEnvironmentVariable path("PATH", folder.Path().c_str());
  char host[256] = {};
  ASSERT_EQ(gethostname(host, sizeof host - 1), 0);
  struct Case {
    const char* script;
    std::string expected;
  };
  // The first script shows that the user name is trimmed. The second replaces it in the same file,
  // and its exit code of 1 leads to the machine name.
  for (const Case& c : {Case{"printf '  dev-user \\n'", "dev-user"}, Case{"echo nope >&2; exit 1", host}}) {
    const auto git = folder.Path() / "git";
    std::ofstream(git) << "#!/bin/sh\n" << c.script << "\n";
    std::filesystem::permissions(git, std::filesystem::perms::owner_all);
    core::ResetAllStatics();
    EXPECT_EQ(ServiceVariables::PersonalNamespace(), c.expected) << c.script;
  }
}

TEST(ServiceVariables, ComputedOnceUntilReset) {
  ScopedEnvironmentVariable ci("CI_JOB_ID", "7");
  ScopedEnvironmentVariable service("K_SERVICE", nullptr);
  EXPECT_FALSE(ServiceVariables::RunOnGcp());
  const std::string first = ServiceVariables::PersonalNamespace();
  {
    ScopedEnvironmentVariable later("K_SERVICE", "svc");
    ScopedEnvironmentVariable other("CI_JOB_ID", "8");
    // Both variables have changed by now, but the values cached above still answer until the reset
    // below.
    EXPECT_FALSE(ServiceVariables::RunOnGcp());
    EXPECT_EQ(ServiceVariables::PersonalNamespace(), first);
    core::ResetAllStatics();
    EXPECT_TRUE(ServiceVariables::RunOnGcp());
    EXPECT_THAT(ServiceVariables::PersonalNamespace(), testing::StartsWith("CIJOB-8-"));
  }
}

TEST(ServiceVariables, ServicePathHoldsProductAndNamespaceUnlessHosted) {
  ScopedEnvironmentVariable ci("CI_JOB_ID", "42");
  {
    // An empty K_SERVICE counts as not hosted, so the path is built and the product name checked.
    ScopedEnvironmentVariable service("K_SERVICE", "");
    core::ResetAllStatics();
    EXPECT_EQ(ServiceVariables::MakeServicePath("a-b_1"),
              (std::vector<std::string>{"a-b_1", "CIJOB-42-" + std::to_string(getpid())}));
    EXPECT_EQ(ServiceVariables::MakeServicePath("\xC3\xA9t\xC3\xA9"  // letters beyond ASCII
                                                )[0],
              "\xC3\xA9t\xC3\xA9");
    // Space, slash, dot and the empty name are all refused. "\xC3" starts a two-byte UTF-8
    // character that never ends, so it is no letter either.
    for (const char* bad : {"a b", "", "a/b", "a.b", "\xC3"}) {
      try {
        ServiceVariables::MakeServicePath(bad);
        ADD_FAILURE() << bad;
      } catch (const core::ArgumentException& e) {
        EXPECT_EQ(e.what(), "the string '" + std::string(bad) + "' contains an illegal character.");
      }
    }
  }
  ScopedEnvironmentVariable hosted("K_SERVICE", "svc");
  core::ResetAllStatics();
  // When hosted the path is empty and the name is not checked: "a b", refused above, passes here.
  EXPECT_TRUE(ServiceVariables::MakeServicePath("a b").empty());
}

TEST(ServiceVariables, ProductNameIsSetByTheHostAndReset) {
  EXPECT_EQ(ServiceVariables::ProductName(), std::nullopt);
  ServiceVariables::SetProductName("game");
  EXPECT_EQ(ServiceVariables::ProductName(), "game");
  core::ResetAllStatics();
  EXPECT_EQ(ServiceVariables::ProductName(), std::nullopt);
}

TEST(ServiceVariables, VersionComesFromThePackageCacheFolder) {
  struct Case {
    const char* path;
    const char* version;
  };
  for (const Case& c : {
           // The version runs from the "@" after the package name to the next slash or backslash,
           // or to the end of the path, as "9" shows. The package name matches in either letter
           // case, and a path without it gives "0.0.0".
           Case{"C:\\Proj\\Cache\\Nimbrel.V2.Core@3.7.4\\src\\common\\service_variables.cpp", "3.7.4"},
           Case{"/cache/nimbrel.v2.core@1.2.0-pre/src/x.cpp", "1.2.0-pre"},
           Case{"/cache/nimbrel.v2.core@9", "9"},
           Case{"/work/backend/core/common/service_variables.cpp", "0.0.0"},
       }) {
    EXPECT_EQ(detail::VersionFromSourcePath(c.path), c.version) << c.path;
  }
  EXPECT_EQ(ServiceVariables::NimbrelVersion(), "0.0.0");
}

}  // namespace
}  // namespace bc::backend
