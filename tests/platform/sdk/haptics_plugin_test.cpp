/*
 * Checks the process-wide haptics plugin slot: calls through Get() show up in Journal() in call
 * order, and Set() swaps the plugin behind both.
 */
#include <gtest/gtest.h>

#include "platform/sdk/haptics/haptics_plugin.h"

namespace bc::sdk::haptics {
namespace {

using Kind = HapticsRequest::Kind;

TEST(HapticsPlugin, TheStandInJournalsEveryRequest) {
  HapticsPlugin::Get()->Init();
  HapticsPlugin::Get()->Vibrate(25);
  HapticsPlugin::Get()->Vibrate(0);
  EXPECT_EQ(HapticsPlugin::Journal(),
            (std::vector<HapticsRequest>{{Kind::Init, 0}, {Kind::Vibrate, 25}, {Kind::Vibrate, 0}}));
}

TEST(HapticsPlugin, ReplacingThePluginAndRestoringAFreshStandIn) {
  struct Silent : IHapticsPlugin {
    void Init() override {}
    void Vibrate(int) override {}
  };
  // Leaves an entry behind, so the empty journals below show that the old record went with the old
  // plugin.
  HapticsPlugin::Get()->Vibrate(5);
  HapticsPlugin::Set(std::make_shared<Silent>());
  EXPECT_TRUE(HapticsPlugin::Journal().empty());
  HapticsPlugin::Set(nullptr);
  EXPECT_TRUE(HapticsPlugin::Journal().empty()) << "a fresh stand-in";
}

}  // namespace
}  // namespace bc::sdk::haptics
