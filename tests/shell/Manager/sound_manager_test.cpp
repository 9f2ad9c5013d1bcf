/*
 * Checks the sound manager's start-up, effects, loops, muting and music fades against a small
 * sound table made by hand. Started runs the start-up, registers clips and empties AudioJournal; a
 * test then calls the manager, steps frames at 60 a second and reads from the journal which source
 * played or stopped. The table centre and the stored mute settings are reached through static
 * calls and would carry over between tests, so SetUp resets them and TearDown takes the table
 * away.
 */
#include "shell/Manager/sound_manager.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/tables/game_data_center.h"
#include "data/tables/rows/misc_rows.h"
#include "data/tables/table_loader.h"
#include "platform/engine/audio/audio_journal.h"
#include "platform/engine/preferences.h"
#include "tests/shell/Manager/shell_root_fixture.h"

namespace bc::shell {
namespace {

using engine::AudioJournal;

// Fills only the fields these tests vary. The clip name goes into StringId, which is how an effect
// finds its row.
data::SoundTable Row(std::int32_t id, const std::string& clip, std::int32_t group, bool own_delay, float delay) {
  data::SoundTable row;
  row.Id = id;
  row.StringId = clip;
  row.MixerGroup = group;
  row.IsSoundDelay = own_delay;
  row.DelayTime = delay;
  return row;
}

class SoundManagerTest : public test::ShellRootFixture {
 protected:
  void SetUp() override {
    // Each row is one case. Group 1 plays on the interface sources, and 7 falls back to the effect
    // sources. A DelayTime without its flag is ignored, and a flagged delay of 0 still gets the
    // common window.
    auto rows = std::make_shared<std::vector<data::SoundTable>>(std::vector<data::SoundTable>{
        Row(1, "ui_tap", 1, false, 0), Row(2, "odd_group", 7, false, 0), Row(3, "own_ignored", 0, false, 0.5f),
        Row(4, "own_zero", 0, true, 0), Row(5, "own_half", 0, true, 0.5f)});
    auto center = std::make_shared<data::GameDataCenter>();
    center->SoundTable = data::DataContainer<data::SoundTable>(rows);
    data::TableLoader::SetGameDataCenter(center);
    // A mute stored by an earlier test would otherwise be read at start-up and silence this one.
    engine::Preferences::DeleteKey(SoundManager::MuteBgmKey);
    engine::Preferences::DeleteKey(SoundManager::MuteSfxKey);
  }

  void TearDown() override { data::TableLoader::SetGameDataCenter(nullptr); }

  // The root's sound manager once its start-up has run (one second, then the sources).
  SoundManager& Started() {
    // The field has a base type, so reaching the lists and the mixer takes a cast; null would mean
    // the template supplied another class.
    auto* sound = dynamic_cast<SoundManager*>(BuildRoot().sound);
    EXPECT_NE(sound, nullptr);
    auto init = sound->OnInitialize();
    RunFrames(62);
    EXPECT_TRUE(init.IsCompletedSuccessfully());
    // Only the first five names have a row in the table. The others play with the default group
    // and delay.
    for (const char* name : {"ui_tap", "odd_group", "own_ignored", "own_zero", "own_half", "a", "b", "extra",
                             "music_a", "music_b"}) {
      sound->AddAudioClip(Clip(name));
    }
    // Cleared last, so a test sees only the entries it caused itself.
    AudioJournal::Clear();
    return *sound;
  }

  // Five seconds are 300 frames, more than the effect tests run, so a source stays busy until it
  // is stopped.
  static std::shared_ptr<engine::AudioClip> Clip(const std::string& name, double length = 5) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->SetName(name);
    clip->length = length;
    return clip;
  }

