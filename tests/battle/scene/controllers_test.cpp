/*
 * Drives the battle's sound controller and the pooled dead and hidden figures on a test scene, and
 * reads what they did from the audio journal, the animator and the weapon's renderer. The fixture
 * enrols the controller first; a test that expects sound then starts the sound manager, raises
 * events by hand or takes a figure, and reads the clips journaled. Figures go through a pool: a
 * template is built, copied, spawned, switched on and returned. The journal is shared static
 * state, so it is cleared before the step being measured.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/effects/ps_object.h"
#include "battle/effects/ps_object_pool.h"
#include "battle/scene/character_dead_controller.h"
#include "battle/scene/character_figure.h"
#include "battle/scene/character_hide_controller.h"
#include "battle/scene/sound_controller.h"
#include "data/tables/rows/weapon_rows.h"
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
    // Comes before any Raise, so that the controller is enrolled by the time the first event is
    // delivered.
    controller->EnRollEvent();
  }

  // Hands the event to the battle's subscribers, as a running battle does.
  template <typename E>
  void Raise(const E& event) {
    // The event travels as a bare address next to its type's sequence number, so E has to be the
    // event's exact type.
    fw::detail::DeliverEventToSubscribers(frame, fw::TypeSeq<E>(), &event);
  }

  // The root's sound manager once its start-up has run (it waits a second).
  shell::SoundManager& StartSound() {
    auto* sound = dynamic_cast<shell::SoundManager*>(BuildRoot().sound);
    EXPECT_NE(sound, nullptr);
    auto init = sound->OnInitialize();
    // At 60 frames a second this is the one-second wait plus two frames to spare.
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
  // Points at schema, which is declared first so that it is built before the frame and destroyed
  // after it.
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
  // The journal is checked as a whole and not through Played, so any journaled operation would
  // fail the test, not just a Play.
  EXPECT_TRUE(AudioJournal::Entries().empty()) << "values outside the enumerations name no clip";
}

TEST_F(ControllersTest, TheMusicCrossFadeTakesTwoSeconds) {
  shell::SoundManager& sound = StartSound();
  Raise(sim::EventCrossFadeBgm{0});
  EXPECT_EQ(Played(), std::vector<std::string>{"bgm_tovik_ingame"});
  // Two seconds are 120 frames at 60 frames a second. 59/120 would be 0.492, outside the tolerance
  // of 0.001, so the expected half counts on one step of the fade being done besides these frames.
  // The 61 frames after them complete the 120.
  RunFrames(59);
  EXPECT_NEAR(sound._currentBgmSource->volume, 0.5f, 1e-3);
  RunFrames(61);
  EXPECT_FLOAT_EQ(sound._currentBgmSource->volume, 1);
}

TEST_F(ControllersTest, NothingPlaysWithoutASoundManager) {
  AudioJournal::Clear();
  // StartSound is not called here, so the events arrive with no started manager and have to be
  // dropped quietly.
  Raise(sim::EventPlayEffect{0});
  Raise(sim::EventPlayBgm{0});
  Raise(sim::EventCrossFadeBgm{1});
  EXPECT_TRUE(AudioJournal::Entries().empty());
}

// A pool of one figure: an animator on its object, the weapon picture on a
// child, the weapon path given by the template.
template <typename Figure>
std::unique_ptr<PSObjectPool> FigurePool(engine::Scene& scene, const std::string& key) {
  auto figure = engine::GameObject::Create(key);
  figure->AddComponent<engine::Animator>();
  figure->AddChild("weapon").AddComponent<engine::SpriteRenderer>();
  // A path and not a pointer, so that a copy finds the weapon among its own children; it has to
  // match the child's name above.
  figure->AddComponent<Figure>().weaponPath = "weapon";
  return std::make_unique<PSObjectPool>(key, figure, 1, &scene.CreateGameObject("Pools"));
}

// Takes the figure from its pool and shows it, as the pool manager does.
template <typename Figure>
Figure& Take(PSObjectPool& pool) {
  PSObject* taken = pool.SpawnObject({}, kNoRotation, nullptr);
  taken->gameObject().SetActive(true);
  // A cast to a reference throws std::bad_cast when the pool holds another figure type, so there
  // is no null to check.
  return dynamic_cast<Figure&>(*taken);
}

TEST_F(ControllersTest, TheDeadFigurePlaysItsStateAndSoundFromTheStartEachTimeItIsTaken) {
  StartSound();
  const auto pool = FigurePool<CharacterDeadController>(*scene_, "Character_dead");
  EXPECT_TRUE(AudioJournal::Entries().empty()) << "making the pool plays nothing";
  // The pool holds one figure, so the second round takes the one just returned. By then its
  // animator has had 30 frames to run: a normalized time of 0 shows that the state was restarted
  // and not resumed.
  for (int taken = 1; taken <= 2; ++taken) {
    AudioJournal::Clear();
    auto& dead = Take<CharacterDeadController>(*pool);
    const auto state = dead.animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(state.IsName("Dead")) << taken;
    EXPECT_EQ(state.normalizedTime, 0) << taken;
    EXPECT_EQ(Played(), std::vector<std::string>{"ingame_tovik_die"}) << taken;
    RunFrames(30);
    pool->ReturnObject(dead);
  }
  EXPECT_EQ(pool->Count(), 1);
}

// A figure left under a view that has since been hidden comes back to life
// for a moment as it is moved under its pool's parent: that is no taking.
TEST_F(ControllersTest, AFigurePutAwayFromUnderAHiddenViewDoesNotReactAgain) {
  StartSound();
  const auto pool = FigurePool<CharacterDeadController>(*scene_, "Character_dead");
  auto& dead = Take<CharacterDeadController>(*pool);
  engine::GameObject& view = scene_->CreateGameObject("CharacterView");
  dead.gameObject().SetParent(&view, true);
  // The figure's own active flag stays true here; it is off just because its parent is. Moving it
  // out from under the view would therefore switch it on again, which is the moment this test is
  // about.
  view.SetActive(false);
  RunFrames(30);  // later than the take, so the same clip could sound again
  AudioJournal::Clear();
  pool->ReturnObject(dead);
  EXPECT_TRUE(Played().empty());
  EXPECT_FALSE(dead.gameObject().activeSelf());
}

TEST_F(ControllersTest, TheHiddenFigurePlaysHideAndItsWeaponGlowsWhileCharged) {
  AudioJournal::Clear();
  const auto pool = FigurePool<CharacterHideController>(*scene_, "Character_hide");
  auto& hide = Take<CharacterHideController>(*pool);
  hide.defaultMaterial = engine::Material::Named("WeaponDefault");
  hide.manaFullMaterial = engine::Material::Named("WeaponManaFull");
  EXPECT_TRUE(hide.animator->GetCurrentAnimatorStateInfo(0).IsName("Hide"));
  ASSERT_TRUE(hide.weapon);
  EXPECT_EQ(&hide.weapon->gameObject(), hide.gameObject().children().front().get()) << "the copy's own weapon";
  for (const bool charged : {true, false, true}) {
    hide.SetManaFullMaterial(charged);
    EXPECT_EQ(hide.weapon->sharedMaterial(), charged ? hide.manaFullMaterial : hide.defaultMaterial) << charged;
  }
  EXPECT_TRUE(AudioJournal::Entries().empty()) << "the hidden form makes no sound";
}

TEST_F(ControllersTest, BothFiguresShowTheWeaponInItsHiddenStatePicture) {
  data::WeaponTable plum;
  // The two names differ, so showing the ordinary picture instead of the hidden one fails the
  // comparison below.
  plum.ImageName = "img_weapon_plum";
  plum.HideImageName = "img_weapon_plum_hide";
  const auto deadPool = FigurePool<CharacterDeadController>(*scene_, "Character_dead");
  const auto hidePool = FigurePool<CharacterHideController>(*scene_, "Character_hide");
  CharacterFigure& dead = Take<CharacterDeadController>(*deadPool);
  CharacterFigure& hide = Take<CharacterHideController>(*hidePool);
  for (CharacterFigure* figure : {&dead, &hide}) {
    figure->SetWeaponSprite(plum);
    ASSERT_TRUE(figure->weapon->sprite) << figure->gameObject().name();
    EXPECT_EQ(figure->weapon->sprite->name(), "img_weapon_plum_hide") << figure->gameObject().name();
  }
}

}  // namespace
}  // namespace bc::battle
