#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/engine/application.h"
#include "platform/engine/capture_sink.h"
#include "platform/engine/preferences.h"
#include "platform/sdk/haptics/haptics_plugin.h"
#include "support/haptics/hap_tic_system.h"

namespace bc::support {
namespace {

using sdk::haptics::HapticsPlugin;
using sdk::haptics::HapticsRequest;
using Kind = HapticsRequest::Kind;

class HapTicSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto info = engine::Application::DefaultInfo();
    info.persistent_data_path = std::filesystem::temp_directory_path() / "bc-haptics-never-saved";
    engine::Application::SetInfo(info);
  }
  engine::LogCapture capture_;
};

TEST_F(HapTicSystemTest, InitReadsTheOffFlagAndWritesItBack) {
  struct Case {
    std::optional<int> stored;
    bool off;
    int written;
  };
  const std::vector<Case> cases = {{std::nullopt, false, 0}, {0, false, 0}, {1, true, 1}, {2, false, 0}, {-1, false, 0}};
  for (const auto& c : cases) {
    engine::Preferences::DeleteKey("IS_HAPTIC_ON");
    if (c.stored) engine::Preferences::SetInt("IS_HAPTIC_ON", *c.stored);
    HapTicSystem::Init();
    EXPECT_EQ(HapTicSystem::IsHapTicOff(), c.off) << c.stored.value_or(-99);
    EXPECT_EQ(engine::Preferences::GetInt("IS_HAPTIC_ON", -7), c.written) << c.stored.value_or(-99);
  }
  ASSERT_EQ(HapticsPlugin::Journal().size(), cases.size());
  EXPECT_EQ(HapticsPlugin::Journal().front().kind, Kind::Init);
}

TEST_F(HapTicSystemTest, SwitchingWritesOneOrZero) {
  HapTicSystem::SetIsHapTicOff(true);
  EXPECT_EQ(engine::Preferences::GetInt("IS_HAPTIC_ON"), 1);
  HapTicSystem::SetIsHapTicOff(false);
  EXPECT_EQ(engine::Preferences::GetInt("IS_HAPTIC_ON", -1), 0);
  EXPECT_FALSE(std::filesystem::exists(engine::Preferences::FilePath())) << "not saved here";
}

TEST_F(HapTicSystemTest, EachStrengthLogsItsNameAndVibratesItsDuration) {
  for (const auto type : {HapTicType::XS, HapTicType::S, HapTicType::M, HapTicType::L, HapTicType::XL,
                          static_cast<HapTicType>(9)}) {
    HapTicSystem::Play(type);
  }
  EXPECT_EQ(capture_.Messages(), (std::vector<std::string>{"XS", "S", "M", "L", "XL", "9"}));
  std::vector<int> durations;
  for (const auto& request : HapticsPlugin::Journal()) durations.push_back(request.milliseconds);
  EXPECT_EQ(durations, (std::vector<int>{5, 10, 25, 50, 100, 0}));
}

TEST_F(HapTicSystemTest, NothingPlaysWhileOff) {
  HapTicSystem::SetIsHapTicOff(true);
  HapTicSystem::Play(HapTicType::M);
  EXPECT_TRUE(capture_.Messages().empty());
  EXPECT_TRUE(HapticsPlugin::Journal().empty());
}

TEST_F(HapTicSystemTest, AFailingPluginNeverReachesTheCaller) {
  struct Broken : sdk::haptics::IHapticsPlugin {
    void Init() override { throw std::runtime_error("no motor"); }
    void Vibrate(int) override { throw std::runtime_error("no motor"); }
  };
  HapticsPlugin::Set(std::make_shared<Broken>());
  HapTicSystem::Init();
  HapTicSystem::Play(HapTicType::XL);
  const auto entries = capture_.Entries();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].message, "HapTicSystem.Init failed: no motor");
  EXPECT_EQ(entries[1].message, "XL");
  EXPECT_EQ(entries[2].message, "HapTicSystem.Play failed: no motor");
  EXPECT_EQ(entries[2].severity, engine::LogSeverity::Error);
}

}  // namespace
}  // namespace bc::support
