/*
 * Loads the authored mixer through Resources and checks group lookup by path and the volumes it
 * exposes. The test depends on that asset's group names and their order.
 */
#include "platform/engine/audio/audio_mixer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/resources.h"

namespace bc::engine {
namespace {

std::vector<std::string> Names(const std::vector<std::shared_ptr<AudioMixerGroup>>& groups) {
  std::vector<std::string> names;
  for (const auto& group : groups) names.push_back(group->name);
  return names;
}

TEST(AudioMixerTest, TheAuthoredMixerFindsGroupsByPathAndKeepsItsExposedVolumes) {
  const auto mixer = Resources::Load<AudioMixer>("AudioMixer");
  ASSERT_NE(mixer, nullptr);
  // A path returns the group it names, followed by the groups below it.
  EXPECT_EQ(Names(mixer->FindMatchingGroups("Master")),
            (std::vector<std::string>{"Master", "SoundEffect", "BackGroundMusic"}));
  EXPECT_EQ(Names(mixer->FindMatchingGroups("Master/SoundEffect")), std::vector<std::string>{"SoundEffect"});
  EXPECT_TRUE(mixer->FindMatchingGroups("Mast").empty()) << "a path matches whole parts only";

  EXPECT_EQ(mixer->GetFloat("SoundEffectVolume"), 0.0f);
  EXPECT_TRUE(mixer->SetFloat("BackGroundMusicVolume", -80));
  EXPECT_EQ(mixer->GetFloat("BackGroundMusicVolume"), -80.0f);
  // A parameter that is not exposed is refused without throwing: SetFloat returns false and
  // GetFloat stays empty.
  EXPECT_FALSE(mixer->SetFloat("Pitch", 1));
  EXPECT_EQ(mixer->GetFloat("Pitch"), std::nullopt);
}

}  // namespace
}  // namespace bc::engine
