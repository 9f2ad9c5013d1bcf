#include "battle/views/enemy_view.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "battle/effects/damage_font.h"
#include "battle/effects/ps_object_pool.h"
#include "battle/ui/boss_health_bar.h"
#include "battle/ui/main_ui.h"
#include "platform/engine/render/sprite_renderer.h"
#include "platform/sim_framework/physics2d/physics_body2d.h"
#include "platform/sim_framework/physics2d/physics_collider2d.h"
#include "sim/enemies/enemy_model.h"
#include "sim/state/events.h"
#include "tests/battle/views/view_stage.h"

namespace bc::battle {
namespace {

using fw::FP;
using fw::FPVector2;

// The HUD calls the enemy view makes, put ahead of the scene's own HUD.
class BossBarRecorder : public MainUI {
 public:
  struct Call {
    fw::EntityRef boss;
    float current;
    float maximum;
  };
  std::vector<Call> calls;
  void SetBossHpBar(fw::EntityRef boss, float current, float maximum) override { calls.push_back({boss, current, maximum}); }
};

// Reaches the scene's list of views, which the scene keeps to itself.
struct SceneViews : GameScene {
  static std::vector<BaseView*>& Of(GameScene& scene) { return scene.*(&SceneViews::views_); }
};

class EnemyViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(stage.Start());
    stage.InitViews();
  }

  // An enemy of the plain kind 1 at `at`, with its view.
  fw::EntityRef PlainEnemy(FPVector2 at = FPVector2(FP(0), FP(-2))) {
    const fw::EntityRef enemy = stage.AddEnemy(1, at);
    view = stage.ViewOf<EnemyView>(enemy);
    EXPECT_NE(view, nullptr) << "kind 1 shows the plain enemy view";
    return enemy;
  }
  // Sets the enemy's current health (and class) in the run.
  void SetHealth(fw::EntityRef enemy, FP current, std::uint8_t enemyClass = 0) {
    stage.Make([=](sim::BattleFrame& f) {
      auto& model = f.Get<sim::EnemyModel>(enemy);
      model.CurHealth = current;
      model.MEnemyClass = enemyClass;
      return enemy;
    });
  }
  FP MaxHealth(fw::EntityRef enemy) const {
    const auto& model = stage.Verified()->Get<sim::EnemyModel>(enemy);
    return model.MaxHealth * model.MaxHealthRate;
  }
  void Damage(fw::EntityRef enemy, int amount) {
    sim::EventEnemyTakeDamage hit;
    hit.Damage = FP(amount);
    hit.DamagedEntityRef = enemy;
    stage.Raise(hit, testing::FrameKind::Verified);
  }
  // The pooled instances of `key` now out and active under the view.
  int ShownUnderView(std::string_view key) const {
    int shown = 0;
    for (PSObject* pooled : stage.Pools()->ActiveObjects(key)) {
      if (pooled->gameObject().activeSelf() && pooled->gameObject().parent() == &view->gameObject()) ++shown;
    }
    return shown;
  }

  testing::ViewStage stage;
  EnemyView* view = nullptr;
};

// A plain enemy at full health keeps its slider hidden; damage to another
// enemy leaves it so; its own first damage shows the slider at the health
// left, with the numbers under the slider group.
TEST_F(EnemyViewTest, TheSliderShowsFromTheFirstDamage) {
  const fw::EntityRef enemy = PlainEnemy();
  const fw::EntityRef other = stage.AddEnemy(1, FPVector2(FP(3), FP(-2)));
  ASSERT_NE(view->objHpSliderGroup.Get(), nullptr);
  ASSERT_NE(view->hpSlider.Get(), nullptr);
  EXPECT_FALSE(view->objHpSliderGroup->activeSelf());

  SetHealth(other, FP(1));
  Damage(other, 5);
  EXPECT_FALSE(view->objHpSliderGroup->activeSelf()) << "another enemy's damage";

  Damage(enemy, 0);
  EXPECT_FALSE(view->objHpSliderGroup->activeSelf()) << "still at full health";

  const FP max = MaxHealth(enemy);
  SetHealth(enemy, max / FP(4));
  Damage(enemy, 7);
  EXPECT_TRUE(view->objHpSliderGroup->activeSelf());
  EXPECT_FLOAT_EQ(view->hpSlider->fillAmount(), 0.25f);
  int numbers = 0;
  for (PSObject* font : stage.Pools()->ActiveObjects("DamageFont")) {
    numbers += font->gameObject().parent() == view->objHpSliderGroup.Get() ? 1 : 0;
  }
  EXPECT_EQ(numbers, 2) << "one number per own damage, the one at full health included";
}

