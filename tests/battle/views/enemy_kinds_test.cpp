#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/effects/ps_object_pool_manager.h"
#include "battle/views/enemies/e_000002_view.h"
#include "battle/views/enemies/e_000006_view.h"
#include "battle/views/enemies/e_000007_view.h"
#include "battle/views/enemies/e_000008_view.h"
#include "battle/views/enemies/e_000009_view.h"
#include "battle/views/enemies/e_000013_view.h"
#include "battle/views/enemies/e_000014_view.h"
#include "battle/views/enemies/e_000015_view.h"
#include "data/tables/rows/enemy_rows.h"
#include "data/tables/table_loader.h"
#include "sim/enemies/enemy_model.h"
#include "sim/state/events.h"
#include "tests/battle/views/view_stage.h"

namespace bc::battle {
namespace {

using fw::FP;
using fw::FPVector2;

// The fixed-point degree constant is a little large (0.0174561 for
// 0.0174533), so a turn of 315 degrees comes out about 0.05 over.
constexpr float kAngleTolerance = 0.1f;

// The direction a pooled marker's up axis points, in degrees in [0, 360).
float UpAngle(const engine::GameObject& object) {
  const engine::Vector3 up = object.rotation() * engine::Vector3{0, 1, 0};
  const float degrees = std::atan2(up.y, up.x) * 180.0f / 3.14159265f;
  return degrees < 0 ? degrees + 360.0f : degrees;
}

std::vector<PSObject*> Out(std::string_view key) { return PSObjectPoolManager::instance()->ActiveObjects(key); }

struct EnemyKindsTest : ::testing::Test {
  testing::ViewStage stage;

  void SetUp() override { ASSERT_TRUE(stage.Start()); }

  // Replaces the value row of `enemyId` for this test (the stage's run
  // reads no enemy rules, so only the views see it).
  void SetValues(std::int32_t enemyId, const std::function<void(data::EnemyValueTable&)>& edit) {
    auto center = std::make_shared<data::GameDataCenter>(*data::TableLoader::GameDataCenter());
    auto rows = std::make_shared<std::vector<data::EnemyValueTable>>();
    const auto loaded = data::TableLoader::GetTableList<data::EnemyValueTable>();
    ASSERT_TRUE(loaded.has_value());
    for (const auto& row : *loaded) {
      rows->push_back(*row);
      if (row->Id == enemyId) edit(rows->back());
    }
    center->EnemyValueTable = data::DataContainer<data::EnemyValueTable>(rows);
    data::TableLoader::SetGameDataCenter(center);
  }

