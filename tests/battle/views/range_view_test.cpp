/*
 * Tests the range view directly against a battle frame built by hand, with no updater and no
 * running simulation. The fixture loads the real tables, pool table and range template, then
 * offers helpers that write skills and drags into the frame. Activation builds the indicators,
 * BuildSkillRanges replaces the skill ones, and UpdateView shows, places and dims them from the
 * frame's current values. Since the frame is not stepped after its setup, a test's writes stay as
 * they are until the test changes them. The last test covers where the aim is read from: the touch
 * input or the frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/effects/ps_object_pool_manager.h"
#include "battle/scene/game_scene.h"
#include "battle/scene/game_scene_builder.h"
#include "battle/scene/input_controller.h"
#include "battle/views/circle_range_controller.h"
#include "battle/views/plum_skill_range_controller.h"
#include "battle/views/range_view.h"
#include "data/tables/rows/weapon_rows.h"
#include "data/tables/table_loader.h"
#include "platform/engine/resources.h"
#include "platform/engine/ui/camera.h"
#include "sim/assembly/battle_setup.h"
#include "sim/skills/player_skill_data.h"
#include "tests/battle/effects/pool_fixture.h"
#include "platform/sim_framework/physics2d/physics_collider2d.h"
#include "platform/sim_framework/physics2d/transform2d.h"
#include "sim/state/battle_physics.h"
#include "sim/state/battle_schema.h"
#include "sim/state/battle_systems.h"
#include "tests/sim/battle_fixture.h"

namespace bc::battle {
namespace {

using fw::FP;
using fw::FPVector2;
using sim::testing::Fp;

// Keeps the rounding noise of quaternion angles out of exact comparisons such as the blade angles,
// which are compared as a whole vector.
float Near(float value) { return std::round(value * 1000) / 1000; }

// Pooled instances are named after their key and their number in the pool.
bool IsInstanceOf(const engine::GameObject& object, const std::string& key) {
  // With position 0, rfind can match only at the start of the name, which makes this a prefix test
  // that ignores the number after the key.
  return object.name().rfind(key + "_", 0) == 0;
}

// A battle frame whose schema also holds the skill entries: heroes of
// players 1 and 2 at (-1, 0) and (1, 0), weapons reaching 1 to 4.
struct RangeFrame {
  RangeFrame() : rules(std::make_shared<sim::testing::TestRules>()) {
    // The rules are installed before the schema and the simulation are made, and the shared
    // pointer is kept so that tests can still change the stats afterwards.
    sim::BattleRules::Install(rules);
    auto made = sim::CreateBattleSchema();
    sim::AddSkillComponents(*made);
    schema = made;
    sim::BattleSystems systems;
    // The section list gets one default entry per system in the order; no section logic is
    // supplied, as the tests set the section state themselves.
    systems.Sections.resize(sim::SectionSystemOrder().size());
    simulation = sim::CreateBattleSimulation(schema, sim::CreateBattleSystemList(std::move(systems)));
    fw::RunSettings settings;
    settings.Seed = 7;
    settings.PlayerCount = 2;
    frame = simulation->NewRun(settings, core::Json::object());
    // This is the run's one step, taken before the heroes and weapon values exist. Later changes
    // are written straight into the frame, so no system gets the chance to overwrite them.
    simulation->Step(*frame, fw::TickInput{}, true);
    auto& g = G();
    F().CreateSectionEntity();
    for (int i = 0; i < 2; ++i) {
      g.Players[i] = fw::PlayerRef::FromSlot(i);
      const fw::EntityRef hero = F().Create();
      // Slot 0 stands at -1 and slot 1 at 1, so positions expected for player 1 are the drag
      // shifted by -1 in x.
      F().Add(hero, fw::Transform2D::Create(FPVector2(FP(i == 0 ? -1 : 1), FP::_0)));
      sim::CharacterModel model;
      model.MEntityRef = hero;
      model.MPlayerRef = fw::PlayerRef::FromSlot(i);
      F().Add(hero, model);
      g.Characters[i] = hero;
      g.PlayerWeaponStats[i].MinDistance = FP(1);
      g.PlayerWeaponStats[i].MaxDistance = FP(4);
    }
  }

  sim::BattleFrame& F() { return sim::BattleFrame::Of(*frame); }
  sim::_globals_& G() { return F().Globals(); }
  // A wall counts for the next query without a simulation step. It has to be on the Wall layer,
  // and its small radius keeps it from reaching far along the aim.
  void AddWall(FPVector2 at) {
    const fw::EntityRef wall = F().Create();
    F().Add(wall, fw::Transform2D::Create(at));
    F().Add(wall, fw::PhysicsCollider2D::CreateCircle(Fp(0.25), sim::BattleLayers().NameToLayer("Wall")));
  }

  // Members are destroyed in reverse order, so the frame goes first, then the simulation, the
  // schema and the rules. Keep anything that uses another member below it.
  std::shared_ptr<sim::testing::TestRules> rules;
  std::shared_ptr<const fw::Schema> schema;
  std::unique_ptr<fw::Simulation> simulation;
  std::unique_ptr<fw::Frame> frame;
};

// The scene as the range view meets it: the authored pool table and range
// template, the battle tables, and a frame in which player 1's hero stands
// at (-1, 0) aiming with a weapon reaching 1 to 4.
class RangeViewTest : public PoolFixture {
 protected:
  RangeViewTest() {
    // The weapon and skill rows must be loaded before any activation, because the weapon tests
    // read them and the view decides from the weapon whether its skill moves the hero.
    sim::BattleSetup::LoadTables(sim::BattleContent::Below(engine::Resources::Root()).Tables);
    RegisterBattleSceneComponents();
    auto pools = engine::GameObject::Create("PoolManager");
    pools->AddComponent<PSObjectPoolManager>().tablePath = "battle/PoolTable";
    scene.AddRootGameObject(pools);

    range = engine::Resources::Load<engine::GameObject>("battle/Views/CharacterRange");
    scene.AddRootGameObject(range);
    view = range->GetComponent<RangeView>();
    // No updater drives this view, so the fixture initialises it by hand; activation and updates
    // are likewise called by the tests.
    view->OnInitialize();

    // The scene's parts the drag query reads: the local player (by default
    // this device plays player 2, so player 1's aim comes from the frame),
    // the touch input and the main camera (orthographic at the origin, 10
    // world units high).
    auto root = engine::GameObject::Create("Scene");
    input = &root->AddChild("Input").AddComponent<InputController>();
    root->AddChild("Main Camera").AddComponent<engine::Camera>().orthographic = true;
    gameScene = &root->AddComponent<StagedScene>();
    gameScene->PlayerRef.SetValue(fw::PlayerRef::FromSlot(1));
    scene.AddRootGameObject(root);

    auto& g = battle.G();
    g.TurnSection = sim::EGameTurnSection::ControlSection;
    g.PlayerTurn = 0;
    // These feed the normal attack's size. At distance 4, which is 3 past the minimum, the radius
    // is 0.5 + 0.25 × 3 = 1.25 and the scale twice that, 2.5.
    g.PlayerWeaponStats[0].BaseAttackRange = Fp(0.5);
    g.PlayerWeaponStats[0].ActiveSkillScaleRate = Fp(1.5);
    battle.rules->stats[sim::ETotalStat::AttackRange] = Fp(0.25);
    battle.rules->stats[sim::ETotalStat::AttackAngle] = FP(90);
    // Every slot gets a holder with an empty list, so a player without skills is a list with no
    // entries and not a missing holder.
    for (int slot = 0; slot < sim::kPlayerSlots; ++slot) {
      const fw::EntityRef holder = battle.F().Create();
      sim::PlayerSkill skills;
      skills.PlayerSkillDataList = battle.F().AllocateList<fw::EntityRef>(8);
      battle.F().Add(holder, skills);
      g.PlayerSkillArray[slot] = holder;
    }
    hero = g.Characters[0];
    rangeEntity = battle.F().Create();
    // The weapon id is copied into the component here, so a test that wants another weapon writes
    // to the component, as the move skill test does.
    battle.F().Add(rangeEntity, sim::RangeComponent{weaponId, fw::PlayerRef::FromSlot(0), hero});
  }

  // Appends an active entry to player 1's list but builds nothing. Call it before Activate, or
  // follow it with BuildSkillRanges. ValueA scales most indicators; ValueD and ValueE are the plum
  // fan's blade count and angle step.
  sim::PlayerSkillData& GiveActiveSkill(const std::string& id, double valueA = 2, double valueD = 0,
                                       double valueE = 0) {
    const fw::EntityRef e = battle.F().Create();
    sim::PlayerSkillData d;
    d.StringId = fw::String64(id);
    d.MPlayerRef = fw::PlayerRef::FromSlot(0);
    d.MPlayerSkillType = sim::EPlayerSkillType::Active;
    d.ValueA = Fp(valueA);
    d.ValueD = Fp(valueD);
    d.ValueE = Fp(valueE);
    battle.F().Add(e, d);
    auto& holder = battle.F().Get<sim::PlayerSkill>(battle.G().PlayerSkillArray[0]);
    battle.F().ResolveList(holder.PlayerSkillDataList).Add(e);
    return battle.F().Get<sim::PlayerSkillData>(e);
  }

  void Activate() { view->ActivateFor(*battle.frame, rangeEntity); }

  // The hero's drag as the simulation carries it, from the origin.
  void Drag(FPVector2 current) {
    auto& model = battle.F().Get<sim::CharacterModel>(hero);
    // With the start at zero the argument is the drag itself. GetDragInfo reports start minus
    // current, so a drag of (0, 1) comes back as the direction (0, -1).
    model.DragStartPos = {};
    model.DragCurrentPos = current;
  }

  engine::GameObject& SkillGroup() { return *view->skillRangeGroup.Get(); }
  engine::GameObject& AttackGroup() { return *view->normalAttackRangeGroup.Get(); }
  // Valid only after an activation that found the range record, since the controller is unset
  // until then.
  engine::GameObject& AttackIndicator() { return view->attackRangeController->gameObject(); }

  // The empty Start replaces GameScene's own, so the scene object can serve as the holder of the
  // local player without starting a battle.
  class StagedScene : public GameScene {
   public:
    void Start() override {}
  };

  RangeFrame battle;
  InputController* input = nullptr;
  GameScene* gameScene = nullptr;
  std::int32_t weaponId = 1;
  // This owning pointer keeps the template object alive; view points to a component inside it and
  // must not outlive it.
  std::shared_ptr<engine::GameObject> range;
  RangeView* view = nullptr;
  fw::EntityRef hero;
  fw::EntityRef rangeEntity;
};

TEST_F(RangeViewTest, TheAuthoredTemplateStartsHiddenAndActivationBuildsTheNormalAttackIndicator) {
  EXPECT_FALSE(AttackGroup().activeSelf());
  EXPECT_FALSE(SkillGroup().activeSelf());
  Activate();
  ASSERT_TRUE(view->attackRangeController);
  EXPECT_EQ(view->playerRef, fw::PlayerRef::FromSlot(0));
  EXPECT_EQ(view->characterEntityRef, hero);
  ASSERT_EQ(AttackGroup().children().size(), 1u);
  EXPECT_TRUE(IsInstanceOf(*AttackGroup().children().front(), "NormalAttackRange"));
  EXPECT_TRUE(view->skillRangeControllerList.empty()) << "no active skill, no skill indicator";

  Activate();  // a later activation builds nothing more
  EXPECT_EQ(AttackGroup().children().size(), 1u);
}

// The hero is a living entity that merely lacks a RangeComponent, so this covers an absent record
// and not a stale reference.
TEST_F(RangeViewTest, ARangeEntityWithoutItsRecordBuildsNothing) {
  view->ActivateFor(*battle.frame, hero);
  EXPECT_FALSE(view->attackRangeController);
  EXPECT_TRUE(AttackGroup().children().empty());
}

// The skill entry as the simulation writes it: the StringId of the
// WeaponSkillTable row that the weapon names as its active skill.
TEST_F(RangeViewTest, EachWeaponsActiveSkillFromTheTablesBuildsItsIndicator) {
  // The order is that of the weapon ids, which start at 1, so weapon 5 looks up index 4,
  // Oni_Range.
  const char* keys[] = {"Plum_Range", "Ocean_Range", "Fire_Range", "Elec_Range",
                        "Oni_Range",  "Fan_Range",   "Brush_Range", "Wood_Range"};
  Activate();
  for (std::int32_t weapon = 1; weapon <= 8; ++weapon) {
    SCOPED_TRACE(weapon);
    const auto row = data::TableLoader::GetTable<data::WeaponTable>(weapon);
    ASSERT_TRUE(row);
    const auto skill = data::TableLoader::GetTable<data::WeaponSkillTable>(row->ActiveSkill);
    ASSERT_TRUE(skill);
    GiveActiveSkill(std::string(skill->StringId), 2, 1);
    view->BuildSkillRanges(*battle.frame);
    // Exactly one child must remain although the previous weapon's indicator was still in the
    // group, so a rebuild has to remove the old one at once.
    ASSERT_EQ(SkillGroup().children().size(), 1u) << skill->StringId;
    EXPECT_TRUE(IsInstanceOf(*SkillGroup().children().front(), keys[weapon - 1]))
        << SkillGroup().children().front()->name();
    auto& holder = battle.F().Get<sim::PlayerSkill>(battle.G().PlayerSkillArray[0]);
    // Without this the first weapon's skill would stay at the head of the list and be chosen on
    // every pass.
    battle.F().ResolveList(holder.PlayerSkillDataList).Clear();
  }
}

TEST_F(RangeViewTest, TheActiveSkillPicksItsIndicatorAndItsSpawnScale) {
  struct Case {
    const char* skill;
    const char* key;  // none: nothing is built
    float scale;      // 0: the template's own
  };
  // A scale of 3 is ValueA 2 times the rate 1.5. The last id differs from the second skill's only
  // in its prefix and must build nothing, so ids have to match in full.
  const Case cases[] = {
      {"WST_000002", "Ocean_Range", 3}, {"WST_000003", "Fire_Range", 3}, {"WST_000004", "Elec_Range", 3},
      {"WST_000005", "Oni_Range", 3},   {"WST_000006", "Fan_Range", 0},  {"WST_000007", "Brush_Range", 3},
      {"WST_000008", "Wood_Range", 0}, {"WS_000002", nullptr, 0},
  };
  Activate();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skill);
    GiveActiveSkill(c.skill);  // ValueA 2 × the scale rate 1.5
    view->BuildSkillRanges(*battle.frame);
    if (c.key == nullptr) {
      // This case follows the wood skill, so an empty list and group also show that the earlier
      // indicator is taken away when nothing replaces it.
      EXPECT_TRUE(view->skillRangeControllerList.empty());
      EXPECT_TRUE(SkillGroup().children().empty());
    } else {
      ASSERT_EQ(view->skillRangeControllerList.size(), 1u);
      ASSERT_EQ(SkillGroup().children().size(), 1u);
      const engine::GameObject& indicator = *SkillGroup().children().front();
      EXPECT_TRUE(IsInstanceOf(indicator, c.key)) << indicator.name();
      // A zero in the table means that the spawn leaves the template's scale of 1 untouched. Depth
      // stays 1 in either case, as the next check but one shows.
      const float expected = c.scale == 0 ? 1.0f : c.scale;
      EXPECT_FLOAT_EQ(indicator.transform().localScale.x, expected);
      EXPECT_FLOAT_EQ(indicator.transform().localScale.z, 1);
    }
    // The next skill replaces this one: only the first active entry counts.
    auto& holder = battle.F().Get<sim::PlayerSkill>(battle.G().PlayerSkillArray[0]);
    battle.F().ResolveList(holder.PlayerSkillDataList).Clear();
  }
}

TEST_F(RangeViewTest, ThePlumFanAddsBladesAlternatingToEitherSide) {
  // Three blades at steps of 15 degrees need two added children, because the fan itself already
  // shows one.
  GiveActiveSkill("WST_000001", 2, 3, 15);
  Activate();
  ASSERT_EQ(view->skillRangeControllerList.size(), 1u);
  auto* plum = dynamic_cast<PlumSkillRangeController*>(view->skillRangeControllerList.front().Get());
  ASSERT_NE(plum, nullptr);
  std::vector<float> angles;
  for (const auto& child : plum->gameObject().children()) {
    // The fan has parts of its own besides the pooled blades, so the others are passed over.
    if (!IsInstanceOf(*child, "Plum_Range_Child")) continue;
    angles.push_back(Near(child->transform().localRotation.eulerAngles().z));
    EXPECT_EQ(child->transform().localScale, (engine::Vector3{1, 1, 1}));
  }
  // The first added blade goes to -15, read back as 345, and the second to +15. The vector keeps
  // the child order, so swapped sides would fail.
  EXPECT_EQ(angles, (std::vector<float>{345, 15}));
}

TEST_F(RangeViewTest, RebuildingGivesTheOldIndicatorsBackSoThePoolsKeepTheirInstances) {
  GiveActiveSkill("WST_000001", 2, 5, 10);
  Activate();
  PSObjectPoolManager& pools = *PSObjectPoolManager::instance();
  // The counts are taken after activation, when one fan and its blades are already in use. Each
  // rebuild gives those back before taking the same number, so any instance lost in the ten rounds
  // would change the free count.
  const std::size_t plumFree = pools.GetPool("Plum_Range")->FreeCount();
  const std::size_t childFree = pools.GetPool("Plum_Range_Child")->FreeCount();
  for (int i = 0; i < 10; ++i) view->BuildSkillRanges(*battle.frame);
  EXPECT_EQ(pools.GetPool("Plum_Range")->FreeCount(), plumFree);
  EXPECT_EQ(pools.GetPool("Plum_Range_Child")->FreeCount(), childFree);
  EXPECT_EQ(SkillGroup().children().size(), 1u) << "the old ones leave the group at once";
  EXPECT_EQ(view->skillRangeControllerList.size(), 1u);
}

// Traces the three ranges of a drag. Below the minimum of 1 the info is empty and the group hides;
// exactly 1 already counts. A drag of 6 is clamped to 4, which puts the indicator at -1 + 4 = 3
// and scales it to 2.5.
TEST_F(RangeViewTest, TheDragDecidesWhereAndHowBigTheNormalAttackRangeIs) {
  Activate();
  struct Case {
    const char* what;
    FPVector2 drag;
    bool shown;
    DragInfo info;
    engine::Vector3 at;  // hero (-1, 0) plus the clamped drag
    float scale;         // 2 × (0.5 + 0.25 × (distance − 1))
  };
  const Case cases[] = {
      {"shorter than the minimum", {Fp(0.5), FP::_0}, false, {}, {}, 0},
      {"exactly the minimum", {FP::_0, FP(1)}, true, {FP(1), {FP::_0, FP(-1)}, false}, {-1, 1, 0}, 1},
      {"past the maximum", {FP(6), FP::_0}, true, {FP(4), {FP(-4), FP::_0}, false}, {3, 0, 0}, 2.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Drag(c.drag);
    const DragInfo info = view->GetDragInfo(*battle.frame, hero);
    EXPECT_EQ(info.distance, c.info.distance);
    EXPECT_EQ(info.dragDirection, c.info.dragDirection);
    EXPECT_EQ(info.isWallDir, c.info.isWallDir);
    view->UpdateView(*battle.frame);
    EXPECT_EQ(AttackGroup().activeSelf(), c.shown);
    // A hidden range has no placement worth checking, and the table's zeros for that case are
    // fillers.
    if (!c.shown) continue;
    const engine::Transform& placed = AttackIndicator().transform();
    EXPECT_FLOAT_EQ(placed.localPosition.x, c.at.x);
    EXPECT_FLOAT_EQ(placed.localPosition.y, c.at.y);
    EXPECT_FLOAT_EQ(placed.localScale.x, c.scale);
  }
}

TEST_F(RangeViewTest, AWallOnTheAimDimsTheRangeAndTheRayStopsAtTheClampedAim) {
  Activate();
  auto* circle = view->attackRangeController.Get();
  ASSERT_TRUE(circle->circleSprite && circle->centerSprite && circle->lineL && circle->lineR);
  // The drag of 9 would reach past this wall if it were not clamped first, so a ray cast along the
  // raw drag would wrongly report it.
  battle.AddWall({FP(4), FP::_0});  // 5 from the hero: past the clamped aim of 4
  Drag({FP(9), FP::_0});
  view->UpdateView(*battle.frame);
  EXPECT_FALSE(view->GetDragInfo(*battle.frame, hero).isWallDir);
  EXPECT_FLOAT_EQ(circle->circleSprite->color.a, 0.5f) << "the template's own alpha";
  EXPECT_FLOAT_EQ(circle->lineL->color.a, 0.8f);
  EXPECT_FLOAT_EQ(circle->centerSprite->color.a, 0.6f);

  // This wall is 2 from the hero and well inside the aim of 4. The far wall stays in place, so the
  // change in the result comes from this one alone.
  battle.AddWall({FP(1), FP::_0});
  view->UpdateView(*battle.frame);
  EXPECT_TRUE(view->GetDragInfo(*battle.frame, hero).isWallDir);
  EXPECT_FLOAT_EQ(circle->circleSprite->color.a, 0.3f);
  EXPECT_FLOAT_EQ(circle->lineL->color.a, 0.2f);
  EXPECT_FLOAT_EQ(circle->lineR->color.a, 0.2f);
  EXPECT_FLOAT_EQ(circle->centerSprite->color.a, 0.1f);
}

TEST_F(RangeViewTest, AMoveSkillsRangeSurroundsTheHeroAndNeverWarnsOfWalls) {
  // The weapon must be changed before Activate, which sets isMoveSkill. The skill entry below
  // belongs to another weapon, so the flag has to come from the weapon id.
  battle.F().Get<sim::RangeComponent>(rangeEntity).WeaponId = 5;  // its active skill carries the hero
  GiveActiveSkill("WST_000002");  // an indicator that can show the warning
  Activate();
  ASSERT_TRUE(view->isMoveSkill);
  ASSERT_EQ(view->skillRangeControllerList.size(), 1u);
  // The skill state makes the update show the skill's indicator and hide the normal attack's.
  battle.F().Get<sim::CharacterModel>(hero).IsSkillState = true;
  // The wall stands halfway between the hero at -1 and the aim at 1. The next test uses the same
  // wall and drag with a skill that does warn, so the full alpha here comes from the move skill.
  battle.AddWall({FP::_0, FP::_0});
  Drag({FP(2), FP::_0});
  view->UpdateView(*battle.frame);
  engine::GameObject& indicator = view->skillRangeControllerList.front()->gameObject();
  EXPECT_TRUE(indicator.activeSelf());
  EXPECT_FALSE(AttackIndicator().activeSelf());
  EXPECT_FLOAT_EQ(indicator.position().x, -1);
  EXPECT_FLOAT_EQ(indicator.position().y, 0);
  // Passing true includes inactive objects, so a dimmed sprite cannot escape the check by being
  // hidden.
  for (const auto* sprite : indicator.GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    EXPECT_FLOAT_EQ(sprite->color.a, 1) << "no wall warning";
  }
}

TEST_F(RangeViewTest, AnAimingSkillsRangeSitsAtTheAimAndIsDimmedByAWall) {
  GiveActiveSkill("WST_000002");
  Activate();
  ASSERT_FALSE(view->isMoveSkill);
  battle.F().Get<sim::CharacterModel>(hero).IsSkillState = true;
  battle.AddWall({FP::_0, FP::_0});
  Drag({FP(2), FP::_0});
  view->UpdateView(*battle.frame);
  engine::GameObject& indicator = view->skillRangeControllerList.front()->gameObject();
  // The hero's -1 plus the drag of 2 puts the indicator at x = 1; a move skill would have stayed
  // at -1.
  EXPECT_FLOAT_EQ(indicator.transform().localPosition.x, 1);
  EXPECT_FLOAT_EQ(Near(indicator.transform().localRotation.eulerAngles().z), 90)
      << "aimed right, 270 from up; the art points down";
  EXPECT_FLOAT_EQ(indicator.GetComponentInChildren<engine::SpriteRenderer>(true)->color.a, 0.2f);
}

TEST_F(RangeViewTest, OutsideTheAimTheGroupsHideAndTheBattleSectionKeepsOnlyTheFanAndWood) {
  struct Case {
    const char* skill;
    bool kept;
  };
  const Case cases[] = {{"WST_000006", true}, {"WST_000008", true}, {"WST_000002", false}, {"WST_000007", false}};
  Activate();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skill);
    GiveActiveSkill(c.skill);
    view->BuildSkillRanges(*battle.frame);
    // Each case starts in the control section with the group visible, so a hidden group afterwards
    // is a result of the switch to battle and not a leftover from the case before.
    battle.G().TurnSection = sim::EGameTurnSection::ControlSection;
    Drag({FP(2), FP::_0});
    view->UpdateView(*battle.frame);
    ASSERT_TRUE(SkillGroup().activeSelf());

    battle.G().TurnSection = sim::EGameTurnSection::BattleSection;
    // The section alone is not enough: the hero must be in its skill attack and the strike
    // unfinished for the fan and wood ranges to remain.
    battle.F().Get<sim::CharacterModel>(hero).MCharacterState = sim::ECharacterState::SkillAttack;
    view->UpdateView(*battle.frame);
    EXPECT_EQ(SkillGroup().activeSelf(), c.kept);

    battle.F().Section<sim::BattleSectionComponent>().IsSkillAttackEnd = true;
    view->UpdateView(*battle.frame);
    EXPECT_FALSE(SkillGroup().activeSelf()) << "the strike is over";
    // The flag lives in the shared frame, so it is reset here; otherwise the next case would begin
    // with its strike already over.
    battle.F().Section<sim::BattleSectionComponent>().IsSkillAttackEnd = false;
    auto& holder = battle.F().Get<sim::PlayerSkill>(battle.G().PlayerSkillArray[0]);
    battle.F().ResolveList(holder.PlayerSkillDataList).Clear();
  }
}

TEST_F(RangeViewTest, ALandingNormalAttackKeepsItsRangeInTheBattleSection) {
  // No drag is given in this test, so the range has to appear because of the attack state and the
  // success flag, not because of an aim.
  Activate();
  auto& section = battle.F().Section<sim::BattleSectionComponent>();
  battle.G().TurnSection = sim::EGameTurnSection::BattleSection;
  battle.F().Get<sim::CharacterModel>(hero).MCharacterState = sim::ECharacterState::Attack;
  section.IsNormalAttackSuccess = false;
  view->UpdateView(*battle.frame);
  EXPECT_FALSE(AttackGroup().activeSelf()) << "a missed attack shows nothing";
  section.IsNormalAttackSuccess = true;
  view->UpdateView(*battle.frame);
  EXPECT_TRUE(AttackGroup().activeSelf());
  EXPECT_TRUE(AttackIndicator().activeSelf());
  // The success flag stays true, which shows that the end of the attack overrides it.
  section.IsNormalAttackEnd = true;
  view->UpdateView(*battle.frame);
  EXPECT_FALSE(AttackGroup().activeSelf());
}

TEST_F(RangeViewTest, OnThePartnersTurnNothingShows) {
  Activate();
  // The drag of 2 is long enough to show the range on the player's own turn, so the turn is the
  // one thing hiding it.
  Drag({FP(2), FP::_0});
  battle.G().PlayerTurn = 1;
  view->UpdateView(*battle.frame);
  EXPECT_FALSE(AttackGroup().activeSelf());
  EXPECT_FALSE(SkillGroup().activeSelf());
}

TEST_F(RangeViewTest, TheLocalPlayerAimsWithTheTouchAndThePartnersAimComesFromTheFrame) {
  // The drag query finds the local player through the scene's singleton, so the staged scene must
  // be the registered one for the assignments below to count.
  ASSERT_EQ(GameScene::Instance(), gameScene);
  Activate();
  input->dragStartPoint = {0.5f, 0.5f, 0};
  // A fifth of the screen's height times the camera's 10 units gives 2. The frame's copy is 3 to
  // the right, so distance and direction both tell which source was read.
  input->dragCurrentPoint = {0.5f, 0.7f, 0};  // 2 world units up
  Drag({FP(3), FP::_0});                       // the simulation's copy of the aim

  gameScene->PlayerRef.SetValue(fw::PlayerRef::FromSlot(0));
  DragInfo info = view->GetDragInfo(*battle.frame, hero);
  EXPECT_EQ(info.distance, FP(2));
  EXPECT_EQ(info.dragDirection, (FPVector2{FP::_0, FP(-2)}));

  gameScene->PlayerRef.SetValue(fw::PlayerRef::FromSlot(1));  // this device is the partner's
  info = view->GetDragInfo(*battle.frame, hero);
  EXPECT_EQ(info.distance, FP(3));
  EXPECT_EQ(info.dragDirection, (FPVector2{FP(-3), FP::_0}));

  // The local player is still slot 1, yet the points now come from the input and not from the
  // frame's drag of 3. Taken as world points they give 1.5; scaled as screen points they would
  // give 15 and be clamped to 4.
  battle.G().IsTutorialControl = true;  // the scripted partner's points are world points
  input->dragStartPoint = {0, 0, 0};
  input->dragCurrentPoint = {0, 1.5f, 0};
  info = view->GetDragInfo(*battle.frame, hero);
  EXPECT_EQ(info.distance, Fp(1.5));
}

}  // namespace
}  // namespace bc::battle