  // The sources told to play `clip` ("Play" or "PlayOneShot"), in order.
  static std::vector<std::string> SourcesPlaying(const std::string& clip, const std::string& operation = "Play") {
    std::vector<std::string> sources;
    for (const auto& entry : AudioJournal::Entries()) {
      if (entry.clip == clip && entry.operation == operation) sources.push_back(entry.source);
    }
    return sources;
  }
};

TEST_F(SoundManagerTest, StartUpWaitsASecondThenMakesTheNamedSourcesAndRegistersTheClips) {
  auto* sound = dynamic_cast<SoundManager*>(BuildRoot().sound);
  ASSERT_NE(sound, nullptr);
  auto init = sound->OnInitialize();
  // 58 frames are about 0.97 s, just short of the wait; the four that follow carry it past the
  // full second.
  RunFrames(58);
  EXPECT_FALSE(init.IsCompleted());
  RunFrames(4);
  ASSERT_TRUE(init.IsCompletedSuccessfully());

  const std::vector<std::pair<const std::vector<engine::AudioSource*>*, std::string>> lists{
      {&sound->_listSfxSource, "EffectSource"},
      {&sound->_listSfxLoopSource, "EffectLoopSource"},
      {&sound->_listUISfxSource, "UISource"},
      {&sound->_listBgmSource, "BackGroundMusicSource"}};
  // Matched to the lists above by position, so the two have to be kept in the same order.
  const std::vector<std::size_t> counts{10, 4, 10, 2};
  for (std::size_t l = 0; l < lists.size(); ++l) {
    const auto& [list, kind] = lists[l];
    ASSERT_EQ(list->size(), counts[l]) << kind;
    for (std::size_t i = 0; i < list->size(); ++i) {
      const engine::AudioSource& source = *(*list)[i];
      EXPECT_EQ(source.gameObject().name(), fmt::format("[{}] {}", i, kind));
      EXPECT_EQ(source.gameObject().parent(), &sound->gameObject());
      EXPECT_FALSE(source.playOnAwake);
      EXPECT_EQ(source.loop, kind == "EffectLoopSource" || kind == "BackGroundMusicSource");
    }
  }
  // Source 0 is current after start-up, which is why the first cross-fade moves to source 1.
  EXPECT_EQ(sound->_currentBgmSource, sound->_listBgmSource[0]);
  ASSERT_NE(sound->mixer, nullptr);
  ASSERT_NE(sound->mixerSfxGroup, nullptr);
  EXPECT_EQ(sound->mixerSfxGroup->name, "SoundEffect");
  EXPECT_EQ(sound->mixerBgmGroup->name, "BackGroundMusic");
  EXPECT_EQ(sound->_listBgmSource[0]->outputAudioMixerGroup, sound->mixerBgmGroup);
  // This test does not go through Started, so these clips can only have been registered by the
  // start-up itself.
  for (const char* clip : {"outgame_tovik_title", "bgm_tovik_outgame", "common_ui_button", "ingame_enter",
                           "bgm_tovik_ingame_boss"}) {
    EXPECT_TRUE(sound->_dictAudioClip.contains(clip)) << clip;
  }
}

TEST_F(SoundManagerTest, AnEffectDoesNotRestartWithinItsDelayWindow) {
  SoundManager& sound = Started();
  struct Case {
    const char* clip;
    std::size_t plays_after_four_frames;
  };
  // 0.06 s is gone after four frames of 1/60 s; a row's own 0.5 s is not.
  for (const Case& c : {Case{"extra", 2}, Case{"own_ignored", 2}, Case{"own_zero", 2}, Case{"own_half", 1}}) {
    sound.PlayEffect(c.clip);
    sound.PlayEffect(c.clip);
    // Three frames are 0.05 s, still inside the common 0.06 s window, so the third call is dropped
    // like the second. The fourth frame brings 0.067 s, and only the row with its own 0.5 s still
    // holds back.
    RunFrames(3);
    sound.PlayEffect(c.clip);
    EXPECT_EQ(SourcesPlaying(c.clip).size(), 1u) << c.clip;
    RunFrames(1);
    sound.PlayEffect(c.clip);
    EXPECT_EQ(SourcesPlaying(c.clip).size(), c.plays_after_four_frames) << c.clip;
  }
}

TEST_F(SoundManagerTest, TheRowsGroupChoosesTheSourcesAndABusyGroupDropsUnlessForced) {
  SoundManager& sound = Started();
  // ui_tap goes to the interface sources. odd_group takes effect source 0, so extra, which has no
  // row, gets the next free one. unknown has no clip and leaves no entry: four calls, three
  // entries.
  sound.PlayEffect("ui_tap");
  sound.PlayEffect("odd_group");
  sound.PlayEffect("extra");
  sound.PlayEffect("unknown");
  EXPECT_EQ(SourcesPlaying("ui_tap"), std::vector<std::string>{"[0] UISource"});
  EXPECT_EQ(SourcesPlaying("odd_group"), std::vector<std::string>{"[0] EffectSource"});
  EXPECT_EQ(SourcesPlaying("extra"), std::vector<std::string>{"[1] EffectSource"});
  EXPECT_EQ(AudioJournal::Entries().size(), 3u);

  // Effect sources 0 and 1 are already taken, so eight more clips fill the ten. Each needs a name
  // of its own, or the delay window would drop it as a repeat.
  for (int i = 2; i < 10; ++i) {
    const std::string name = fmt::format("busy_{}", i);
    sound.AddAudioClip(Clip(name));
    sound.PlayEffect(name);
  }
  RunFrames(5);  // the windows close; every effect source still plays
  AudioJournal::Clear();
  // With the window closed, the lack of a free source is all that can drop this call.
  sound.PlayEffect("extra");
  EXPECT_TRUE(AudioJournal::Entries().empty());
  sound.PlayEffect("extra", SoundConfig{true});
  EXPECT_EQ(SourcesPlaying("extra", "PlayOneShot"), std::vector<std::string>{"[0] EffectSource"});
  EXPECT_EQ(sound._listSfxSource[0]->clip->Name(), "odd_group") << "a one-shot leaves the source's clip";

  // Stopping goes by the clip a source holds. Source 1 still holds extra from its first play,
  // while source 0 only lent itself to the one-shot and plays on.
  sound.StopEffect("extra");
  EXPECT_EQ(SourcesPlaying("extra", "Stop"), std::vector<std::string>{"[1] EffectSource"});
}

TEST_F(SoundManagerTest, AtMostFourLoopsPlayAtOnce) {
  SoundManager& sound = Started();
  for (int i = 0; i < 4; ++i) {
    // The same clip starts four times within one frame, so loops are not held back by the delay
    // window that applies to effects.
    engine::AudioSource* source = sound.PlayEffectLoop("a");
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->gameObject().name(), fmt::format("[{}] EffectLoopSource", i));
  }
  // With all four loop sources busy the call returns null and plays nothing; no running loop is
  // cut off to make room.
  EXPECT_EQ(sound.PlayEffectLoop("b"), nullptr);
  EXPECT_TRUE(SourcesPlaying("b").empty());
  EXPECT_EQ(sound.PlayEffectLoop("unknown"), nullptr);

