#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/scene/character_dead_controller.h"
#include "battle/scene/character_hide_controller.h"
#include "battle/scene/sound_controller.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/audio/audio_journal.h"
#include "platform/engine/render/material.h"
#include "platform/engine/render/sprite_renderer.h"
#include "platform/sim_framework/ecs/schema.h"
#include "platform/sim_framework/ecs/type_id.h"
#include "platform/sim_runner/session_event_delivery.h"
#include "shell/Manager/sound_manager.h"
#include "tests/shell/Manager/shell_root_fixture.h"

namespace bc::battle {
namespace {

using engine::AudioJournal;

class ControllersTest : public shell::test::ShellRootFixture {
 protected:
  ControllersTest() {
    controller = &scene_->CreateGameObject("Sound").AddComponent<SoundController>();
    controller->EnRollEvent();
  }

  // Hands the event to the battle's subscribers, as a running battle does.
  template <typename E>
  void Raise(const E& event) {
    fw::detail::DeliverEventToSubscribers(frame, fw::TypeSeq<E>(), &event);
  }

  // The root's sound manager once its start-up has run (it waits a second).
  shell::SoundManager& StartSound() {
    auto* sound = dynamic_cast<shell::SoundManager*>(BuildRoot().sound);
    EXPECT_NE(sound, nullptr);
    auto init = sound->OnInitialize();
    RunFrames(62);
    EXPECT_TRUE(init.IsCompletedSuccessfully());
    AudioJournal::Clear();
    return *sound;
  }

  // The clips the sources were told to play, in order.
  static std::vector<std::string> Played() {
    std::vector<std::string> clips;
    for (const auto& entry : AudioJournal::Entries()) {
      if (entry.operation == "Play") clips.push_back(entry.clip);
    }
    return clips;
  }

  fw::Schema schema;
  fw::Frame frame{fw::SimulationContext{&schema, nullptr, nullptr}};
  SoundController* controller = nullptr;
};

TEST_F(ControllersTest, TheEventsPlayTheirEnumerationMembersClip) {
  shell::SoundManager& sound = StartSound();
  Raise(sim::EventPlayEffect{3});
  Raise(sim::EventPlayBgm{1});
  EXPECT_EQ(Played(), (std::vector<std::string>{"ingame_frog_appear", "bgm_tovik_ingame_boss"}));
  EXPECT_TRUE(sound.IsPlayingBgm("bgm_tovik_ingame_boss"));

  AudioJournal::Clear();
  Raise(sim::EventPlayEffect{19});
  Raise(sim::EventPlayBgm{-1});
  EXPECT_TRUE(AudioJournal::Entries().empty()) << "values outside the enumerations name no clip";
}

TEST_F(ControllersTest, TheMusicCrossFadeTakesTwoSeconds) {
  shell::SoundManager& sound = StartSound();
  Raise(sim::EventCrossFadeBgm{0});
  EXPECT_EQ(Played(), std::vector<std::string>{"bgm_tovik_ingame"});
  RunFrames(59);
  EXPECT_NEAR(sound._currentBgmSource->volume, 0.5f, 1e-3);
  RunFrames(61);
  EXPECT_FLOAT_EQ(sound._currentBgmSource->volume, 1);
}

TEST_F(ControllersTest, NothingPlaysWithoutASoundManager) {
  AudioJournal::Clear();
  Raise(sim::EventPlayEffect{0});
  Raise(sim::EventPlayBgm{0});
  Raise(sim::EventCrossFadeBgm{1});
  EXPECT_TRUE(AudioJournal::Entries().empty());
}

// A pooled figure: an animator on its object, the weapon picture on a child.
// It is built inactive, as a pool keeps it, so that its configuration is in
// place before it wakes.
template <typename Figure>
Figure& MakeFigure(engine::Scene& scene, const std::string& name) {
  engine::GameObject& object = scene.CreateGameObject(name);
  object.SetActive(false);
  object.AddComponent<engine::Animator>();
  object.AddChild("weapon").AddComponent<engine::SpriteRenderer>();
  auto& figure = object.AddComponent<Figure>();
  figure.weaponPath = "weapon";
  return figure;
}

TEST_F(ControllersTest, TheDeadFigurePlaysItsStateAndSoundFromTheStartEachTimeItIsTaken) {
  StartSound();
  auto& dead = MakeFigure<CharacterDeadController>(*scene_, "Character_dead");
  for (int taken = 1; taken <= 2; ++taken) {
    AudioJournal::Clear();
    dead.gameObject().SetActive(true);
    const auto state = dead.animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(state.IsName("Dead")) << taken;
    EXPECT_EQ(state.normalizedTime, 0) << taken;
    EXPECT_EQ(Played(), std::vector<std::string>{"ingame_tovik_die"}) << taken;
    RunFrames(30);
    dead.gameObject().SetActive(false);
  }
  ASSERT_TRUE(dead.weapon);
}

TEST_F(ControllersTest, TheHiddenFigurePlaysHideAndItsWeaponGlowsWhileCharged) {
  AudioJournal::Clear();
  auto& hide = MakeFigure<CharacterHideController>(*scene_, "Character_hide");
  hide.defaultMaterial = engine::Material::Named("WeaponDefault");
  hide.manaFullMaterial = engine::Material::Named("WeaponManaFull");
  hide.gameObject().SetActive(true);
  EXPECT_TRUE(hide.animator->GetCurrentAnimatorStateInfo(0).IsName("Hide"));
  ASSERT_TRUE(hide.weapon);
  for (const bool charged : {true, false, true}) {
    hide.SetManaFullMaterial(charged);
    EXPECT_EQ(hide.weapon->sharedMaterial(), charged ? hide.manaFullMaterial : hide.defaultMaterial) << charged;
  }
  EXPECT_TRUE(AudioJournal::Entries().empty()) << "the hidden form makes no sound";
}

}  // namespace
}  // namespace bc::battle