  // An enemy of `enemyId` at `at` aiming at hero 1 (at (1, 0)).
  fw::EntityRef AddAimingEnemy(std::int32_t enemyId, FPVector2 at) {
    const fw::EntityRef target = stage.Hero(1);
    return stage.Make([enemyId, at, target](sim::BattleFrame& f) {
      const fw::EntityRef enemy = testing::ViewStage::CreateEnemy(f, enemyId, at);
      f.Get<sim::EnemyModel>(enemy).Target = target;
      return enemy;
    });
  }
};

// The simulation freezes casting poses while no hero travels: only views in
// the casting pose stop, and they resume at the last speed any hero's
// animation carried. A plain enemy view ignores it; the notice follows the
// casting.
TEST_F(EnemyKindsTest, AttackAnimFreezesOnlyCastingViewsAndResumesAtTheLastSpeed) {
  const fw::EntityRef caster = stage.AddEnemy(2, FPVector2(FP(0), FP(3)));
  const fw::EntityRef idle = stage.AddEnemy(6, FPVector2(FP(2), FP(3)));
  const fw::EntityRef plain = stage.AddEnemy(1, FPVector2(FP(-2), FP(3)));
  auto* casterView = stage.ViewOf<E_000002_View>(caster);
  auto* idleView = stage.ViewOf<E_000006_View>(idle);
  auto* plainView = stage.ViewOf<EnemyView>(plain);
  ASSERT_TRUE(casterView && idleView && plainView);
  ASSERT_TRUE(casterView->anim && idleView->anim && plainView->anim);
  ASSERT_TRUE(casterView->objNotice);
  EXPECT_FALSE(casterView->objNotice->activeSelf()) << "hidden at activation";

  stage.Raise(sim::EventEnemyCasting{caster, true});
  stage.Raise(sim::EventEnemyCasting{plain, true});
  EXPECT_TRUE(casterView->objNotice->activeSelf());
  idleView->anim->SetFloat("AnimSpeed", 7);
  plainView->anim->SetFloat("AnimSpeed", 7);

  stage.Raise(sim::EventSetAnimSpeed{stage.Hero(0), FP::FromFraction(1, 2)});
  stage.Raise(sim::EventEnemyAttackAnim{false});
  EXPECT_EQ(casterView->anim->GetFloat("AnimSpeed"), 0.0f);
  EXPECT_EQ(idleView->anim->GetFloat("AnimSpeed"), 7.0f) << "not casting";
  EXPECT_EQ(plainView->anim->GetFloat("AnimSpeed"), 7.0f) << "no pause on a plain view";

  stage.Raise(sim::EventSetAnimSpeed{stage.Hero(1), FP(2)});
  stage.Raise(sim::EventEnemyAttackAnim{true});
  EXPECT_EQ(casterView->anim->GetFloat("AnimSpeed"), 2.0f) << "the last speed, whichever hero";
  EXPECT_EQ(idleView->anim->GetFloat("AnimSpeed"), 7.0f);

  stage.Raise(sim::EventEnemyCasting{caster, false});
  EXPECT_FALSE(casterView->objNotice->activeSelf());
  EXPECT_FALSE(casterView->anim->GetBool("IsAttackIdle"));
  stage.Raise(sim::EventEnemyAttackAnim{false});
  EXPECT_EQ(casterView->anim->GetFloat("AnimSpeed"), 2.0f) << "out of the casting pose";
}

// The radial volley's preview: one line per shot at 45 + i × 360 / N from
// the enemy, a negative length turning them round; off gives them back.
TEST_F(EnemyKindsTest, RadialPreviewShowsOneLinePerShotAndGivesThemBack) {
  struct Case {
    float shots;
    float length;
    std::vector<float> angles;
  };
  const Case cases[] = {
      {4, 1, {45, 135, 225, 315}},
      {4, -1, {225, 315, 45, 135}},
      {3, 2, {45, 165, 285}},
      {0, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.shots) + " shots, length " + ::testing::PrintToString(c.length));
    SetValues(6, [&c](data::EnemyValueTable& row) {
      row.ValueB = c.shots;
      row.ValueC = c.length;
    });
    const fw::EntityRef enemy = stage.AddEnemy(6, FPVector2(FP(0), FP(3)));
    auto* view = stage.ViewOf<E_000006_View>(enemy);
    ASSERT_NE(view, nullptr);

    stage.Raise(sim::EventEnemySkillRangeOn{enemy});
    const std::vector<PSObject*> lines = Out("ProjectilePath");
    ASSERT_EQ(lines.size(), c.angles.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_NEAR(UpAngle(lines[i]->gameObject()), c.angles[i], kAngleTolerance) << i;
      EXPECT_EQ(lines[i]->gameObject().parent(), PSObjectPoolManager::instance()->GetPool("ProjectilePath")->TrParent())
          << "no parent of the view's";
      EXPECT_FLOAT_EQ(lines[i]->gameObject().position().y, 3.0f);
    }

    const std::size_t free = PSObjectPoolManager::instance()->GetPool("ProjectilePath")->FreeCount();
    stage.Raise(sim::EventEnemySkillRangeOff{enemy});
    EXPECT_TRUE(Out("ProjectilePath").empty());
    EXPECT_EQ(PSObjectPoolManager::instance()->GetPool("ProjectilePath")->FreeCount(), free + c.angles.size())
        << "back on the stack, to be handed out again";
    EXPECT_TRUE(view->skillRangeList.empty());
    stage.Destroy(enemy);
  }
}

// The beam fan: boxes at 0, −D, +D from the direction to the target, sized
// by the row; firing plays every box, which goes back to its pool once the
// strike has run.
TEST_F(EnemyKindsTest, BoxFanAimsAtTheTargetAndStrikesBackIntoThePool) {
  SetValues(13, [](data::EnemyValueTable& row) {
    row.ValueC = 3;
    row.ValueD = 20;
    row.ValueE = 6;
    row.ValueF = 1.5f;
  });
  // Straight above hero 1: the aim is a turn of 180 degrees from up.
  const fw::EntityRef enemy = AddAimingEnemy(13, FPVector2(FP(1), FP(4)));
  ASSERT_NE(stage.ViewOf<E_000013_View>(enemy), nullptr);
  auto* pool = PSObjectPoolManager::instance()->GetPool(E_000013_View::kBoxKey);
  ASSERT_NE(pool, nullptr);

  stage.Raise(sim::EventEnemySkillRangeOn{enemy});
  const std::vector<PSObject*> boxes = Out(E_000013_View::kBoxKey);
  ASSERT_EQ(boxes.size(), 3u);
  const float expected[] = {180, 160, 200};
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const engine::GameObject& box = boxes[i]->gameObject();
    EXPECT_NEAR(box.rotation().eulerAngles().z, expected[i], kAngleTolerance) << i;
    EXPECT_EQ(box.transform().localScale, (engine::Vector3{1.5f, 6, 0})) << i;
    EXPECT_FLOAT_EQ(box.position().y, 4.0f);
  }