  // Stops only the first of the four sources looping this clip, which frees source 0 for the next
  // call.
  sound.StopEffectLoop("a");
  EXPECT_EQ(SourcesPlaying("a", "Stop"), std::vector<std::string>{"[0] EffectLoopSource"});
  EXPECT_EQ(sound.PlayEffectLoop("b"), sound._listSfxLoopSource[0]);
  sound.StopAllLoopEffect();
  for (engine::AudioSource* source : sound._listSfxLoopSource) EXPECT_FALSE(source->isPlaying());
}

TEST_F(SoundManagerTest, MutingEffectsSilencesTheMixerAndStoresTheSettingButNotTheInterfaceSources) {
  SoundManager& sound = Started();
  sound.MuteSfx(true);
  // The level is in decibels: -80 is silence in practice, and the 0 checked for the music below
  // leaves the sound as it is.
  EXPECT_EQ(sound.mixer->GetFloat(SoundManager::Key::SoundEffectVolume), -80.0f);
  EXPECT_EQ(engine::Preferences::GetInt(SoundManager::MuteSfxKey), 1);
  for (auto* source : sound._listSfxSource) EXPECT_TRUE(source->mute);
  for (auto* source : sound._listSfxLoopSource) EXPECT_TRUE(source->mute);
  for (auto* source : sound._listUISfxSource) EXPECT_FALSE(source->mute);
  for (auto* source : sound._listBgmSource) EXPECT_FALSE(source->mute);

  // Muting and then unmuting shows that both the mixer level and the stored setting are put back.
  sound.MuteBgm(true);
  sound.MuteBgm(false);
  EXPECT_EQ(sound.mixer->GetFloat(SoundManager::Key::BackGroundMusicVolume), 0.0f);
  EXPECT_EQ(engine::Preferences::GetInt(SoundManager::MuteBgmKey), 0);
}

TEST_F(SoundManagerTest, OnlyAStoredOneMutesAndStartUpStoresTheSettingAgain) {
  // Stored before Started, because the manager reads the settings during start-up. Only 1 means
  // muted, so 2 counts as off and is written back as 0.
  engine::Preferences::SetInt(SoundManager::MuteBgmKey, 2);
  engine::Preferences::SetInt(SoundManager::MuteSfxKey, 1);
  SoundManager& sound = Started();
  EXPECT_FALSE(sound.MuteBgm());
  EXPECT_EQ(engine::Preferences::GetInt(SoundManager::MuteBgmKey), 0);
  EXPECT_TRUE(sound.MuteSfx());
  EXPECT_TRUE(sound._listSfxSource[0]->mute);
}