// A boss's damage moves its own slider and reaches the HUD's boss bars;
// a normal enemy's damage does not.
TEST_F(EnemyViewTest, ABossFeedsTheHudBossBar) {
  auto& recorder = stage.Scene().gameObject().AddChild("BossBarRecorder").AddComponent<BossBarRecorder>();
  auto& views = SceneViews::Of(stage.Scene());
  views.insert(views.begin(), &recorder);
  ASSERT_EQ(stage.Hud(), &recorder);

  const fw::EntityRef boss = PlainEnemy();
  const FP max = MaxHealth(boss);
  SetHealth(boss, max / FP(2));
  Damage(boss, 3);
  EXPECT_TRUE(recorder.calls.empty()) << "not a boss";

  SetHealth(boss, max / FP(2), 2);
  Damage(boss, 3);
  EXPECT_FLOAT_EQ(view->hpSlider->fillAmount(), 0.5f);
  ASSERT_EQ(recorder.calls.size(), 1u);
  EXPECT_EQ(recorder.calls[0].boss, boss);
  EXPECT_FLOAT_EQ(recorder.calls[0].current * 2, recorder.calls[0].maximum);
}

// Two bosses on the scene's own HUD: each boss bar follows only the boss
// it was given, through the enemy views' damage path.
TEST_F(EnemyViewTest, EachHudBossBarFollowsOnlyItsOwnBoss) {
  MainUI* hud = stage.Hud();
  ASSERT_NE(hud, nullptr);
  ASSERT_EQ(hud->bossHpBarList.size(), 2u);
  const fw::EntityRef first = stage.AddEnemy(1, FPVector2(FP(-2), FP(-2)));
  const fw::EntityRef second = stage.AddEnemy(1, FPVector2(FP(2), FP(-2)));
  stage.Raise(sim::EventSetBossHpBar{first, 1}, testing::FrameKind::Verified);
  stage.Raise(sim::EventSetBossHpBar{second, 1}, testing::FrameKind::Verified);
  BossHealthBar* bars[] = {hud->bossHpBarList[0].Get(), hud->bossHpBarList[1].Get()};
  ASSERT_NE(bars[0], nullptr);
  ASSERT_NE(bars[1], nullptr);
  ASSERT_EQ(bars[0]->targetBossRef, first);
  ASSERT_EQ(bars[1]->targetBossRef, second);
  ASSERT_NE(bars[0]->hpImage.Get(), nullptr);
  ASSERT_NE(bars[1]->hpImage.Get(), nullptr);

  SetHealth(first, MaxHealth(first) / FP(2), 2);
  Damage(first, 3);
  EXPECT_FLOAT_EQ(bars[0]->hpImage->fillAmount(), 0.5f);
  EXPECT_FLOAT_EQ(bars[1]->hpImage->fillAmount(), 1.0f) << "the other boss's bar stays full";

  SetHealth(second, MaxHealth(second) / FP(4), 2);
  Damage(second, 3);
  EXPECT_FLOAT_EQ(bars[1]->hpImage->fillAmount(), 0.25f);
  EXPECT_FLOAT_EQ(bars[0]->hpImage->fillAmount(), 0.5f) << "the first boss's bar keeps its own health";
}

