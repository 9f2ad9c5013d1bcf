/*
 * Plays clips on an AudioSource and moves time with fixed engine frames, so playback is judged by
 * elapsed frame time. The source's own clip and its one-shots run side by side, and isPlaying is
 * true while either is left. Operations also go to the static AudioJournal, which the fixture
 * clears before each test.
 */
#include "platform/engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/audio/audio_journal.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene/scene.h"
#include "platform/engine/scene/scene_hooks.h"
#include "platform/engine/scene/scene_manager.h"

namespace bc::engine {
namespace {

std::shared_ptr<AudioClip> Clip(const std::string& name, double length) {
  auto clip = std::make_shared<AudioClip>();
  clip->SetName(name);
  clip->length = length;
  return clip;
}

class AudioSourceTest : public testing::Test {
 protected:
  AudioSourceTest() {
    InstallSceneHooks(engine);
    AudioJournal::Clear();
    source.clip = Clip("hit", 0.5);
  }

  // One frame is 0.1 s, so the 0.5 s clip of the fixture ends on its fifth frame.
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) engine.Step(0.1);
  }

  Engine engine;
  Scene& scene = SceneManager::CreateScene("S");
  GameObject& object = scene.CreateGameObject("speaker");
  AudioSource& source = object.AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, AClipPlaysForItsLengthInFrameTimeUnlessItLoops) {
  source.Play();
  Run(4);
  EXPECT_TRUE(source.isPlaying());
  Run(1);
  EXPECT_FALSE(source.isPlaying());

  source.loop = true;
  source.Play();
  // 1.2 s is more than two full lengths, so only looping can keep the source playing.
  Run(12);
  EXPECT_TRUE(source.isPlaying());
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, APausedClipHoldsItsPlaceUntilResumed) {
  source.Play();
  Run(2);
  source.Pause();
  EXPECT_FALSE(source.isPlaying());
  // Paused frames do not count: 0.2 s were played before, and 0.2 + 0.1 s after resuming reach 0.5
  // s.
  Run(10);
  source.UnPause();
  EXPECT_TRUE(source.isPlaying());
  Run(2);
  EXPECT_TRUE(source.isPlaying());
  Run(1);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, AOneShotOverlapsWithoutTakingTheClipsPlace) {
  source.Play();
  // 0.95 s lies between two frames, so the tenth frame clearly ends it.
  source.PlayOneShot(Clip("coin", 0.95), 0.5f);
  EXPECT_EQ(source.clip->Name(), "hit");
  Run(6);  // the clip has ended, the one-shot has not
  EXPECT_TRUE(source.isPlaying());
  Run(4);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, TheJournalRecordsFrameSourceOperationClipAndVolume) {
  source.volume = 0.25f;
  source.Play();
  Run(3);
  // The journal holds the effective volume: source volume 0.25 × scale 2 = 0.5.
  source.PlayOneShot(Clip("coin", 1.0), 2);
  source.Pause();
  source.UnPause();
  source.Stop();
  const std::vector<AudioJournal::Entry> expected{
      {0, "speaker", "Play", "hit", 0.25f},  {3, "speaker", "PlayOneShot", "coin", 0.5f},
      {3, "speaker", "Pause", "hit", 0.25f}, {3, "speaker", "UnPause", "hit", 0.25f},
      {3, "speaker", "Stop", "hit", 0.25f},
  };
  EXPECT_EQ(AudioJournal::Entries(), expected);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsTheClipWhenTheObjectWakesAndOnlyThen) {
  GameObject& sleeping = scene.CreateGameObject("later");
  // Put to sleep before the components are added, so that clip and playOnAwake are set by the time
  // the object wakes.
  sleeping.SetActive(false);
  auto& awaking = sleeping.AddComponent<AudioSource>();
  awaking.clip = Clip("theme", 3);
  auto& silent = sleeping.AddComponent<AudioSource>();
  silent.clip = Clip("theme", 3);
  silent.playOnAwake = false;
  sleeping.SetActive(true);
  EXPECT_TRUE(awaking.isPlaying());
  EXPECT_FALSE(silent.isPlaying());
}

}  // namespace
}  // namespace bc::engine
