/*
 * Drives WeaponCharacter on a small hand-made hero of two body sprites and one trail object. Tests
 * start an effect, move the fixture's clock to chosen moments in steps of 0.01 seconds, and read
 * back sprite colours, active flags or materials. RunUntil takes time since the test began, not a
 * duration, so successive calls must use rising times.
 */
#include "battle/views/weapon_character.h"

#include <gtest/gtest.h>

#include "platform/async/forget.h"
#include "tests/battle/effects/pool_fixture.h"

namespace bc::battle {
namespace {

using engine::Color;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kWhite{1, 1, 1, 1};

class WeaponCharacterTest : public PoolFixture {
 protected:
  WeaponCharacterTest() {
    engine::GameObject& body = scene.CreateGameObject("Body");
    hero = &body.AddComponent<WeaponCharacter>();
    for (const char* part : {"Head", "Arm"}) {
      sprites.push_back(&body.AddChild(part).AddComponent<engine::SpriteRenderer>());
      hero->characterBodySpriteList.emplace_back(sprites.back());
    }
    trail = &scene.CreateGameObject("Trail");
    hero->obj_TrailEffect.emplace_back(trail);
  }

  // Steps of a hundredth of a second up to `seconds` after the test began.
  void RunUntil(double seconds) {
    while (engine.Time().Time() < seconds - 1e-9) engine::FrameStepper(engine, 0.01, &clock).RunFrames(1);
  }

  // Expects both body sprites to agree before answering for them, so each colour check in the
  // tests also proves that the whole body changed.
  Color BodyColor() const {
    EXPECT_EQ(sprites[0]->color, sprites[1]->color);
    return sprites[0]->color;
  }

  WeaponCharacter* hero = nullptr;
  std::vector<engine::SpriteRenderer*> sprites;
  engine::GameObject* trail = nullptr;
};

TEST_F(WeaponCharacterTest, AHitFlashesRedTwiceAndEndsWhite) {
  const auto flash = hero->StartRoutine(hero->DamageEffect());
  struct Sample {
    double at;
    Color color;
  };
  // The samples fall between the colour changes rather than on them, so rounding in the steps
  // cannot tip a result. They fit phases of 0.05 seconds: red, white, red, white, finished before
  // 0.22.
  for (const Sample& s : {Sample{0, kRed}, Sample{0.03, kRed}, Sample{0.07, kWhite}, Sample{0.12, kRed},
                          Sample{0.17, kWhite}}) {
    RunUntil(s.at);
    EXPECT_EQ(BodyColor(), s.color) << s.at;
  }
  RunUntil(0.22);
  EXPECT_FALSE(hero->IsRunning(flash));
}

TEST_F(WeaponCharacterTest, ASecondHitDuringAFlashStillEndsWhite) {
  hero->StartRoutine(hero->DamageEffect());
  RunUntil(0.07);
  // Started at 0.07, this flash is 0.175 seconds in when the clock reads 0.245, which is past the
  // white sample at 0.17 of the test above and short of its end.
  const auto second = hero->StartRoutine(hero->DamageEffect());
  EXPECT_EQ(BodyColor(), kRed);
  RunUntil(0.245);  // the first has ended; the second is in its last, white half
  EXPECT_EQ(BodyColor(), kWhite);
  EXPECT_TRUE(hero->IsRunning(second));
  RunUntil(0.3);
  EXPECT_EQ(BodyColor(), kWhite);
  EXPECT_FALSE(hero->IsRunning(second));
}

TEST_F(WeaponCharacterTest, LeavingGhostFormShowsTheHeroWhite) {
  hero->StartRoutine(hero->DamageEffect());
  // No frame runs from here to the end of the test, so the white at the end comes from leaving
  // ghost form itself and not from the flash running out.
  hero->SetGhostEffect(true);
  EXPECT_FALSE(hero->gameObject().activeSelf());
  EXPECT_EQ(BodyColor(), kRed);
  hero->SetGhostEffect(false);
  EXPECT_TRUE(hero->gameObject().activeSelf());
  EXPECT_EQ(BodyColor(), kWhite);
}

TEST_F(WeaponCharacterTest, TrailsGoOffAfterTheDelay) {
  hero->SetTrailActive(true);
  // Nothing awaits the delayed call, so its result is dropped and the clock alone brings it to its
  // end. The checks sit 0.05 seconds on either side of the 1.5 second delay.
  async::Forget(hero->SetTrailEffect_DelayOff(1.5f));
  RunUntil(1.45);
  EXPECT_TRUE(trail->activeSelf());
  RunUntil(1.55);
  EXPECT_FALSE(trail->activeSelf());
}

TEST_F(WeaponCharacterTest, TheChargedSkillSwapsTheBodyMaterial) {
  hero->defaultMaterial = std::make_shared<engine::Material>("Default");
  hero->manaFullMaterial = std::make_shared<engine::Material>("Glow");
  hero->SetManaFullMaterial(true);
  // Switching on is checked on the second sprite and switching off on the first, so neither
  // direction is tested on one sprite alone.
  EXPECT_EQ(sprites[1]->material(), hero->manaFullMaterial);
  hero->SetManaFullMaterial(false);
  EXPECT_EQ(sprites[0]->material(), hero->defaultMaterial);
}

}  // namespace
}  // namespace bc::battle