// A second preview event replaces the line: one line shows, the pool keeps
// its instances, and the off event takes the last one away.
TEST_F(EnemyViewTest, ASecondPathEventLeavesOneLine) {
  const fw::EntityRef enemy = PlainEnemy();
  PSObjectPool* pool = stage.Pools()->GetPool("ProjectilePath");
  ASSERT_NE(pool, nullptr);
  const int instances = pool->Count();
  for (int i = 0; i < 2 * instances; ++i) {
    stage.Raise(sim::EventEnemyProjectilePathOn{enemy, FPVector2(FP(1), FP(0))});
    EXPECT_EQ(ShownUnderView("ProjectilePath"), 1) << i;
  }
  EXPECT_EQ(pool->Count(), instances) << "replaced lines go back to be reused";
  EXPECT_NEAR(view->objProjectilePath->gameObject().rotation().eulerAngles().z, 270, 1e-3) << "up turned to +x";

  stage.Raise(sim::EventEnemyProjectilePathOff{stage.Hero(0)});
  EXPECT_EQ(ShownUnderView("ProjectilePath"), 1) << "another entity's off";
  stage.Raise(sim::EventEnemyProjectilePathOff{enemy});
  EXPECT_EQ(ShownUnderView("ProjectilePath"), 0);
  EXPECT_EQ(view->objProjectilePath.Get(), nullptr);
}

// A view object handed to a new enemy shows neither the stun mark nor the
// preview line its last enemy left out, and both went back to their pools.
TEST_F(EnemyViewTest, AReusedViewStartsWithoutTheLastEnemysMarks) {
  const fw::EntityRef first = PlainEnemy();
  stage.Raise(sim::EventEnemyProjectilePathOn{first, FPVector2(FP(1), FP(0))});
  stage.Raise(sim::EventSetStatus_Stun{first, true});
  ASSERT_EQ(ShownUnderView("ProjectilePath"), 1);
  ASSERT_EQ(ShownUnderView("FX_Status_Stun"), 1);
  EnemyView* const reused = view;
  stage.Destroy(first);

  PlainEnemy();
  ASSERT_EQ(view, reused) << "the freed view object is handed out again";
  EXPECT_EQ(ShownUnderView("ProjectilePath"), 0);
  EXPECT_EQ(ShownUnderView("FX_Status_Stun"), 0);
  EXPECT_EQ(view->objProjectilePath.Get(), nullptr);
  EXPECT_TRUE(stage.Pools()->ActiveObjects("ProjectilePath").empty());
}

// The line reaches the nearest wall along its vector: a wall 2.25 above
// the line's start gives the sprite (0.33, 1.75); no wall within reach
// leaves the sprite's size.
TEST_F(EnemyViewTest, ThePathLineStretchesToTheNearestWall) {
  const fw::EntityRef enemy = PlainEnemy(FPVector2(FP(0), FP(-2)));
  stage.AddWall(FPVector2(FP(0), FP::FromFraction(1, 2)), FPVector2(FP(1), FP::FromFraction(1, 4)));
  stage.AddWall(FPVector2(FP(0), FP(2)), FPVector2(FP(1), FP::FromFraction(1, 4)));
  stage.Raise(sim::EventEnemyProjectilePathOn{enemy, FPVector2(FP(0), FP(1))});
  ASSERT_NE(view->objProjectilePath.Get(), nullptr);
  auto* sprite = view->objProjectilePath->gameObject().GetComponentInChildren<engine::SpriteRenderer>(true);
  ASSERT_NE(sprite, nullptr);
  EXPECT_NEAR(sprite->size.x, 0.33f, 1e-6);
  EXPECT_NEAR(sprite->size.y, 2.25f, 1e-3);
  EXPECT_EQ(view->objProjectilePath->gameObject().transform().localPosition, (engine::Vector3{0, 0, 0}));
}

