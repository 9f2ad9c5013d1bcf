#include "shell/System/asset_system.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "platform/core/errors.h"
#include "platform/engine/audio/audio_clip.h"
#include "platform/engine/audio/audio_mixer.h"
#include "platform/engine/stored_objects.h"
#include "tests/shell/frame_fixture.h"

namespace bc::shell {
namespace {

using engine::AudioClip;
using engine::AudioMixer;
using engine::Resources;

class AssetSystemTest : public testing_support::FrameFixture {
 protected:
  // Registers a builder at `path` whose loads are counted.
  template <typename T>
  void Provide(const std::string& path) {
    Resources::Register(path, [this, path] {
      ++loads_[path];
      return std::make_shared<T>();
    });
  }

  std::map<std::string, int> loads_;
};

TEST_F(AssetSystemTest, KeysCarryTheTagTheNameAndTheTypeName) {
  EXPECT_EQ(AssetManagerInternal::MakeAssetsKey<AudioMixer>("AudioMixer"), "_Asset_AudioMixer_AudioMixer");
  EXPECT_EQ(AssetManagerInternal::MakePoolKey<engine::GameObject>("Prefab/Fx/Hit"), "_pool_Prefab/Fx/Hit_GameObject");
}

TEST_F(AssetSystemTest, AnEmptyPathLoadsTheTypesNamesakeOnce) {
  Provide<AudioMixer>("AudioMixer");
  const auto mixer = AssetSystem::LoadAsset<AudioMixer>("");
  ASSERT_NE(mixer, nullptr);
  EXPECT_EQ(AssetSystem::LoadAsset<AudioMixer>(""), mixer);
  EXPECT_EQ(AssetSystem::LoadAsset<AudioMixer>("AudioMixer"), mixer);
  EXPECT_EQ(AssetSystem::GetAsset<AudioMixer>("AudioMixer"), mixer);
  EXPECT_EQ(loads_["AudioMixer"], 1);
}

TEST_F(AssetSystemTest, AFolderLoadCachesBareNamesAndTheFirstOfANameStays) {
  Provide<AudioClip>("Fixture/SFX/hit");
  Provide<AudioClip>("Fixture/SFX/coin");
  Provide<AudioClip>("Fixture/BGM/hit");
  const auto effects = AssetSystem::LoadAllAssets<AudioClip>("Fixture/SFX");
  ASSERT_EQ(effects.size(), 2u);  // path order: coin, hit
  const auto effect_hit = effects[1];
  EXPECT_EQ(AssetSystem::GetAsset<AudioClip>("hit"), effect_hit);
  EXPECT_EQ(AssetSystem::GetAsset<AudioClip>("coin"), effects[0]);

  const auto music = AssetSystem::LoadAllAssets<AudioClip>("Fixture/BGM");
  ASSERT_EQ(music.size(), 1u) << "a clip whose name is taken is still returned";
  EXPECT_EQ(AssetSystem::GetAsset<AudioClip>("hit"), effect_hit);

  // The full path is another key: loaded again, while the bare name still finds the cached clip.
  const auto by_path = AssetSystem::LoadAsset<AudioClip>("Fixture/SFX/hit");
  EXPECT_NE(by_path, effect_hit);
  EXPECT_EQ(loads_["Fixture/SFX/hit"], 2);
  EXPECT_EQ(AssetSystem::GetAsset<AudioClip>("hit"), effect_hit);
  EXPECT_EQ(AssetSystem::GetAsset<AudioMixer>("hit"), nullptr) << "each type has its own table";
}

TEST_F(AssetSystemTest, AMissIsNotCachedAndTheNextLoadTriesAgain) {
  EXPECT_EQ(AssetSystem::LoadAsset<AudioClip>("Sound/SFX/late"), nullptr);
  EXPECT_EQ(AssetSystem::GetAsset<AudioClip>("Sound/SFX/late"), nullptr);
  Provide<AudioClip>("Sound/SFX/late");
  EXPECT_NE(AssetSystem::LoadAsset<AudioClip>("Sound/SFX/late"), nullptr);

  auto missing = AssetSystem::LoadAssetAsync<AudioClip>("Sound/SFX/none");
  ASSERT_TRUE(missing.IsFaulted());
  try {
    missing.Result();
  } catch (const core::NullReferenceException& e) {
    EXPECT_STREQ(e.what(), "[<color=cyan>AssetSystem</color>] AudioClip assets not exists FullPath='Sound/SFX/none'");
  }
  Provide<AudioClip>("Sound/SFX/none");
  auto found = AssetSystem::LoadAssetAsync<AudioClip>("Sound/SFX/none");
  ASSERT_TRUE(found.IsCompletedSuccessfully());
  EXPECT_EQ(AssetSystem::LoadAsset<AudioClip>("Sound/SFX/none"), found.Result()) << "the async load is cached too";
}

TEST_F(AssetSystemTest, StoredObjectsAreCopiedUnderTheParent) {
  int builds = 0;
  engine::StoredObjects::Register("Prefab/UI/Panel", [&builds] {
    ++builds;
    return engine::GameObject::Create("Panel");
  });
  auto& parent = scene_.CreateGameObject("Canvas");
  auto& first = AssetSystem::LoadAndInstantiateAsset("Prefab/UI/Panel", &parent);
  auto second = AssetSystem::LoadAndInstantiateAssetAsync("Prefab/UI/Panel", &parent);
  ASSERT_TRUE(second.IsCompletedSuccessfully());
  EXPECT_EQ(first.parent(), &parent);
  EXPECT_EQ(second.Result()->parent(), &parent);
  EXPECT_NE(second.Result(), &first);
  EXPECT_EQ(builds, 1) << "the template is loaded once and copied";
  try {
    AssetSystem::LoadAndInstantiateAsset("Prefab/UI/Missing", &parent);
    FAIL() << "no error";
  } catch (const core::NullReferenceException& e) {
    EXPECT_STREQ(e.what(), "Prefab/UI/Missing");
  }
  auto missing = AssetSystem::LoadAndInstantiateAssetAsync("Prefab/UI/Missing", &parent);
  ASSERT_TRUE(missing.IsFaulted());
  try {
    missing.Result();
  } catch (const core::NullReferenceException& e) {
    EXPECT_STREQ(e.what(), "T = GameObject, path=Prefab/UI/Missing is null");
  }
  EXPECT_EQ(parent.children().size(), 2u) << "nothing is placed for a miss";
}

}  // namespace
}  // namespace bc::shell
