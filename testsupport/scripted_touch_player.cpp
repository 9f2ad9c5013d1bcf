/*
 * Plays the local player's part of a battle through touch input, reading the default runner's
 * predicted frame afresh on each Update. Update first counts down a drag already queued, then
 * serves an open ability popup, and only with no drag in play looks for a new shot. AimIfMyTurn
 * decides whether to shoot, DragTarget turns the shot into a screen point, and the finger script
 * plays it over the following frames. The release tick ties these steps together: it spaces out
 * repeated drags within one turn and is forgotten when the turn ends.
 */
#include "testsupport/scripted_touch_player.h"

#include <algorithm>
#include <cmath>

#include "battle/scene/fixed_point_conversion.h"
#include "battle/scene/game_scene.h"
#include "battle/ui/base_ability_select_popup.h"
#include "battle/ui/ui_ability_item.h"
#include "platform/engine/ui/camera.h"
#include "platform/sim_framework/physics2d/transform2d.h"
#include "platform/sim_runner/session_runner.h"
#include "sim/enemies/enemy_frame.h"
#include "sim/enemies/enemy_section_hooks.h"
#include "sim/state/battle_frame.h"
#include "sim/state/components.h"

namespace bc::testsupport {

namespace {

// A launch of exactly the weapon's minimum could come back a hair short
// through the screen's float round trip; the input controller would then
// hold it back as too short, turn after turn.
constexpr float kAboveMinimum = 1.0f / 64;

// False without a scene, since the local player's ref comes from there. The last comparison keeps
// this client from dragging during its partner's control turn.
bool IsOwnControlTurn(const fw::Frame& frame) {
  const battle::GameScene* scene = battle::GameScene::Instance();
  if (scene == nullptr) return false;
  const auto& battle = sim::BattleFrame::Of(frame);
  const sim::_globals_& g = battle.Globals();
  return g.TurnSection == sim::EGameTurnSection::ControlSection && g.IsCanControl && !g.IsTutorialControl &&
         battle.GetCurrentPlayerRef() == scene->PlayerRef.Value();
}

// A missing hero counts as not idle, so nothing is aimed before the character exists.
bool HeroIsIdle(const fw::Frame& frame) {
  const auto& battle = sim::BattleFrame::Of(frame);
  const auto* hero = frame.TryGet<sim::CharacterModel>(battle.GetCurrentCharacterEntity());
  return hero != nullptr && hero->MCharacterState == sim::ECharacterState::Idle;
}

// The first slot button of the local row, none while the row is empty.
engine::Button* FirstLocalSlotButton(const battle::BaseAbilitySelectPopup& popup) {
  if (popup.uIAbilityItems_Local.empty() || !popup.uIAbilityItems_Local.front()) return nullptr;
  return popup.uIAbilityItems_Local.front()->btnAbility.Get();
}

}  // namespace

void ScriptedTouchPlayer::Update() {
  // Twelve frames are queued per drag, so the count reaches zero on the twelfth Update after the
  // one that queued it. Without a frame at that moment no release tick is kept, and the next
  // eligible Update may drag at once.
  if (dragFramesLeft_ > 0 && --dragFramesLeft_ == 0) {
    // This frame plays the release.
    if (const fw::Frame* frame = CurrentFrame()) releasedAt_ = frame->Number;
  }
  // Comes before the early return below, so a popup that opens during a drag still gets its tap.
  TapFirstAbilitySlot();
  if (dragFramesLeft_ > 0) return;
  if (const fw::Frame* frame = CurrentFrame()) AimIfMyTurn(*frame);
}

const fw::Frame* ScriptedTouchPlayer::CurrentFrame() {
  fw::SessionRunner* runner = fw::SessionRunner::Default();
  fw::Game* game = runner != nullptr ? runner->GetGame() : nullptr;
  return game != nullptr ? game->PredictedFrame() : nullptr;
}

void ScriptedTouchPlayer::AimIfMyTurn(const fw::Frame& frame) {
  if (!IsOwnControlTurn(frame)) {
    releasedAt_.reset();  // the next own turn drags at once
    return;
  }
  if (!HeroIsIdle(frame)) return;
  // Counted in simulation ticks, not client frames: after a release at tick 100, tick 129 still
  // waits and tick 130 may drag again.
  if (releasedAt_ && frame.Number - *releasedAt_ < kRetryTicks) return;
  const engine::Camera* camera = engine::Camera::FindInActiveScene();
  if (camera == nullptr) return;
  const engine::Vector2 centre{static_cast<float>(camera->pixelWidth()) / 2, static_cast<float>(camera->pixelHeight()) / 2};
  const std::optional<engine::Vector2> target = DragTarget(frame, centre);
  if (!target) return;
  finger_.Drag(centre, *target, kDragFrames);
  // Press, the moves, then the release.
  dragFramesLeft_ = kDragFrames + 2;
  // The wait must run from this drag's release, which Update records when the countdown ends.
  releasedAt_.reset();
  ++drags_;
}

// Works out the shot in world units, fits its length to the weapon's range, then carries its
// screen offset over to the centre.
std::optional<engine::Vector2> ScriptedTouchPlayer::DragTarget(const fw::Frame& frame, engine::Vector2 centre) {
  const engine::Camera* camera = engine::Camera::FindInActiveScene();
  // The enemy walk and the death check only read the frame.
  auto& battle = const_cast<sim::BattleFrame&>(sim::BattleFrame::Of(frame));
  const sim::_globals_& g = battle.Globals();
  const sim::EntityRef heroEntity = battle.GetCurrentCharacterEntity();
  const auto* hero = battle.TryGet<fw::Transform2D>(heroEntity);
  if (camera == nullptr || hero == nullptr) return std::nullopt;
  const float heroX = battle::ToFloat(hero->Position.X);
  const float heroY = battle::ToFloat(hero->Position.Y);

  // Straight up when no enemy stands.
  float dx = 0;
  float dy = 1;
  std::optional<float> nearest;
  for (const sim::EntityRef enemy : sim::EnemyFrame::GetFilterEnemy(battle)) {
    const auto* at = battle.TryGet<fw::Transform2D>(enemy);
    if (at == nullptr || sim::EnemySectionHooks::IsDead(battle, enemy)) continue;
    const float ex = battle::ToFloat(at->Position.X) - heroX;
    const float ey = battle::ToFloat(at->Position.Y) - heroY;
    const float distance = std::hypot(ex, ey);
    // Skipping an enemy at the hero's exact position keeps the vector's length above zero for the
    // division below. On equal distances the first enemy found stays chosen.
    if (distance > 0 && (!nearest || distance < *nearest)) {
      nearest = distance;
      dx = ex;
      dy = ey;
    }
  }
  // The turn number is forced to 0 or 1 before it indexes the weapon stats.
  const int slot = std::clamp(g.PlayerTurn, 0, 1);
  const float minimum = battle::ToFloat(g.PlayerWeaponStats[slot].MinDistance) + kAboveMinimum;
  // std::clamp needs its lower bound not to exceed the upper one, which the added margin could
  // otherwise cause when both distances are equal.
  const float maximum = std::max(minimum, battle::ToFloat(g.PlayerWeaponStats[slot].MaxDistance));
  const float length = std::hypot(dx, dy);
  const float clamped = std::clamp(length, minimum, maximum);
  const engine::Vector3 from{heroX, heroY, 0};
  // Keeps the direction and changes only the length: from a hero at (0, 0), an enemy at (3, 4) is
  // 5 away, and a maximum of 4 gives the point (2.4, 3.2).
  const engine::Vector3 to{heroX + dx / length * clamped, heroY + dy / length * clamped, 0};
  const engine::Vector3 a = camera->WorldToScreenPoint(from);
  const engine::Vector3 b = camera->WorldToScreenPoint(to);
  // Only the difference of the two projections matters, so the hero need not stand mid-screen.
  // Points at (300, 200) and (340, 260) with the centre at (540, 960) end the drag at (580, 1020).
  return engine::Vector2{centre.x + (b.x - a.x), centre.y + (b.y - a.y)};
}

void ScriptedTouchPlayer::TapFirstAbilitySlot() {
  const battle::GameScene* scene = battle::GameScene::Instance();
  const battle::BaseAbilitySelectPopup* open = nullptr;
  if (scene != nullptr) {
    for (const battle::BaseView* view : scene->Views()) {
      const auto* popup = dynamic_cast<const battle::BaseAbilitySelectPopup*>(view);
      // The walk goes on after a match, so the last active popup in the view list is the one used.
      if (popup != nullptr && popup->gameObject().activeInHierarchy()) open = popup;
    }
  }
  if (open == nullptr) {
    tappedSlot_ = nullptr;  // the next opening gets its own tap
    return;
  }
  // One successful tap per opening; the pointer is only tested for null here, never followed.
  if (tappedSlot_ != nullptr) return;
  engine::Button* slot = FirstLocalSlotButton(*open);
  // A click goes through only once the slot takes taps.
  if (slot != nullptr && slot->Click()) {
    tappedSlot_ = slot;
    ++abilityTaps_;
  }
}

}  // namespace bc::testsupport