TEST_F(SoundManagerTest, CrossFadesAlternateTheMusicSourcesAndTheVolumesFollowTheFrames) {
  SoundManager& sound = Started();
  engine::AudioSource& first = *sound._listBgmSource[0];
  engine::AudioSource& second = *sound._listBgmSource[1];
  const double dt = 1.0 / 60;

  // A fade of 2 s moves the volume by dt / 2, or 1/120, each frame.
  sound.CrossFadeBgm("music_a", 2);
  EXPECT_EQ(sound._currentBgmSource, &second);
  EXPECT_TRUE(sound.IsPlayingBgm("music_a"));
  EXPECT_NEAR(second.volume, dt / 2, 1e-4) << "the first step runs at once";
  RunFrames(59);
  // One step in the call and 59 frames make 60 steps: 60/120 = 0.5, so the two sources meet at
  // half volume.
  EXPECT_NEAR(second.volume, 60 * dt / 2, 1e-4);
  EXPECT_NEAR(first.volume, 1 - 60 * dt / 2, 1e-4);

  const float halfway = second.volume;
  sound.CrossFadeBgm("music_b", 2);
  EXPECT_EQ(sound._currentBgmSource, &first);
  // The outgoing volume shrinks in proportion to where it stood: 0.5 * (1 - 1/120) is about 0.496.
  // Starting from full volume would make an audible jump.
  EXPECT_NEAR(second.volume, halfway * (1 - dt / 2), 1e-4) << "the fade-out starts from where the fade-in stood";
  RunFrames(60);
  // 61 steps of the second fade: the incoming source is at 61/120, about 0.508, and the outgoing
  // one at 0.5 * (1 - 0.508), about 0.246.
  EXPECT_NEAR(first.volume, 61 * dt / 2, 1e-4);
  EXPECT_NEAR(second.volume, halfway * (1 - 61 * dt / 2), 1e-4);
  // 131 steps are more than the 120 the fade needs, so the volumes must hold at 1 and 0 and not
  // run past them.
  RunFrames(70);
  EXPECT_FLOAT_EQ(first.volume, 1);
  EXPECT_FLOAT_EQ(second.volume, 0);
  EXPECT_TRUE(second.isPlaying()) << "the outgoing music plays on silently";
  EXPECT_TRUE(sound.IsPlayingBgm("music_b"));
  EXPECT_FALSE(sound.IsPlayingBgm("music_a"));

  // Plays on the current source at full volume, where a cross-fade would have switched to the
  // other one.
  sound.PlayBGM("music_a");
  EXPECT_EQ(sound._currentBgmSource, &first);
  EXPECT_FLOAT_EQ(first.volume, 1);
  sound.PauseBgm();
  EXPECT_FALSE(sound.IsPlayingBgm("music_a"));
  sound.ResumeBgm();
  EXPECT_TRUE(sound.IsPlayingBgm("music_a"));
}

TEST_F(SoundManagerTest, ARandomEffectPlaysOneOfTheTrimmedNames) {
  SoundManager& sound = Started();
  std::set<std::string> drawn;
  for (int i = 0; i < 40; ++i) {
    AudioJournal::Clear();
    sound.PlayRandomEffect("a, b");
    // An untrimmed " b" would match no registered clip and leave no entry, so exactly one entry
    // per draw also proves the trimming.
    ASSERT_EQ(AudioJournal::Entries().size(), 1u);
    drawn.insert(AudioJournal::Entries()[0].clip);
    // Stopping frees the source and the five frames let the delay window close. Without them,
    // drawing the same name twice in a row could be dropped and leave the journal empty.
    sound.StopEffect(AudioJournal::Entries()[0].clip);
    RunFrames(5);
  }
  EXPECT_EQ(drawn, (std::set<std::string>{"a", "b"}));
  sound.PlayRandomEffect("");
}

TEST_F(SoundManagerTest, ADuplicateClipIsLoggedOnceAndTheFirstStays) {
  SoundManager& sound = Started();
  // Both clips are named "a", so only the pointer can tell whether the first one stayed.
  const auto first = sound._dictAudioClip.at("a");
  // The null at the end of the batch has to be passed over without stopping the call.
  sound.AddAudioClip(std::vector<std::shared_ptr<engine::AudioClip>>{Clip("a"), nullptr});
  EXPECT_EQ(sound._dictAudioClip.at("a"), first);
  int logged = 0;
  for (const auto& message : capture_.Messages()) {
    logged += message.find("[<color=blue>SoundManager</color>] a is a duplicate") != std::string::npos ? 1 : 0;
  }
  EXPECT_EQ(logged, 1);
}

}  // namespace
}  // namespace bc::shell
