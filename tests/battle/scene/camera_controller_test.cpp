/*
 * Checks how the camera controller turns battle events and direct calls into queued camera
 * movements, and where those movements leave the camera. The first fixture builds a rig from JSON
 * whose containers hold a short tween per movement. A test raises an event or calls the
 * controller, reads the queue and the end value at once, then runs frames and looks at the
 * transform of the animated object. Queues have to be read before frames run, since running starts
 * and finishes what is waiting. A second fixture adds a local simulation with entity views, for
 * moves aimed at an entity.
 */
#include "battle/scene/camera_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/scene/follow_camera.h"
#include "battle/scene/game_scene.h"
#include "data/tables/game_data_center.h"
#include "data/tables/rows/weapon_rows.h"
#include "data/tables/table_loader.h"
#include "platform/core/json.h"
#include "platform/engine/scene/prefab.h"
#include "platform/engine/stored_objects.h"
#include "platform/engine/tween/object_target.h"
#include "platform/sim_framework/ecs/schema.h"
#include "platform/sim_framework/ecs/simulation.h"
#include "platform/sim_framework/physics2d/transform2d.h"
#include "platform/sim_framework/ecs/type_id.h"
#include "platform/sim_runner/session_event_delivery.h"
#include "platform/sim_runner/session_runner.h"
#include "platform/sim_view/entity_view_updater.h"
#include "shell/Etc/etc_prefab_components.h"
#include "tests/platform/engine/tween/tween_fixture.h"

namespace bc::battle {
namespace {

using engine::GameObject;
using engine::Vector3;

// The cast cuts off what fixed point cannot hold. Values such as 4.5 or -1.5 convert exactly, so
// the tests can compare results with plain equality.
fw::FP Fp(float value) { return fw::FP::FromRaw(static_cast<std::int64_t>(value * fw::FP::kOneRaw)); }
fw::FPVector2 FpVector(float x, float y) { return {Fp(x), Fp(y)}; }

// A container child per movement; each animates `target` over a tenth of a second.
core::Json Container(const std::string& name, const std::vector<std::string>& movements, const std::string& kind,
                     const std::string& target) {
  // Target paths such as "/eye" start at the root of the rig, not at the container, so a movement
  // animates an object beside its container. With a duration of 0.1 s, the 30 frames that the
  // tests run are enough to finish a movement.
  core::Json children = core::Json::array();
  for (const auto& movement : movements) {
    children.push_back({{"name", movement},
                        {"components",
                         {{{"type", "TweenAnimation"}, {"target", target}, {"kind", kind},
                           {"endValue", {0, 0, 0}}, {"duration", 0.1}, {"ease", "Linear"}}}}});
  }
  return {{"name", name}, {"components", {{{"type", "CameraMoveContainer"}}}}, {"children", children}};
}

// The battle camera rig: "eye" is moved by the Move container and by the
// follow camera, "lens" is zoomed, "shaker" is shaken by the weapons' moves.
class CameraControllerTest : public engine::tween::TweenFixture {
 protected:
  CameraControllerTest() {
    // The rig names its components by type string, so the types have to be registered before it is
    // instantiated.
    shell::RegisterEtcPrefabComponents();
    RegisterCameraControllerComponent();
    RegisterFollowCameraComponent();
    core::Json rig = {
        {"name", "Camera"},
        {"components", {{{"type", "CameraController"}}}},
        {"children",
         {{{"name", "eye"}, {"position", {0, 0, -10}}, {"components", {{{"type", "FollowCamera"}}}}},
          {{"name", "lens"}},
          {{"name", "shaker"}},
          Container("Move", {"MovePoint", "MoveTarget"}, "Move", "/eye"),
          Container("ZoomInOut",
                    {"ZoomInTarget", "ZoomOutTarget", "DragStart", "DragCancel", "AbilityStart", "AbilityEnd",
                     "MapStart", "MapEnd", "BossClearStart", "BossClearEnd"},
                    "Scale", "/lens"),
          Container("ShakePunch", {"CharacterHit", "Shake_Plum", "Shake_Plum_Big"}, "LocalMove", "/shaker")}}};
    auto camera = engine::InstantiatePrefab(rig);
    scene.AddRootGameObject(camera);
    controller = camera->GetComponent<CameraController>();
    controller->EnRollEvent();
    eye = engine::tween::FindByPath(*camera, "eye");
    shaker = engine::tween::FindByPath(*camera, "shaker");
    hero = &scene.CreateGameObject("hero");

    // The table's one row. The attack events name their weapon by this id, 1, and the row supplies
    // the names of the plain and the big shake.
    data::WeaponTable plum;
    plum.Id = 1;
    plum.CameraAttackName = "Shake_Plum";
    plum.CameraBigAttackName = "Shake_Plum_Big";
    auto center = std::make_shared<data::GameDataCenter>();
    center->WeaponTable =
        data::DataContainer<data::WeaponTable>(std::make_shared<std::vector<data::WeaponTable>>(1, plum));
    data::TableLoader::SetGameDataCenter(center);
  }
  // The table centre is held statically by the loader, so it is cleared here to keep this weapon
  // row out of later tests.
  ~CameraControllerTest() override { data::TableLoader::SetGameDataCenter(nullptr); }

