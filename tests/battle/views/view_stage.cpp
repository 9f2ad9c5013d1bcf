/*
 * Builds the authored battle scene for view tests and drives a local run underneath it. The
 * constructor loads the content, queues the set-up steps for the run and instantiates the scene
 * template; Start then steps frames until both heroes have views. Changes to the simulation go
 * through Make, which queues an edit, steps until a tick has run it and then gives the views one
 * more frame to follow. The static Create functions do the entity building inside such an edit,
 * and the Add functions wrap them for one entity at a time. Find, Dump and ScreenPoint look at the
 * resulting scene.
 */
#include "tests/battle/views/view_stage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "battle/scene/game_scene_builder.h"
#include "data/tables/rows/battle_object_rows.h"
#include "data/tables/rows/enemy_rows.h"
#include "data/tables/table_loader.h"
#include "platform/core/json.h"
#include "platform/engine/picture/svg_picture.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene/prefab.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/engine/tween/object_target.h"
#include "platform/engine/ui/camera.h"
#include "platform/sim_framework/physics2d/physics_collider2d.h"
#include "platform/sim_framework/physics2d/transform2d.h"
#include "shell/shell_prefab_components.h"
#include "sim/areas/aoe_model.h"
#include "sim/assembly/battle_setup.h"
#include "sim/enemies/enemy_model.h"
#include "sim/enemies/enemy_model_ops.h"
#include "sim/minions/minion_model.h"
#include "sim/projectiles/projectile_comp.h"
#include "sim/state/battle_map.h"
#include "sim/state/battle_physics.h"
#include "sim/state/components.h"
#include "testsupport/english_texts.h"

