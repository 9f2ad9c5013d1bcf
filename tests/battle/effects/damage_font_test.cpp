/*
 * Spawns the DamageFont from a pool of one, sets a text on it and reads the resulting TextMesh,
 * position and pool state. Font() starts the manager on first use and hands out an instance at (0,
 * 2, 0). The table test calls Exit() after each case so that the same instance serves them all.
 */
#include "battle/effects/damage_font.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/engine/random.h"
#include "tests/battle/effects/pool_fixture.h"

namespace bc::battle {
namespace {

using engine::Color;

class DamageFontTest : public PoolFixture {
 protected:
  DamageFontTest() {
    auto prefab = engine::GameObject::Create("DamageFont");
    auto& font = prefab->AddComponent<DamageFont>();
    font.textDamage = engine::ObjectRef<engine::TextMesh>(&prefab->AddChild("Text").AddComponent<engine::TextMesh>());
    AddRow("DamageFont", prefab, 1);
  }

  DamageFont& Font() {
    // Started once and kept, since a second Start() would build another manager with its own
    // pools.
    if (!manager_) manager_ = &Start();
    return *manager_->SpawnObject<DamageFont>("", {0, 2, 0}, kNoRotation, nullptr, 0, true);
  }

  PSObjectPoolManager* manager_ = nullptr;
};

TEST_F(DamageFontTest, EachTextHasItsWordsColourAndScale) {
  const Color yellow{1, 0.92156863f, 0.015686275f, 1};
  struct Case {
    const char* name;
    std::function<void(DamageFont&)> set;
    const char* text;
    Color color;
    float scale;
  };
  // 12.1 reads 13, so fractions round up, while a whole 7 stays 7. A critical hit is yellow and
  // 1.2 times as large even on the player, whose plain hits are red. The heal after it has to
  // bring the scale back to 1.
  const Case cases[] = {
      {"player hit", [](DamageFont& f) { f.SetText(12.1f, true, false); }, "13", {1, 0, 0, 1}, 1},
      {"enemy hit", [](DamageFont& f) { f.SetText(12.1f, false, false); }, "13", {1, 1, 1, 1}, 1},
      {"whole damage", [](DamageFont& f) { f.SetText(7, false, false); }, "7", {1, 1, 1, 1}, 1},
      {"critical", [](DamageFont& f) { f.SetText(12.1f, true, true); }, "13", yellow, 1.2f},
      {"heal after a critical", [](DamageFont& f) { f.SetText_Heal(5); }, "+5", {0, 1, 0, 1}, 1},
      {"mana", [](DamageFont& f) { f.SetText_Mana(3); }, "+3", {0, 0, 1, 1}, 1},
      {"evade", [](DamageFont& f) { f.SetText_Evade(); }, "Evade", {1, 0, 1, 1}, 1},
      {"level up", [](DamageFont& f) { f.SetText_LevelUp(); }, "Level Up!", yellow, 1},
      {"block", [](DamageFont& f) { f.SetText_Block(); }, "Block", {0.5f, 0.5f, 0.5f, 1}, 1},
  };
  for (const Case& c : cases) {
    DamageFont& font = Font();  // the one instance, reused after each return
    c.set(font);
    const engine::TextMesh& mesh = *font.textDamage.Get();
    EXPECT_EQ(mesh.text, c.text) << c.name;
    EXPECT_EQ(mesh.color, c.color) << c.name;
    EXPECT_EQ(mesh.gameObject().transform().localScale, (engine::Vector3{c.scale, c.scale, c.scale})) << c.name;
    font.Exit();
  }
  // Still one instance after nine texts: the pool never had to grow.
  EXPECT_EQ(manager_->GetPool("DamageFont")->Count(), 1);
}

TEST_F(DamageFontTest, DamageNumbersLandNearTheSpawnXFirst) {
  engine::Random::InitState(7);
  const float x = engine::Random::Range(-0.2f, 0.2f);
  const float y = engine::Random::Range(-0.2f, 0.2f);
  // Seeding again with 7 replays the same two numbers inside SetText(), the first for x and the
  // second for y. Nothing between the seed and SetText() may draw a number.
  engine::Random::InitState(7);
  DamageFont& font = Font();
  font.SetText(1, false, false);
  const engine::Vector3 at = font.gameObject().position();
  EXPECT_FLOAT_EQ(at.x, x);
  EXPECT_FLOAT_EQ(at.y, 2 + y);
  EXPECT_FLOAT_EQ(at.z, 0);
}

TEST_F(DamageFontTest, ATextGoesBackASecondAfterItIsSet) {
  DamageFont& font = Font();
  font.SetText_Heal(5);
  // 54 frames, then 12 more: the return lies between 0.9 s and 1.1 s.
  RunSeconds(0.9);
  EXPECT_FALSE(font.inPool);
  RunSeconds(0.2);
  EXPECT_TRUE(font.inPool);
  EXPECT_EQ(manager_->GetPool("DamageFont")->FreeCount(), 1u);
}

}  // namespace
}  // namespace bc::battle