  // Hands the event to the battle's subscribers, as a running battle does.
  template <typename E>
  void Raise(const E& event) {
    // Delivery is immediate, which lets a test read the queues on the next line. The frame is only
    // handed along to the subscribers; no simulation steps it here.
    fw::detail::DeliverEventToSubscribers(frame, fw::TypeSeq<E>(), &event);
  }

  // The movements waiting in a container, in the order they will start.
  std::vector<std::string> Queued(const std::string& container) const {
    // The suffix puts the direction into the name, so one comparison covers which movements wait,
    // their order and whether they are rewound.
    std::vector<std::string> names;
    for (const auto& info : controller->GetContainer(container)->waitQueue) {
      names.push_back(info->Movement->name() + (info->IsRewind ? " (rewind)" : ""));
    }
    return names;
  }
  // Gives the live tween, so a test can set its end value beforehand and later read what the
  // controller wrote there. The container and the movement must exist in the rig.
  engine::tween::TweenAnimation& First(const std::string& container, const std::string& movement) const {
    return *controller->GetContainer(container)->GetTweensByName(movement)->front();
  }

  // Must stay declared before the frame, whose context takes its address: members are built in
  // this order and destroyed in reverse.
  fw::Schema schema;
  fw::Frame frame{fw::SimulationContext{&schema, nullptr, nullptr}};
  CameraController* controller = nullptr;
  GameObject* eye = nullptr;
  GameObject* shaker = nullptr;
  GameObject* hero = nullptr;
};

TEST_F(CameraControllerTest, TheEventsAndCallsQueueTheirMovesWithTheirEnds) {
  struct Case {
    const char* call;
    std::function<void(CameraController&)> play;
    std::vector<std::string> move;
    std::vector<std::string> zoom;
    Vector3 end;  // of "MovePoint", for the calls that move
  };
  // A position event is taken as it comes, so (15, -12) lies beyond the bounds of 10 that apply to
  // follows and to moves to an entity. Showing the spawn pattern or the map moves to the origin,
  // while ending either just zooms. Slow mode queues nothing.
  const std::vector<Case> cases{
      {"position, not clamped",
       [this](CameraController&) { Raise(sim::EventMoveCameraToPosition{FpVector(15, -12)}); },
       {"MovePoint"}, {"ZoomOutTarget"}, {15, -12, 0}},
      {"drag", [](CameraController& c) { c.PlayDrag(0.3f, true); }, {}, {"DragStart"}},
      {"drag cancel", [](CameraController& c) { c.PlayDrag(1, false); }, {}, {"DragCancel"}},
      {"zoom in", [](CameraController& c) { c.PlayZoom(true); }, {}, {"ZoomInTarget"}},
      {"zoom out", [](CameraController& c) { c.PlayZoom(false); }, {}, {"ZoomOutTarget"}},
      {"spawn pattern", [this](CameraController&) { Raise(sim::EventEnemyPatternSpawnCamera{true}); }, {"MovePoint"},
       {"DragStart"}, {0, 0, 0}},
      {"spawn pattern end", [this](CameraController&) { Raise(sim::EventEnemyPatternSpawnCamera{false}); }, {},
       {"DragCancel"}},
      {"ability", [this](CameraController&) { Raise(sim::EventAbilityShowCamera{true}); }, {}, {"AbilityStart"}},
      {"ability end", [this](CameraController&) { Raise(sim::EventAbilityShowCamera{false}); }, {}, {"AbilityEnd"}},
      {"map", [this](CameraController&) { Raise(sim::EventMapShowCamera{true}); }, {"MovePoint"}, {"MapStart"}, {0, 0, 0}},
      {"map end", [this](CameraController&) { Raise(sim::EventMapShowCamera{false}); }, {}, {"MapEnd"}},
      {"slow mode", [this](CameraController&) { Raise(sim::EventSetSlowMode{true}); }, {}, {}},
  };
  for (const auto& c : cases) {
    // A marker that none of the cases produces: a call that moves has to overwrite it, and a call
    // that only zooms has to leave it.
    First("Move", "MovePoint").endValue = {7, 7, 7};
    c.play(*controller);
    EXPECT_EQ(Queued("Move"), c.move) << c.call;
    EXPECT_EQ(Queued("ZoomInOut"), c.zoom) << c.call;
    EXPECT_TRUE(Queued("ShakePunch").empty()) << c.call;
    const Vector3 end = c.move.empty() ? Vector3{7, 7, 7} : c.end;
    EXPECT_EQ(First("Move", "MovePoint").endValue, end) << c.call;
    // Also empties the queues, so that the next case finds nothing left over from this one.
    RunFrames(30);
    if (!c.move.empty()) {
      // The movement takes z along to 0 as well; the eye's starting depth of -10 is not kept.
      EXPECT_EQ(eye->position(), c.end) << c.call;
    }
  }
}

TEST_F(CameraControllerTest, AMoveToAnObjectEndsWhereTheObjectIsWhenTheMoveStarts) {
  // The z of -10 is set here while the hero stays at z 0. The result (4, -1, -10) thus shows that
  // x and y come from the object and z from the movement's own end value.
  First("Move", "MoveTarget").endValue = {0, 0, -10};
  hero->set_position({2, 3, 0});
  controller->PlayMoveTarget(*hero);
  EXPECT_EQ(Queued("ZoomInOut"), std::vector<std::string>{"ZoomOutTarget"});
  // Moved after the call but before a frame has run. Had the end been fixed at the call, the eye
  // would stop over (2, 3).
  hero->set_position({4, -1, 0});
  RunFrames(30);
  EXPECT_EQ(eye->position(), (Vector3{4, -1, -10}));
}

TEST_F(CameraControllerTest, AWeaponShakePointsAlongTheAttackKeepingItsStrengthAndReturns) {
  struct Case {
    bool big;
    Vector3 configured;
    fw::FPVector2 direction;
    Vector3 end;
    const char* movement;
  };
  // The strength is the length of the configured end value in the x-y plane. (0.3, 0.4) has length
  // 0.5, which along (0, -1) gives (0, -0.5, 0). The z part does not count: (0, 2, 5) has strength
  // 2, giving (2, 0, 0) along (1, 0).
  const std::vector<Case> cases{{false, {0.3f, 0.4f, 0}, FpVector(0, -1), {0, -0.5f, 0}, "Shake_Plum (rewind)"},
                                {true, {0, 2, 5}, FpVector(1, 0), {2, 0, 0}, "Shake_Plum_Big (rewind)"}};
  for (const auto& c : cases) {
    const char* name = c.big ? "Shake_Plum_Big" : "Shake_Plum";
    First("ShakePunch", name).endValue = c.configured;
    if (c.big) {
      // The last value is the weapon id, here that of the fixture's row. The big event picks the
      // row's big shake, the plain event below its ordinary one.
      Raise(sim::EventCharacterBigAttackSuccess{{}, c.direction, 1});
    } else {
      Raise(sim::EventCharacterAttackSuccess{{}, c.direction, 1});
    }
    EXPECT_EQ(First("ShakePunch", name).endValue, c.end) << name;
    EXPECT_EQ(Queued("ShakePunch"), std::vector<std::string>{c.movement});
    // Three frames catch the shake under way; the ten after them are enough for it to finish going
    // out and coming back.
    RunFrames(3);
    EXPECT_NE(shaker->transform().localPosition, Vector3{}) << name;
    RunFrames(10);
    EXPECT_EQ(shaker->transform().localPosition, Vector3{}) << name << " returns to its start";
  }

  Raise(sim::EventCharacterAttackSuccess{{}, FpVector(0, 1), 9});
  EXPECT_TRUE(Queued("ShakePunch").empty()) << "a weapon without a row shakes nothing";
  // Carries no weapon id, so it needs no row: the movement is always the one named CharacterHit,
  // rewound like the weapon shakes.
  Raise(sim::EventCharacterHit{});
  EXPECT_EQ(Queued("ShakePunch"), std::vector<std::string>{"CharacterHit (rewind)"});
}

TEST_F(CameraControllerTest, TheFollowKeepsTheCameraOverItsTargetWithinTheField) {
  struct Case {
    Vector3 target;
    Vector3 camera;
  };
  // The field reaches 10 units from the origin on both axes, and x and y are limited separately:
  // (15, -12) becomes (10, -10), and (-11, 10) becomes (-10, 10). The camera stays at z -10 even
  // when the target has a z of its own, as in the first case.
  const std::vector<Case> cases{{{3, 4, 1}, {3, 4, -10}}, {{15, -12, 0}, {10, -10, -10}}, {{-11, 10, 0}, {-10, 10, -10}}};
  controller->PlayFollow(hero);
  for (const auto& c : cases) {
    hero->set_position(c.target);
    // A single frame is enough, since the follow goes straight to its target without easing.
    RunFrames(1);
    EXPECT_EQ(eye->transform().localPosition, c.camera);
  }
  controller->StopFollow();
  hero->set_position({1, 1, 0});
  RunFrames(1);
  // Still where the last case left it, although the hero has moved to (1, 1).
  EXPECT_EQ(eye->transform().localPosition, (Vector3{-10, 10, -10}));
}

TEST_F(CameraControllerTest, ABossClearStopsFollowingAndItsEndDoesNotResumeIt) {
  hero->set_position({3, 4, 0});
  controller->PlayFollow(hero);
  RunFrames(1);
  // One event has three effects: it ends the follow, queues the zoom and queues a move to the
  // given point.
  Raise(sim::EventCameraBossClear{true, FpVector(2, -1.5f)});
  EXPECT_EQ(Queued("ZoomInOut"), std::vector<std::string>{"BossClearStart"});
  EXPECT_EQ(Queued("Move"), std::vector<std::string>{"MovePoint"});
  EXPECT_EQ(First("Move", "MovePoint").endValue, (Vector3{2, -1.5f, 0}));
  // A follow that was still on would bring the eye back over the hero, to (3, 4, -10).
  RunFrames(30);
  EXPECT_EQ(eye->position(), (Vector3{2, -1.5f, 0})) << "the follow no longer pulls the camera back";

  // The end event queues its zoom but ignores its point: the eye never goes to (5, 5), and it does
  // not return to the hero either.
  Raise(sim::EventCameraBossClear{false, FpVector(5, 5)});
  EXPECT_EQ(Queued("ZoomInOut"), std::vector<std::string>{"BossClearEnd"});
  EXPECT_TRUE(Queued("Move").empty());
  RunFrames(30);
  EXPECT_EQ(eye->position(), (Vector3{2, -1.5f, 0}));
}

TEST_F(CameraControllerTest, WithoutAFollowCameraTheFollowCallsDoNothing) {
  GameObject& bare = scene.CreateGameObject("bare");
  // Added to an empty object, this controller has neither a follow camera nor movement containers
  // beneath it, and its calls have to cope with both being absent.
  auto& alone = bare.AddComponent<CameraController>();
  alone.PlayFollow(hero);
  alone.StopFollow();
  alone.PlayZoom(true);  // and without containers nothing plays
  EXPECT_FALSE(alone.follow);
  EXPECT_TRUE(controller->follow);
}

// A run of its own whose first tick places one entity per point; each shows
// through the battle scene's entity views.
class CameraToEntityTest : public CameraControllerTest {
 protected:
  // Given to the schema as its input type; nothing in the test fills it or reads it.
  struct NoInput {
    std::int32_t Unused = 0;
    void Serialize(fw::Serializer& s) { s.Serialize(Unused); }
  };
  class PlaceSystem : public fw::SystemBase {
   public:
    explicit PlaceSystem(std::vector<fw::FPVector2> points) : points_(std::move(points)) {}
    std::string_view Name() const override { return "PlaceSystem"; }
    void Update(fw::Frame& f) override {
      // Without this check, each later tick would place another full set of entities.
      if (f.Number != 1) return;
      for (const auto& point : points_) f.Add(f.Create(), fw::Transform2D::Create(point));
    }

