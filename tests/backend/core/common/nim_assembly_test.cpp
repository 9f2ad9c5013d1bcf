/*
 * Checks that the module lists throw before initialization and afterwards hold filtered names in
 * registration order.
 */
#include "backend/core/common/nim_assembly.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/errors.h"

namespace bc::backend {
namespace {

TEST(NimAssembly, KeepsTheProgramsOwnModulesOnceInitialized) {
  EXPECT_THROW(NimAssembly::ContentsAssemblies(), core::InvalidOperationException);
  EXPECT_THROW(NimAssembly::NimbrelAssemblies(), core::InvalidOperationException);
  for (const char* name : {"Nimbrel.V2.Core", "boost_url", "game_battle", "fmt", "Nimbrel.V2.Core", "nimbrel.tools",
                           "platform_async", "gtest_main"}) {
    NimAssembly::RegisterModule(name);
  }
  NimAssembly::Initialize();
  // The repeated Nimbrel.V2.Core appears once, and library, platform and test modules are left
  // out.
  EXPECT_EQ(NimAssembly::ContentsAssemblies(),
            (std::vector<std::string>{"Nimbrel.V2.Core", "game_battle", "nimbrel.tools"}));
  // Letter case does not matter here: nimbrel.tools stays, while game_battle drops out.
  EXPECT_EQ(NimAssembly::NimbrelAssemblies(), (std::vector<std::string>{"Nimbrel.V2.Core", "nimbrel.tools"}));
}

}  // namespace
}  // namespace bc::backend