// Every kind of wall collider stops the line: a trigger, a kinematic and
// a dynamic body's box, each along its own direction from the enemy.
TEST_F(EnemyViewTest, ThePathLineStopsAtWallsOfEveryColliderKind) {
  const fw::EntityRef enemy = PlainEnemy(FPVector2(FP(0), FP(-2)));
  enum class Kind { Trigger, Kinematic, Dynamic };
  struct Case {
    Kind kind;
    FPVector2 centre;
    FPVector2 halfExtents;
    FPVector2 direction;
    float length;
  };
  const FP quarter = FP::FromFraction(1, 4);
  const Case cases[] = {
      {Kind::Trigger, FPVector2(FP(3), FP(-2)), FPVector2(quarter, FP(1)), FPVector2(FP(1), FP(0)), 2.75f},
      {Kind::Kinematic, FPVector2(FP(-4), FP(-2)), FPVector2(quarter, FP(1)), FPVector2(FP(-1), FP(0)), 3.75f},
      {Kind::Dynamic, FPVector2(FP(0), FP(-6)), FPVector2(FP(1), quarter), FPVector2(FP(0), FP(-1)), 3.75f},
  };
  for (const Case& c : cases) {
    stage.Make([c](sim::BattleFrame& f) {
      const fw::EntityRef wall = testing::ViewStage::CreateWall(f, c.centre, c.halfExtents);
      if (c.kind == Kind::Trigger) f.Get<fw::PhysicsCollider2D>(wall).IsTrigger = 1;
      if (c.kind == Kind::Kinematic) f.Add(wall, fw::PhysicsBody2D::CreateKinematic());
      if (c.kind == Kind::Dynamic) f.Add(wall, fw::PhysicsBody2D::CreateDynamic());
      return wall;
    });
  }
  for (const Case& c : cases) {
    stage.Raise(sim::EventEnemyProjectilePathOn{enemy, c.direction});
    ASSERT_NE(view->objProjectilePath.Get(), nullptr);
    auto* sprite = view->objProjectilePath->gameObject().GetComponentInChildren<engine::SpriteRenderer>(true);
    ASSERT_NE(sprite, nullptr);
    EXPECT_NEAR(sprite->size.y, c.length, 1e-2) << static_cast<int>(c.kind);
  }
}

// The body faces right for a direction with x above 0, left otherwise
// (straight up or down included).
TEST_F(EnemyViewTest, TheTargetDirectionFlipsTheBody) {
  const fw::EntityRef enemy = PlainEnemy();
  ASSERT_NE(view->monsterBodySprite.Get(), nullptr);
  const std::pair<FPVector2, bool> cases[] = {
      {FPVector2(FP(1), FP(0)), true},  {FPVector2(FP(0), FP(-1)), false}, {FPVector2(FP(-1), FP(1)), false},
      {FPVector2(FP::FromRaw(1), FP(1)), true}, {FPVector2(FP(0), FP(1)), false},
  };
  for (const auto& [direction, flipped] : cases) {
    stage.Raise(sim::EventEnemySetTargetDirection{enemy, direction});
    EXPECT_EQ(view->monsterBodySprite->flipX, flipped) << direction.X.Raw() << "," << direction.Y.Raw();
  }
}

// The stun mark sits at (0, 0.5) over the enemy, once however often it is
// turned on, and goes back to its pool when turned off or at death.
TEST_F(EnemyViewTest, TheStunMarkShowsOnceAndGoesBackToItsPool) {
  const fw::EntityRef enemy = PlainEnemy();
  PSObjectPool* pool = stage.Pools()->GetPool("FX_Status_Stun");
  ASSERT_NE(pool, nullptr);
  const int instances = pool->Count();
  for (int round = 0; round < instances + 1; ++round) {
    stage.Raise(sim::EventSetStatus_Stun{enemy, true});
    stage.Raise(sim::EventSetStatus_Stun{enemy, true});
    ASSERT_EQ(ShownUnderView("FX_Status_Stun"), 1) << round;
    EXPECT_EQ(view->objStun->gameObject().transform().localPosition, (engine::Vector3{0, 0.5f, 0}));
    stage.Raise(sim::EventSetStatus_Stun{enemy, false});
    EXPECT_EQ(ShownUnderView("FX_Status_Stun"), 0) << round;
  }
  EXPECT_EQ(pool->Count(), instances);

  stage.Raise(sim::EventSetStatus_Stun{enemy, true});
  stage.Raise(sim::EventEnemyDeath{enemy, {}});
  EXPECT_EQ(ShownUnderView("FX_Status_Stun"), 0);
  EXPECT_TRUE(view->anim->IsTriggerSet("DoDeath"));
}

