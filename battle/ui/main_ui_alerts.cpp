// The HUD's reactions that start alerts, take boss bars or show the
// simulation's test shapes.
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "battle/effects/ps_object_pool_manager.h"
#include "battle/scene/fixed_point_conversion.h"
#include "battle/scene/scene_support.h"
#include "battle/ui/main_ui.h"
#include "data/tables/table_loader.h"
#include "platform/async/forget.h"
#include "sim/state/battle_frame.h"

namespace bc::battle {
namespace {

constexpr double kTestDisplaySeconds = 5;

void SetShown(const engine::ObjectRef<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// Takes a test shape from its pool, billboarded and unparented, scales it
// and gives it back after a while.
void ShowTestShape(std::string_view key, fw::FPVector2 centre, const engine::Quaternion& rotation,
                   const engine::Vector3& scale) {
  // With no pool manager or no spawned shape the call simply does nothing, so a missing test shape
  // never stops the HUD.
  PSObjectPoolManager* pools = PSObjectPoolManager::instance();
  if (pools == nullptr) return;
  // The simulation's centre is two-dimensional; the shape is placed at depth 0.
  const engine::Vector3 at{ToFloat(centre.X), ToFloat(centre.Y), 0};
  PSObject* shape = pools->SpawnObject(key, at, rotation, nullptr, 0, true);
  if (shape == nullptr) return;
  shape->gameObject().transform().localScale = scale;
  shape->ReturnDelay(kTestDisplaySeconds);
}

}  // namespace

void MainUI::SetBossHpBar(fw::EntityRef boss, float current, float maximum) {
  // No bar is looked up here: every bar gets the boss's reference along with the values.
  for (const auto& bar : bossHpBarList) {
    if (bar) bar->SetBossHpBar(boss, current, maximum);
  }
}

void MainUI::AddBossHpBar(const fw::Frame& /*frame*/, const sim::EventSetBossHpBar& e) {
  for (const auto& bar : bossHpBarList) {
    // A bar counts as free while its target is the default reference. The first free one takes the
    // boss and the loop ends; if none is free, the event has no effect.
    if (!bar || bar->targetBossRef != fw::EntityRef{}) continue;
    bar->gameObject().SetActive(true);
    bar->SetBossInfo(e.bossRef, e.bossId);
    return;
  }
}

void MainUI::BossStageEnd(const fw::Frame& /*frame*/, const sim::EventBossStageEnd& /*e*/) {
  // Brings back the two objects that ShowBossWarning hides once its alert has ended.
  SetShown(objLeftStageTurn, true);
  for (const auto& bar : bossHpBarList) {
    if (!bar) continue;
    bar->DefulatInfo();
    bar->gameObject().SetActive(false);
  }
  SetShown(objExpGroup, true);
}

void MainUI::EnemyHitCount(const fw::Frame& /*frame*/, const sim::EventEnemyHitCount& e) {
  // A count of zero or less starts no alert.
  if (e.HitCount <= 0 || !hitCountAlert) return;
  hitCountAlert->Init(e.HitCount);
  // The handler does not wait for the alert; it returns while the alert may still be running.
  async::Forget(hitCountAlert->ShowAlert());
}

void MainUI::AbilityToast(const fw::Frame& /*frame*/, const sim::EventAbilityToast& e) {
  if (!abilityAlert) return;
  abilityAlert->Init(e.Id);
  async::Forget(abilityAlert->ShowAlert());
}

void MainUI::StartBossSpawn(const fw::Frame& /*frame*/, const sim::EventStartBossSpawn& e) {
  async::Forget(ShowBossWarning(e));
}

// The event is taken by value because the coroutine goes on after StartBossSpawn has returned,
// when a reference to the caller's event could dangle.
async::Task<void> MainUI::ShowBossWarning(sim::EventStartBossSpawn e) {
  if (e.count <= 0 || e.bossIds.empty() || !bossAlert) co_return;
  // The simulation writes each boss at its spawn point's index and leaves the
  // other entries 0: the warning names the set entries, in order.
  std::vector<std::shared_ptr<const data::EnemyTable>> rows;
  int taken = 0;
  for (const fw::FP entry : e.bossIds) {
    if (taken == e.count) break;
    if (entry <= fw::FP::_0) continue;
    // Counted before the table lookup, so an id without a row still uses up one of the count. With
    // count 2 and ids 0, 7, 0, 9, the entries 7 and 9 are taken; if 7 has no row, the warning
    // names 9 alone.
    ++taken;
    if (auto row = data::TableLoader::GetTable<data::EnemyTable>(entry.AsInt())) rows.push_back(std::move(row));
  }
  if (rows.empty()) co_return;
  // The HUD can be destroyed while the alert runs, so its members are touched after the wait only
  // if this reference still holds.
  const engine::ObjectRef<MainUI> self(this);
  // The kind of warning follows the count even when some ids had no row.
  bossAlert->Init(e.count, rows, e.isBoss);
  co_await bossAlert->ShowAlert();
  if (!self) co_return;
  SetShown(objLeftStageTurn, false);
  SetShown(objExpGroup, false);
}

async::Task<void> MainUI::CheckCurTurnPlayerEffect(fw::PlayerRef player) {
  if (!playerTurnAlert) co_return;
  fw::Game* game = scene_support::DefaultGame();
  const fw::Frame* frame = scene_support::DefaultVerifiedFrame();
  std::string nickname;
  if (frame != nullptr) {
    if (const auto data = sim::BattleFrame::Of(*frame).GetPlayerData(player)) nickname = data->playerNickname;
  }
  // Without a game the player counts as not local, and without a frame or player data the nickname
  // stays empty; the alert is shown all the same.
  playerTurnAlert->Init(game != nullptr && game->PlayerIsLocal(player), nickname);
  // Nothing of the HUD is used after this wait, so no check that it still exists is needed.
  co_await playerTurnAlert->ShowAlert();
}

void MainUI::Test_SkillBoxArea(const fw::Frame& /*frame*/, const sim::EventTest_SkillBoxArea& e) {
  // The simulation's angle is in radians and Euler takes degrees: a rotation of pi / 2 becomes 90.
  const double degrees = static_cast<double>(ToFloat(e.Rotation)) * 180.0 / std::numbers::pi;
  ShowTestShape("Test_BoxArea", e.CenterPos, engine::Quaternion::Euler(0, 0, static_cast<float>(degrees)),
                {ToFloat(e.BoxSize.X), ToFloat(e.BoxSize.Y), 0});
}

void MainUI::Test_SkillCircleArea(const fw::Frame& /*frame*/, const sim::EventTest_SkillCircleArea& e) {
  // The scale spans the whole circle, so a radius of 1.5 scales the shape by 3 on both axes.
  const float diameter = 2 * ToFloat(e.Radius);
  ShowTestShape("Test_CircleArea", e.CenterPos, kNoRotation, {diameter, diameter, 0});
}

}  // namespace bc::battle
