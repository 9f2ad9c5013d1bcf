/*
 * Covers the static configuration front: the environment derived from flags, the platform
 * constants of this build, and the game values read from a resource asset. Tests either register
 * an asset built in memory, point the resource root at a missing folder, or use the shipped asset.
 * Overrides and registrations are global, so the order of resetting, registering and reading
 * matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/capture_sink.h"
#include "platform/engine/resources.h"
#include "support/config/velmora_config.h"
#include "support/config/velmora_config_asset.h"

namespace bc::support {
namespace {

TEST(VelmoraConfigEnv, CurrentFollowsTheDefinedFlags) {
  using F = EnvDefinitionFlags;
  struct Case {
    EnvDefinitionFlags flags;
    AppEnv current;
    std::string definitions;
  };
  // With several flags set, DEV wins over QA and QA over PROD: QA with PROD gives QA. The text
  // still lists every set flag in that order, each ended by a newline, and no flags give UNSET and
  // an empty text.
  const std::vector<Case> cases = {
      {F::PROD, AppEnv::PROD, "PROD\n"},
      {F::DEV, AppEnv::DEV, "DEV\n"},
      {F::QA, AppEnv::QA, "QA\n"},
      {F::None, AppEnv::UNSET, ""},
      {F::QA | F::PROD, AppEnv::QA, "QA\nPROD\n"},
      {F::DEV | F::QA | F::PROD, AppEnv::DEV, "DEV\nQA\nPROD\n"},
  };
  for (const auto& c : cases) {
    VelmoraConfig::Env::OverrideEnvFlags(c.flags);
    SCOPED_TRACE(c.definitions);
    EXPECT_EQ(VelmoraConfig::Env::Current(), c.current);
    EXPECT_EQ(VelmoraConfig::Env::IsProduction(), c.current == AppEnv::PROD);
    EXPECT_EQ(VelmoraConfig::Env::IsDevelopment(), c.current == AppEnv::DEV);
    EXPECT_EQ(VelmoraConfig::Env::IsQa(), c.current == AppEnv::QA);
    EXPECT_EQ(VelmoraConfig::Env::IsUnset(), c.current == AppEnv::UNSET);
    EXPECT_EQ(VelmoraConfig::Env::GetEnvDefinitionStrings(), c.definitions);
  }
}

TEST(VelmoraConfigEnv, ThisBuildIsAShippedProductionBuild) {
  EXPECT_EQ(VelmoraConfig::Env::BuildEnvFlags(), EnvDefinitionFlags::PROD);
  // Reads the current environment, not the build flags, so it holds only while no override from
  // another test is in force.
  EXPECT_TRUE(VelmoraConfig::Env::IsProduction());
  EXPECT_EQ(VelmoraConfig::Platform::Current, PlatformType::StandAlone);
  EXPECT_TRUE(VelmoraConfig::Platform::IsStandAloneLinux);
  EXPECT_FALSE(VelmoraConfig::Platform::IsAndroid);
  EXPECT_TRUE(VelmoraConfig::Build::IsAotCompilation);
}

// Puts an in-memory asset under the name that the accessors look up. The id is captured by value
// because the factory runs after this function has returned.
void RegisterConfig(int game_id) {
  engine::Resources::Register("VelmoraConfigAsset", [game_id] {
    auto asset = std::make_shared<VelmoraConfigAsset>();
    asset->ReadJson(core::Json{{"gameId", game_id}, {"attributionDevKey", "dev-key"}, {"appleAppId", "42"}});
    return asset;
  });
}

TEST(VelmoraConfigGame, GameIdChecks) {
  for (const auto& [id, assigned] : std::vector<std::pair<int, bool>>{{0, false}, {-1, false}, {1, true}, {77, true}}) {
    // Statics are reset before the new asset is registered, so each pass reads its own id and
    // nothing held from the pass before.
    core::ResetAllStatics();
    RegisterConfig(id);
    EXPECT_EQ(VelmoraConfig::Game::Id(), id);
    // Only ids above zero count as assigned. Id() itself still returns 0 or -1 unchanged, so
    // callers have to ask HasId() first.
    EXPECT_EQ(VelmoraConfig::Game::HasId(), assigned) << id;
    EXPECT_EQ(VelmoraConfigAsset::IsGameIdAssigned(), assigned) << id;
  }
}

TEST(VelmoraConfigAsset, TextsCanBeChangedInMemory) {
  RegisterConfig(5);
  EXPECT_EQ(VelmoraConfigAsset::AttributionDevKey(), "dev-key");
  EXPECT_EQ(VelmoraConfigAsset::AppleAppId(), "42");
  // The setters change the loaded asset in memory, and later reads must see the new text and not
  // the registered one.
  VelmoraConfigAsset::SetAttributionDevKey("other");
  VelmoraConfigAsset::SetAppleAppId("43");
  EXPECT_EQ(VelmoraConfigAsset::AttributionDevKey(), "other");
  EXPECT_EQ(VelmoraConfigAsset::AppleAppId(), "43");
}

TEST(VelmoraConfigAsset, AMissingAssetFailsEveryAccessor) {
  // A root that does not exist makes the lookup find nothing, without touching the shipped files.
  engine::Resources::SetRoot(std::filesystem::temp_directory_path() / "bc-no-such-resources");
  engine::LogCapture capture;
  try {
    VelmoraConfig::Game::Id();
    FAIL() << "no error";
  } catch (const core::InvalidOperationException& e) {
    EXPECT_EQ(std::string(e.what()),
              "VLog|FATAL|Velmora.Configuration|VelmoraConfigAsset was not found in the resources "
              "(VelmoraConfigAsset).");
  }
  EXPECT_THROW(VelmoraConfigAsset::AppleAppId(), core::InvalidOperationException);
  // The message has the form of a log line but is only thrown; nothing may reach the log itself.
  EXPECT_TRUE(capture.Messages().empty());
}

TEST(VelmoraConfigAsset, TheShippedAssetHasAGameId) {
  // No asset is registered here, so the values come from the shipped resource, and the expected id
  // must follow any change to it.
  EXPECT_TRUE(VelmoraConfig::Game::HasId());
  EXPECT_EQ(VelmoraConfig::Game::Id(), 1);
}

TEST(VelmoraConfigAsset, AFieldOfTheWrongTypeIsAFormatError) {
  VelmoraConfigAsset asset;
  // Text in a number field is refused and not converted or replaced by a default.
  EXPECT_THROW(asset.ReadJson(core::Json{{"gameId", "one"}}), core::FormatException);
}

}  // namespace
}  // namespace bc::support