// Attack, attack end and casting drive the animator, a boss teleport hides
// the trail while it lasts, and a heal shows its whole part; another
// entity's events change nothing.
TEST_F(EnemyViewTest, TheAnimatorTrailAndHealFollowOwnEventsOnly) {
  const fw::EntityRef enemy = PlainEnemy();
  const fw::EntityRef other = stage.Hero(0);
  ASSERT_NE(view->anim.Get(), nullptr);
  ASSERT_NE(view->objTrailEffect.Get(), nullptr);
  stage.Raise(sim::EventEnemyAttack{other});
  stage.Raise(sim::EventEnemyCasting{other, true});
  stage.Raise(sim::EventBossTeleport{true, other});
  EXPECT_FALSE(view->anim->IsTriggerSet("DoAttack"));
  EXPECT_FALSE(view->anim->GetBool("IsAttackIdle"));
  EXPECT_TRUE(view->objTrailEffect->activeSelf());

  stage.Raise(sim::EventEnemyAttack{enemy});
  stage.Raise(sim::EventEnemyAttackEnd{enemy});
  stage.Raise(sim::EventEnemyCasting{enemy, true});
  EXPECT_TRUE(view->anim->IsTriggerSet("DoAttack"));
  EXPECT_TRUE(view->anim->IsTriggerSet("DoAttackEnd"));
  EXPECT_TRUE(view->anim->GetBool("IsAttackIdle"));
  stage.Raise(sim::EventEnemyCasting{enemy, false});
  EXPECT_FALSE(view->anim->GetBool("IsAttackIdle"));

  stage.Raise(sim::EventBossTeleport{true, enemy});
  EXPECT_FALSE(view->objTrailEffect->activeSelf());
  stage.Raise(sim::EventBossTeleport{false, enemy});
  EXPECT_TRUE(view->objTrailEffect->activeSelf());

  stage.Raise(sim::EventEnemyHeal{other, FP(9)});
  stage.Raise(sim::EventEnemyHeal{enemy, FP(12) + FP::FromFraction(3, 4)});
  std::vector<std::string> texts;
  for (PSObject* pooled : stage.Pools()->ActiveObjects("DamageFont")) {
    auto* font = dynamic_cast<DamageFont*>(pooled);
    if (font != nullptr && pooled->gameObject().parent() == view->objHpSliderGroup.Get()) {
      texts.push_back(font->textDamage->text);
    }
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"+12"}));
}

// A hit swaps the body to the shared hit material for 0.2 s.
TEST_F(EnemyViewTest, AHitFlashesTheBodyForAFifthOfASecond) {
  const fw::EntityRef enemy = PlainEnemy();
  ASSERT_NE(view->damageEffectMaterial, nullptr);
  stage.Raise(sim::EventEnemyHit{enemy});
  EXPECT_EQ(view->monsterBodySprite->sharedMaterial(), view->damageEffectMaterial);
  stage.Seconds(0.1);
  EXPECT_EQ(view->monsterBodySprite->sharedMaterial(), view->damageEffectMaterial);
  stage.Seconds(0.15);
  EXPECT_EQ(view->monsterBodySprite->sharedMaterial(), view->defaultMaterial);
}

}  // namespace
}  // namespace bc::battle