   private:
    std::vector<fw::FPVector2> points_;
  };

  CameraToEntityTest() {
    // All entities resolve to this one stored object. A view has to exist for the controller to
    // find a point, but what it looks like does not matter.
    engine::StoredObjects::Register("Views/Marker", [] { return engine::GameObject::Create("Marker"); });
    scene.CreateGameObject("EntityViews").AddComponent<fw::EntityViewUpdater>().SetResolver(
        [](const fw::Frame&, fw::EntityRef) { return std::string("Views/Marker"); });
    // Woken for its views, not started: the start sequence needs a room.
    GameObject& holder = scene.CreateGameObject("GameScene");
    // The component is disabled while its object is inactive, so that activating the object wakes
    // it without a moment in which it is both active and enabled.
    holder.SetActive(false);
    holder.AddComponent<GameScene>().set_enabled(false);
    holder.SetActive(true);
  }
  // Runs are held statically by the runner, so this one has to be shut down completely before the
  // next test starts its own.
  ~CameraToEntityTest() override { EXPECT_TRUE(fw::SessionRunner::ShutdownAll().IsCompletedSuccessfully()); }

  // The entities placed at `points`, in order, once their views show.
  std::vector<fw::EntityRef> Place(const std::vector<fw::FPVector2>& points) {
    // Hides the fixture's member of the same name, which serves only the frame passed along by
    // Raise. This one belongs to the simulation started below.
    auto schema = std::make_shared<fw::Schema>();
    schema->AddComponent<fw::Transform2D>("Transform2D");
    schema->SetInput<NoInput>();
    auto systems = std::make_shared<fw::SystemList>();
    systems->Add(std::make_unique<PlaceSystem>(points));
    auto simulation = std::make_shared<const fw::Simulation>(schema, systems);
    fw::StartArgs args;
    args.Mode = fw::GameMode::Local;
    args.PlayerCount = 1;
    args.Factory = [simulation] { return simulation; };
    auto start = fw::SessionRunner::StartAsync(std::move(args));
    EXPECT_TRUE(start.IsCompletedSuccessfully());
    // Enough for tick 1 to place the entities and for their views to appear.
    RunFrames(2);
    const fw::Frame& frame = *start.Result()->GetGame()->PredictedFrame();
    std::vector<fw::EntityRef> placed;
    // Scans the entity slots upwards, which gives the entities in the order they were created and
    // so in the order of the points. The cap of 64 ends the scan if fewer turn up; the caller's
    // size check then fails.
    for (std::int32_t index = 0; placed.size() < points.size() && index < 64; ++index) {
      const fw::EntityRef entity = frame.EntityAt(index);
      if (!entity.IsNone()) placed.push_back(entity);
    }
    return placed;
  }
};

TEST_F(CameraToEntityTest, AMoveToAnEntityStopsAtTheFieldsBounds) {
  struct Case {
    fw::FPVector2 at;
    Vector3 end;
  };
  // Each axis is limited by itself. (15, -12) becomes (10, -10), (-3, 4.5) lies inside and is
  // unchanged, and in (-10.5, 10) only x is pulled in, since y is already on the bound.
  const std::vector<Case> cases{{FpVector(15, -12), {10, -10, 0}}, {FpVector(-3, 4.5f), {-3, 4.5f, 0}},
                                {FpVector(-10.5f, 10), {-10, 10, 0}}};
  std::vector<fw::FPVector2> points;
  for (const auto& c : cases) points.push_back(c.at);
  const auto entities = Place(points);
  ASSERT_EQ(entities.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // An entity without a view makes the event do nothing, so that cause is ruled out before the
    // end value is judged.
    ASSERT_NE(GameScene::Instance()->GetView(entities[i]), nullptr) << i;
    Raise(sim::EventMoveCameraToEntity{entities[i]});
    EXPECT_EQ(First("Move", "MovePoint").endValue, cases[i].end) << i;
    EXPECT_EQ(Queued("ZoomInOut"), std::vector<std::string>{"ZoomOutTarget"}) << i;
    RunFrames(30);
  }
  // Marks the end value again, so that one left alone can be told from one written by the event.
  First("Move", "MovePoint").endValue = {7, 7, 7};
  Raise(sim::EventMoveCameraToEntity{fw::EntityRef::None()});
  EXPECT_TRUE(Queued("Move").empty()) << "an entity without a view gives no point";
  EXPECT_EQ(First("Move", "MovePoint").endValue, (Vector3{7, 7, 7}));
}

}  // namespace
}  // namespace bc::battle