namespace bc::battle::testing {
namespace {

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened yields an empty
// string, not an error.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::filesystem::path ContentRoot() { return engine::Resources::Root(); }

// The authored arena, read as the run reads its map asset.
std::unique_ptr<fw::AssetObject> ArenaMap() {
  return sim::BattleMap::FromJson(core::Json::parse(ReadFile(ContentRoot() / "sim/Resources/Map/Arena.json")));
}

// Runs as a set-up step of the run. It adds to the entities already listed in Characters and
// Players, so those must be filled in before it is called.
void AddHeroes(sim::BattleFrame& f) {
  auto& g = f.Globals();
  const char* const names[] = {"Alpha", "Bravo"};
  for (int slot = 0; slot < 2; ++slot) {
    const fw::EntityRef hero = g.Characters[slot];
    sim::CharacterModel model;
    // The model carries references back to its own entity and to its player, so both are set
    // before it is added to the frame.
    model.MEntityRef = hero;
    model.MPlayerRef = g.Players[slot];
    f.Add(hero, model);
    f.Add(hero, fw::PhysicsCollider2D::CreateCircle(sim::testing::Fp(0.5), sim::BattleLayers().NameToLayer("Character")));
    auto& weapon = g.PlayerWeaponStats[slot];
    // Slot 0 gets weapon 1 and slot 1 gets weapon 2.
    weapon.WeaponId = slot + 1;
    weapon.MaxHealth = FP(100);
    weapon.CurHealth = FP(100);
    weapon.MaxHealthRate = FP::_1;
    weapon.MaxMana = FP(100);
    weapon.MaxManaRate = FP::_1;
    weapon.BaseAttackRange = FP::_1;
    weapon.AttackRange = FP::_1;
    g.PlayData[slot].PlayerName.Assign(names[slot]);
  }
}

}  // namespace

// Content goes in first, then the run's script, then the scene. A missing template is recorded as
// a test failure and leaves scene_ and views_ null, which Start later turns into false.
ViewStage::ViewStage() {
  sim::BattleSetup::LoadTables(sim::BattleContent::Below(ContentRoot()).Tables);
  EXPECT_EQ(testsupport::UseEnglishTexts(ReadFile(ContentRoot() / "tables/Localization.csv")), "");
  schema = [] { return sim::BattleSetup::CreateSchema(); };
  script.setUp.push_back(&AddHeroes);
  // The map is parsed once, here, and the lambda owns it for as long as the script keeps the step.
  // The shared pointer makes the lambda copyable, which a unique pointer would not.
  script.setUp.push_back([map = std::shared_ptr<fw::AssetObject>(ArenaMap())](sim::BattleFrame& f) {
    static_cast<const sim::BattleMap&>(*map).CreateEntities(f);
  });

  // The authored scene with a GameScene that leaves the session to the stage.
  RegisterBattleSceneComponents();
  // This has to come after the standard registration and before the template is instantiated, so
  // that the template's "GameScene" entry builds a StagedScene. The standard set is registered
  // again right after the build, so the staged entry is not left in place for later users of the
  // registry.
  engine::PrefabComponents::Register("GameScene", [](engine::GameObject& o, const core::Json&) { o.AddComponent<StagedScene>(); });
  const auto node = engine::Resources::LoadJson(kGameSceneTemplatePath);
  std::shared_ptr<engine::GameObject> root = node ? shell::InstantiateShellTemplate(*node) : nullptr;
  RegisterBattleSceneComponents();
  if (root == nullptr) {
    ADD_FAILURE() << "no battle scene template";
    return;
  }
  // The active scene takes over the root here, and root is empty afterwards. The lookups below
  // search for what this call has just added, so they must follow it.
  engine::SceneManager::GetActiveScene()->AddRootGameObject(std::move(root));
  scene_ = battle::GameScene::Instance();
  views_ = engine::FindObjectOfType<fw::EntityViewUpdater>(true);
  EXPECT_NE(scene_, nullptr);
  EXPECT_NE(views_, nullptr);
  if (scene_ != nullptr) scene_->PlayerRef.SetValue(fw::PlayerRef::FromSlot(0));
}

// With BC_SVG_DIR set, each test leaves a picture of the field as it ended,
// for an engineer to look at.
ViewStage::~ViewStage() {
  // There is no current test when a stage is destroyed outside one, and then no picture is
  // written. Otherwise the name joins suite and test with a dash, as in
  // "ViewStageTest-EntitiesGetTheirTemplatesViewWhileTheyLive".
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  if (test != nullptr) engine::WritePictureIfAsked(std::string(test->test_suite_name()) + "-" + test->name());
}

// Also false when the scene was not built, in which case the run is not started, or when a hero
// still has no view after 60 frames.
bool ViewStage::Start() {
  if (scene_ == nullptr || views_ == nullptr || !BattleStage::Start()) return false;
  for (int frames = 0; frames < 60; ++frames) {
    Frames(1);
    if (Predicted() != nullptr && ViewObject(Hero(0)) != nullptr && ViewObject(Hero(1)) != nullptr) return true;
  }
  return false;
}

// Two passes, so that the last view has been through Init before the first one enrols for events.
// This needs the scene to have been built, which a true result from Start guarantees.
void ViewStage::InitViews() {
  for (BaseView* view : scene_->Views()) view->Init();
  for (BaseView* view : scene_->Views()) view->EnRollEvent();
}

// Null until there is a game with a predicted frame, so callers must be ready for that before
// Start has succeeded.
const sim::BattleFrame* ViewStage::Predicted() const {
  const fw::Game* game = Game();
  return game != nullptr && game->PredictedFrame() != nullptr ? &sim::BattleFrame::Of(*game->PredictedFrame()) : nullptr;
}

// Read from the current predicted frame on each call, giving the none reference while there is no
// frame. The slot indexes Characters directly and has to be 0 or 1 for the heroes set up here.
fw::EntityRef ViewStage::Hero(int slot) const {
  const sim::BattleFrame* frame = Predicted();
  return frame != nullptr ? frame->Globals().Characters[slot] : fw::EntityRef{};
}

// The optional tells "the edit has not run yet" apart from "it ran and made nothing", since make
// may itself return the none reference. It is shared because the queued edit can outlive this
// call: if no tick runs within the 60 frames, the edit still holds a valid place to write to.
fw::EntityRef ViewStage::Make(std::function<fw::EntityRef(sim::BattleFrame&)> make) {
  auto made = std::make_shared<std::optional<fw::EntityRef>>();
  Edit([made, make = std::move(make)](sim::BattleFrame& f) { *made = make(f); });
  for (int frames = 0; frames < 60 && !made->has_value(); ++frames) Frames(1);
  // The views follow on the update after the tick.
  Frames(1);
  return made->value_or(fw::EntityRef{});
}

// Borrows Make for its waiting. The returned entity merely marks the edit as done, and the extra
// frame at the end of Make lets the view go too.
void ViewStage::Destroy(fw::EntityRef entity) {
  Make([entity](sim::BattleFrame& f) {
    f.Destroy(entity);
    return entity;
  });
}

// Like the other Add functions, this copies its arguments into the edit, because the edit runs on
// a later tick. To make several entities in the same tick, call the static Create functions from
// one Edit.
fw::EntityRef ViewStage::AddEnemy(std::int32_t enemyId, fw::FPVector2 at) {
  return Make([=](sim::BattleFrame& f) { return CreateEnemy(f, enemyId, at); });
}
fw::EntityRef ViewStage::AddMinion(std::int32_t minionId, fw::FPVector2 at, int ownerSlot) {
  return Make([=](sim::BattleFrame& f) { return CreateMinion(f, minionId, at, ownerSlot); });
}
fw::EntityRef ViewStage::AddProjectile(std::int32_t projectileId, fw::FPVector2 at) {
  return Make([=](sim::BattleFrame& f) { return CreateProjectile(f, projectileId, at); });
}
fw::EntityRef ViewStage::AddArea(std::int32_t aoeId, fw::FPVector2 at, int ownerSlot) {
  return Make([=](sim::BattleFrame& f) { return CreateArea(f, aoeId, at, ownerSlot); });
}
fw::EntityRef ViewStage::AddWall(fw::FPVector2 centre, fw::FPVector2 halfExtents) {
  return Make([=](sim::BattleFrame& f) { return CreateWall(f, centre, halfExtents); });
}

// The row is looked up before anything is created, so an unknown id records a failure and leaves
// no half-built entity in the frame.
fw::EntityRef ViewStage::CreateEnemy(sim::BattleFrame& f, std::int32_t enemyId, fw::FPVector2 at) {
  const auto row = data::TableLoader::GetTable<data::EnemyTable>(enemyId);
  if (row == nullptr) {
    ADD_FAILURE() << "no EnemyTable row " << enemyId;
    return {};
  }
  const bool boss = row->EnemyClass == data::EEnemyClass::Boss;
  const fw::EntityRef e = f.Create();
  f.Add(e, fw::Transform2D::Create(at));
  f.Add(e, fw::PhysicsCollider2D::CreateCircle(sim::testing::Fp(0.5), sim::BattleLayers().NameToLayer(boss ? "Boss" : "Enemy")));
  f.Add<sim::EnemyModel>(e);
  // The model is added empty first because SetDefaultState is handed the entity and its row, not a
  // model to fill.
  sim::EnemyModelOps::SetDefaultState(f, e, *row, 0, 0);
  return e;
}

// An unknown minion id is not a failure here: the entity is still made, with ValueA left at its
// default. It gets no collider.
fw::EntityRef ViewStage::CreateMinion(sim::BattleFrame& f, std::int32_t minionId, fw::FPVector2 at, int ownerSlot) {
  const fw::EntityRef e = f.Create();
  f.Add(e, fw::Transform2D::Create(at));
  sim::MinionModel model;
  model.Id = minionId;
  model.MEntityRef = e;
  model.MPlayerRef = f.Globals().Players[ownerSlot];
  if (const auto row = model.GetTable()) model.ValueA = sim::testing::Fp(row->ValueA);
  f.Add(e, model);
  return e;
}

// Gives the entity a position and a row id, enough to pick a template, with no collider and no
// other projectile values set.
fw::EntityRef ViewStage::CreateProjectile(sim::BattleFrame& f, std::int32_t projectileId, fw::FPVector2 at) {
  const fw::EntityRef e = f.Create();
  f.Add(e, fw::Transform2D::Create(at));
  sim::ProjectileComp projectile;
  projectile.MProjectileInfo.Idx = projectileId;
  f.Add(e, projectile);
  return e;
}

fw::EntityRef ViewStage::CreateArea(sim::BattleFrame& f, std::int32_t aoeId, fw::FPVector2 at, int ownerSlot) {
  const fw::EntityRef e = f.Create();
  f.Add(e, fw::Transform2D::Create(at));
  f.Add<sim::AOEModel>(e);
  const fw::EntityRef owner = f.Globals().Characters[ownerSlot];
  f.Get<sim::AOEModel>(e).SetDefaultSetting(f, e, owner, aoeId);
  // The settings call above takes the hero's entity, whereas this field holds the player.
  // Assigning it last means the player reference stands, whatever that call left there.
  f.Get<sim::AOEModel>(e).Owner = f.Globals().Players[ownerSlot];
  return e;
}

// The extents are measured from the centre, so half extents of (1, 2) make a wall 2 wide and 4
// high.
fw::EntityRef ViewStage::CreateWall(sim::BattleFrame& f, fw::FPVector2 centre, fw::FPVector2 halfExtents) {
  const fw::EntityRef e = f.Create();
  f.Add(e, fw::Transform2D::Create(centre));
  f.Add(e, fw::PhysicsCollider2D::CreateBox(halfExtents, FP::_0, sim::BattleLayers().NameToLayer("Wall")));
  return e;
}

// Projects a point on the z = 0 plane and drops the depth. Without a camera it records a failure
// and returns a default vector, so the test carries on.
engine::Vector2 ViewStage::ScreenPoint(float x, float y) {
  const engine::Camera* camera = engine::Camera::FindInActiveScene();
  if (camera == nullptr) {
    ADD_FAILURE() << "no main camera";
    return {};
  }
  const engine::Vector3 screen = camera->WorldToScreenPoint({x, y, 0});
  return {screen.x, screen.y};
}

engine::GameObject* ViewStage::Find(std::string_view path) {
  const std::size_t slash = path.find('/');
  // For "A/B/C" the root name is "A" and the rest "B/C". Without a slash, find gives npos and the
  // whole path is the root name.
  const std::string_view rootName = path.substr(0, slash);
  for (engine::GameObject* root : engine::SceneManager::GetActiveScene()->GetRootGameObjects()) {
    if (root->name() != rootName) continue;
    if (slash == std::string_view::npos) return root;
    // A miss does not end the search, since several roots may share a name and the object may be
    // under a later one.
    if (engine::GameObject* found = engine::tween::FindByPath(*root, path.substr(slash + 1))) return found;
  }
  return nullptr;
}

std::string ViewStage::Dump(std::string_view path) {
  const engine::GameObject* object = Find(path);
  if (object == nullptr) {
    ADD_FAILURE() << "nothing at " << path;
    return {};
  }
  return engine::DumpTree(*object);
}

}  // namespace bc::battle::testing