  const std::size_t free = pool->FreeCount();
  stage.Raise(sim::EventEnemySkillRangeOff{enemy});
  for (PSObject* box : boxes) {
    auto* marker = dynamic_cast<E_000013_BoxSkillRange*>(box);
    ASSERT_NE(marker, nullptr);
    EXPECT_FALSE(marker->box->activeSelf()) << "outline off";
    EXPECT_TRUE(marker->effectGroup->activeSelf()) << "strike on";
  }
  EXPECT_TRUE(stage.ViewOf<E_000013_View>(enemy)->skillRangeList.empty());
  stage.Seconds(0.8);
  EXPECT_EQ(pool->FreeCount(), free) << "still striking";
  stage.Seconds(0.1);
  EXPECT_EQ(pool->FreeCount(), free + 3);
}

// The rush preview: one box from the enemy toward its target, 2.5 wide and
// as long as the row says; off gives it back at once.
TEST_F(EnemyKindsTest, RushPreviewIsOneBoxTowardTheTarget) {
  const fw::EntityRef enemy = AddAimingEnemy(14, FPVector2(FP(-3), FP(0)));
  const float length = data::TableLoader::GetTable<data::EnemyValueTable>(14)->ValueC;
  stage.Raise(sim::EventEnemySkillRangeOn{enemy});
  const std::vector<PSObject*> boxes = Out(E_000014_View::kBoxKey);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NEAR(UpAngle(boxes[0]->gameObject()), 0.0f, kAngleTolerance) << "along +x to the hero at (1, 0)";
  EXPECT_EQ(boxes[0]->gameObject().transform().localScale, (engine::Vector3{2.5f, length, 0}));

  stage.Raise(sim::EventEnemySkillRangeOff{enemy});
  EXPECT_TRUE(Out(E_000014_View::kBoxKey).empty());
  EXPECT_FALSE(boxes[0]->gameObject().activeSelf());
}

// The boss's mask follows its readied pattern and rests when it ends.
TEST_F(EnemyKindsTest, BossMaskShowsThePatternsOrderThenRests) {
  const fw::EntityRef boss = stage.AddEnemy(15, FPVector2(FP(0), FP(4)));
  auto* view = stage.ViewOf<E_000015_View>(boss);
  ASSERT_TRUE(view != nullptr && view->maskRenderer);
  stage.Edit([boss](sim::BattleFrame& f) { f.Get<sim::EnemyModel>(boss).Order = 1; });
  stage.Frames(2);

  stage.Raise(sim::EventDeviVud_PatternReady{});
  EXPECT_EQ(view->maskRenderer->sprite, engine::Sprite::Named("E_000015_mask_volley"));
  stage.Raise(sim::EventDeviVud_PatternEnd{});
  EXPECT_EQ(view->maskRenderer->sprite, engine::Sprite::Named("E_000015_mask_rest"));
}

// Chain segments draw in the order of their place in the chain, read when
// they show up; the head keeps the template's order.
TEST_F(EnemyKindsTest, ChainSegmentsTakeTheirSortingOrderAtActivation) {
  auto add = [this](std::int32_t id, std::int32_t order) {
    return stage.Make([id, order](sim::BattleFrame& f) {
      const fw::EntityRef enemy = testing::ViewStage::CreateEnemy(f, id, FPVector2(FP(0), FP(3)));
      f.Get<sim::EnemyModel>(enemy).Order = order;
      return enemy;
    });
  };
  auto* body = stage.ViewOf<E_000008_View>(add(8, 7));
  auto* tail = stage.ViewOf<E_000009_View>(add(9, 3));
  auto* head = stage.ViewOf<E_000007_View>(add(7, 10000));
  ASSERT_TRUE(body && tail && head);
  EXPECT_EQ(body->monsterBodySprite->sortingOrder, 7);
  EXPECT_EQ(tail->monsterBodySprite->sortingOrder, 3);
  EXPECT_EQ(head->monsterBodySprite->sortingOrder, 10) << "the template's";
}

// Chain segments turn toward their target on every rendered frame: the turn
// from up selects the flip, 180 itself facing right.
TEST_F(EnemyKindsTest, ChainSegmentsFaceTheirTargetEachFrame) {
  const fw::EntityRef enemy = stage.AddEnemy(7, FPVector2(FP(0), FP(3)));
  auto* view = stage.ViewOf<E_000007_View>(enemy);
  ASSERT_TRUE(view != nullptr && view->monsterBodySprite);
  struct Case {
    FPVector2 direction;
    bool flipped;
  };
  const Case cases[] = {
      {FPVector2(FP(1), FP(0)), true},    // 270
      {FPVector2(FP(0), FP(-1)), false},  // 180
      {FPVector2(FP(-1), FP(-1)), false}, // 135
      {FPVector2(FP(1), FP(-1)), true},   // 225
      {FPVector2(FP(0), FP(1)), false},   // 0
  };
  for (const Case& c : cases) {
    stage.Edit([enemy, c](sim::BattleFrame& f) { f.Get<sim::EnemyModel>(enemy).TargetDirection = c.direction; });
    stage.Frames(2);
    EXPECT_EQ(view->monsterBodySprite->flipX, c.flipped) << c.direction.X.ToString() << ", " << c.direction.Y.ToString();
  }
}

}  // namespace
}  // namespace bc::battle
