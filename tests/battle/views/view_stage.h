#pragma once

// The battle scene as the views see it, over a local run of real battle
// frames: the scene's objects built from its authored template (HUD,
// joystick, camera, pools, the entity view updater with the view
// templates) under a GameScene that does not start a session, two heroes
// and the authored map's walls in the run, per-case edits of the frame,
// events handed to the views' subscriptions, and the journal and DumpTree
// to compare what they show.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/effects/ps_object_pool_manager.h"
#include "battle/scene/game_scene.h"
#include "battle/ui/main_ui.h"
#include "platform/engine/journal/journal.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/sim_runner/session_event_delivery.h"
#include "platform/sim_view/entity_view_updater.h"
#include "sim/state/battle_frame.h"
#include "tests/battle/scene/battle_stage.h"

namespace bc::battle::testing {

// Which of the run's frames an event is delivered with.
enum class FrameKind { Predicted, Verified };

class ViewStage : public BattleStage {
 public:
  // Loads the tables and English texts, builds the scene and prepares the
  // run's first tick: players 0 and 1 with heroes at (-1, 0) and (1, 0)
  // (weapons 1 and 2, full health, reach 1 to 4, names "Alpha" and
  // "Bravo"), the section entity and the walls of the "Arena" map. The
  // local player is slot 0 until the test sets GameScene().PlayerRef.
  ViewStage();
  ~ViewStage();

  // Starts the run and steps until the heroes have their views; false when
  // the run did not start.
  bool Start();
  // Init and EnRollEvent on every view of the scene, as the battle's start
  // does once the local player is confirmed.
  void InitViews();

  battle::GameScene& Scene() const { return *scene_; }
  MainUI* Hud() const { return scene_->Get<MainUI>(); }
  fw::EntityViewUpdater& Views() const { return *views_; }
  PSObjectPoolManager* Pools() const { return engine::FindObjectOfType<PSObjectPoolManager>(true); }

  const sim::BattleFrame* Predicted() const;
  using BattleStage::Verified;
  const sim::BattleFrame* Frame(FrameKind kind) const { return kind == FrameKind::Verified ? Verified() : Predicted(); }
  fw::EntityRef Hero(int slot) const;

  // Runs `edit` on the next tick's frame.
  void Edit(std::function<void(sim::BattleFrame&)> edit) { script.next.push_back(std::move(edit)); }
  // Runs `keep` on every tick from the next one on (before the edits).
  void Keep(std::function<void(sim::BattleFrame&)> keep) { script.everyTick.push_back(std::move(keep)); }
  // Runs `make` on the next tick and steps until that tick ran; answers
  // what it made (none when no tick ran within a second).
  fw::EntityRef Make(std::function<fw::EntityRef(sim::BattleFrame&)> make);
  // Destroys the entity on the next tick and steps until it is gone.
  void Destroy(fw::EntityRef entity);

  // Entities as the battle makes them, each in one tick.
  fw::EntityRef AddEnemy(std::int32_t enemyId, fw::FPVector2 at);
  fw::EntityRef AddMinion(std::int32_t minionId, fw::FPVector2 at, int ownerSlot = 0);
  fw::EntityRef AddProjectile(std::int32_t projectileId, fw::FPVector2 at);
  fw::EntityRef AddArea(std::int32_t aoeId, fw::FPVector2 at, int ownerSlot = 0);
  fw::EntityRef AddWall(fw::FPVector2 centre, fw::FPVector2 halfExtents);

  // The same inside an edit: an enemy with its EnemyTable row's stats and
  // a collider on the "Enemy" (a boss: "Boss") layer; a minion of its
  // row; a projectile of its row; an area filled from its AoeTable row; a
  // static box on the "Wall" layer.
  static fw::EntityRef CreateEnemy(sim::BattleFrame& f, std::int32_t enemyId, fw::FPVector2 at);
  static fw::EntityRef CreateMinion(sim::BattleFrame& f, std::int32_t minionId, fw::FPVector2 at, int ownerSlot);
  static fw::EntityRef CreateProjectile(sim::BattleFrame& f, std::int32_t projectileId, fw::FPVector2 at);
  static fw::EntityRef CreateArea(sim::BattleFrame& f, std::int32_t aoeId, fw::FPVector2 at, int ownerSlot);
  static fw::EntityRef CreateWall(sim::BattleFrame& f, fw::FPVector2 centre, fw::FPVector2 halfExtents);

  // Hands the event to its subscribers with the run's current frame, as a
  // running battle does at the end of a tick.
  template <typename E>
  void Raise(const E& event, FrameKind kind = FrameKind::Predicted) {
    const sim::BattleFrame* frame = Frame(kind);
    if (frame == nullptr) {
      ADD_FAILURE() << "no frame to raise the event with";
      return;
    }
    fw::detail::DeliverEventToSubscribers(*frame, fw::TypeSeq<E>(), &event);
  }

  // The entity's view object, and its first component of type T; none
  // when the entity has no live view.
  engine::GameObject* ViewObject(fw::EntityRef entity) const { return views_->GetView(entity); }
  template <typename T>
  T* ViewOf(fw::EntityRef entity) const {
    return views_->GetView<T>(entity);
  }

  // The journal's lines of one kind, in order, and clearing it between phases.
  static std::vector<std::string> Lines(std::string_view kind) { return engine::Journal::Current().LinesOf(kind); }
  static void ClearJournal() { engine::Journal::Current().Clear(); }
  // The object at `path` (its root object's name first, '/' between
  // names, as the journal writes paths); none when there is none.
  static engine::GameObject* Find(std::string_view path);
  // DumpTree of the object at `path`; empty (and a failure) without one.
  static std::string Dump(std::string_view path);

 private:
  battle::GameScene* scene_ = nullptr;
  fw::EntityViewUpdater* views_ = nullptr;
};

}  // namespace bc::battle::testing
