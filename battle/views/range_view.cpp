/*
 * Turns the state of the battle into range indicators on each rendered frame. Activation stores
 * the player and hero of the range entity and spawns pooled indicators under two groups; an event
 * rebuilds the skill ones when stats change. UpdateView then picks by turn section: while its
 * player aims, LookOfAim computes one set of values that is written to the visible indicators and
 * the hero's aim line, and in the battle section the indicators follow the hero. Visibility has
 * two levels, the groups and the controllers inside them, and both must be on for a range to be
 * seen.
 */
#include "battle/views/range_view.h"

#include <cmath>
#include <memory>
#include <string>

#include "battle/effects/ps_object_pool_manager.h"
#include "battle/effects/remap_refs.h"
#include "battle/scene/drag_launch.h"
#include "battle/scene/fixed_point_conversion.h"
#include "battle/scene/game_scene.h"
#include "battle/scene/input_controller.h"
#include "battle/views/character_view.h"
#include "battle/views/plum_skill_range_controller.h"
#include "data/tables/rows/weapon_rows.h"
#include "data/tables/table_loader.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/ui/camera.h"
#include "platform/sim_framework/physics2d/physics2d.h"
#include "platform/sim_framework/physics2d/transform2d.h"
#include "sim/skills/player_skill_data.h"
#include "sim/state/battle_frame.h"

namespace bc::battle {

namespace {

using sim::BattleFrame;

constexpr std::string_view kElecSkill = "WST_000004";
constexpr std::string_view kPlumKey = "Plum_Range";

struct SkillIndicator {
  std::string_view skillId;
  std::string_view key;
  // Spawned at the skill's scale, or at the template's own.
  bool scaled;
  // Its range stays on screen while the skill strikes.
  bool keptWhileStriking;
};

// A skill without a row here spawns no indicator, and aiming it leaves the hero's aim line shown
// or hidden as it was.
constexpr SkillIndicator kSkillIndicators[] = {
    {"WST_000001", kPlumKey, true, false},       {"WST_000002", "Ocean_Range", true, false},
    {"WST_000003", "Fire_Range", true, false},   {"WST_000004", "Elec_Range", true, false},
    {"WST_000005", "Oni_Range", true, false},    {"WST_000006", "Fan_Range", false, true},
    {"WST_000007", "Brush_Range", true, false},  {"WST_000008", "Wood_Range", false, true},
};

const SkillIndicator* IndicatorOf(std::string_view skillId) {
  for (const auto& row : kSkillIndicators) {
    if (row.skillId == skillId) return &row;
  }
  return nullptr;
}


// The views read the frame they are handed; the skill and stat lookups of
// the simulation take it mutable but only read it.
BattleFrame& Readable(const fw::Frame& frame) { return BattleFrame::Of(const_cast<fw::Frame&>(frame)); }

const sim::PlayerSkillData* ActiveSkill(const fw::Frame& frame, fw::PlayerRef player) {
  return sim::SkillLookup::GetActiveSkillData(Readable(frame), player);
}

// Degrees counter-clockwise from the world's up axis to `v`, in [0, 360).
float AngleFromUp(float x, float y) {
  // No direction counts as up, whatever atan2 would make of signed zeros.
  if (x == 0 && y == 0) return 0;
  // Negating x makes the angle grow counter-clockwise: (-1, 0) gives atan2(1, 0), which is 90, and
  // (1, 0) gives -90, which the next step turns into 270.
  float degrees = static_cast<float>(std::atan2(-x, y) * 180.0 / 3.14159265358979323846);
  if (degrees < 0) degrees += 360;
  // A tiny negative angle plus 360 can round to exactly 360 in float, which would break the
  // half-open range.
  if (degrees >= 360) degrees -= 360;
  return degrees;
}

fw::FPVector2 WorldPointOfViewport(const engine::Vector3& viewport) {
  // Without a camera both ends of a drag become the same point, so the drag has no length.
  engine::Camera* camera = engine::Camera::FindInActiveScene();
  if (camera == nullptr) return {};
  const engine::Vector3 world = camera->ViewportToWorldPoint(viewport);
  return ToFP(world.x, world.y);
}

void Show(const engine::ObjectRef<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// Every pooled instance in the tree of `root`, the deepest first, goes back
// to its pool (children of an indicator are pooled instances of their own).
void ReturnTree(engine::GameObject& root) {
  const auto children = root.children();
  // The walk down comes before the return, because a parent back in its pool is no longer ours to
  // search.
  for (const auto& child : children) ReturnTree(*child);
  if (auto* pooled = root.GetComponent<PSObject>()) pooled->Return();
}

}  // namespace

void RangeView::OnInitialize() {
  // The base binds the template's path references, the groups among them.
  BaseEntityViewComponent::OnInitialize();
  ShowGroups(false);
  // Stats change while the view may wait inactive between entities.
  Subscribe(&RangeView::OnCheckSkillRange, false);
}

void RangeView::OnActivate(const fw::Frame& frame) {
  BaseEntityViewComponent::OnActivate(frame);
  ActivateFor(frame, entityRef());
}

void RangeView::ActivateFor(const fw::Frame& frame, fw::EntityRef rangeEntity) {
  const auto* range = frame.TryGet<sim::RangeComponent>(rangeEntity);
  // An entity without the range component leaves the view as it was.
  if (range == nullptr) return;
  playerRef = range->MPlayerRef;
  characterEntityRef = range->MEntityRef;
  // Indicators already in place are kept, so a repeated activation spawns no second set; from then
  // on OnCheckSkillRange replaces the skill ones.
  if (attackRangeController || !skillRangeControllerList.empty()) return;

  if (PSObjectPoolManager* pools = PSObjectPoolManager::instance()) {
    if (PSObject* indicator = pools->SpawnObject(kNormalAttackKey, {}, kNoRotation, normalAttackRangeGroup.Get(), 0, false)) {
      indicator->gameObject().transform().localPosition = {};
      // The controller may sit on a child of the spawned object, so the whole tree is searched.
      attackRangeController =
          engine::ObjectRef<CircleRangeController>(indicator->gameObject().GetComponentInChildren<CircleRangeController>(true));
    }
  }
  // Two lookups lead from the range's weapon id to the weapon row and from its ActiveSkill to the
  // skill row. If either row is missing, isMoveSkill keeps its value, false on a new view.
  if (const auto weapon = data::TableLoader::GetTable<data::WeaponTable>(range->WeaponId)) {
    if (const auto skill = data::TableLoader::GetTable<data::WeaponSkillTable>(weapon->ActiveSkill)) {
      isMoveSkill = skill->IsMoveSkill;
    }
  }
  BuildSkillRanges(frame);
}

void RangeView::OnCheckSkillRange(const fw::Frame&, const sim::EventCheckSkillRange& event) {
  // An empty list means there is no skill range to replace: the view was not activated yet, or the
  // skill has no indicator.
  if (event.MPlayerRef != playerRef || skillRangeControllerList.empty()) return;
  // The rebuild reads the verified frame, not the frame handed in with the event.
  const fw::Frame* verified = VerifiedFrame();
  if (verified == nullptr) return;
  BuildSkillRanges(*verified);
}

void RangeView::BuildSkillRanges(const fw::Frame& frame) {
  // The references are dropped before the objects go back, so that this view no longer drives a
  // controller that its pool may give to another user. The early exits further down therefore
  // leave the view without skill ranges, not with old ones.
  skillRangeControllerList.clear();
  if (skillRangeGroup) {
    const auto previous = skillRangeGroup->children();
    for (const auto& indicator : previous) ReturnTree(*indicator);
  }
  const sim::PlayerSkillData* active = ActiveSkill(frame, playerRef);
  if (active == nullptr) return;
  const SkillIndicator* indicator = IndicatorOf(active->StringId.View());
  PSObjectPoolManager* pools = PSObjectPoolManager::instance();
  if (indicator == nullptr || pools == nullptr) return;

  // A slot outside the stats array must not index it; its rate becomes 0.
  const int slot = playerRef.Slot();
  const fw::FP scaleRate = slot >= 0 && slot < sim::kPlayerSlots
                               ? BattleFrame::Of(frame).Globals().PlayerWeaponStats[slot].ActiveSkillScaleRate
                               : fw::FP::_0;
  // With ValueA 2 and a rate of 1.5 a scaled indicator spawns at 3. The 0 passed for the other
  // rows means the template's own scale.
  const float scale = indicator->scaled ? ToFloat(active->ValueA * scaleRate) : 0;
  // Spawns one indicator into the skill group and lists its controller under the base type, so the
  // update code treats all kinds alike. Returns null when the pool gives no object or the object
  // has no controller.
  auto spawn = [&]() -> BaseRangeController* {
    PSObject* object = pools->SpawnObject(indicator->key, {}, kNoRotation, skillRangeGroup.Get(), scale, true);
    if (object == nullptr) return nullptr;
    auto* controller = object->gameObject().GetComponentInChildren<BaseRangeController>(true);
    if (controller != nullptr) skillRangeControllerList.emplace_back(controller);
    return controller;
  };

  if (indicator->key != kPlumKey) {
    spawn();
    return;
  }
  // The plum fan: the main blade, then blades alternating to either side.
  const fw::FP count = active->ValueD;
  const float step = ToFloat(active->ValueE);
  PlumSkillRangeController* plum = nullptr;
  // The count is fixed point and compared as such, so 2.5 would make three blades, and 0 or less
  // makes none.
  for (int i = 0; fw::FP::FromInt(i) < count; ++i) {
    if (i == 0) {
      plum = dynamic_cast<PlumSkillRangeController*>(spawn());
      continue;
    }
    // Only the main blade is spawned here; the others are added through it. Without a plum
    // controller there is nothing to add them to.
    if (plum == nullptr) break;
    // Integer division pairs the blades: with a step of 20, i = 1, 2, 3, 4 gives offsets -20, 20,
    // -40, 40, odd ones clockwise and even ones counter-clockwise.
    const float offset = static_cast<float>((i + 1) / 2) * step;
    plum->AddPlumRangeChild(i % 2 == 1 ? -offset : offset);
  }
}

void RangeView::OnUpdateView() {
  BaseEntityViewComponent::OnUpdateView();
  if (const fw::Frame* frame = VerifiedFrame()) UpdateView(*frame);
}

// Decides visibility anew on each call. In the control section only the view of the current player
// draws; in every other section all is hidden first, and only a strike in progress turns something
// back on.
void RangeView::UpdateView(const fw::Frame& verified) {
  const fw::Frame* frame = &verified;
  const BattleFrame& battle = BattleFrame::Of(*frame);
  const sim::_globals_& g = battle.Globals();
  CharacterView* character = Character();

  if (g.TurnSection == sim::EGameTurnSection::ControlSection) {
    if (playerRef != battle.GetCurrentPlayerRef()) {
      ShowGroups(false);
      if (character != nullptr) character->SetLinkRangeActivate(false);
      return;
    }
    TryShowLineRange(*frame);
    // Must come before AttackRangeCheck, which reads the drag and hides the groups again when it
    // is too short.
    ShowGroups(true);
    AttackRangeCheck(*frame);
    return;
  }

  ShowGroups(false);
  if (character != nullptr) character->SetLinkRangeActivate(false);
  if (g.TurnSection != sim::EGameTurnSection::BattleSection) return;
  const auto* model = frame->TryGet<sim::CharacterModel>(characterEntityRef);
  const auto* section = frame->TryGet<sim::BattleSectionComponent>(g.SectionEntity);
  if (model == nullptr || section == nullptr) return;
  // The range follows the hero's view as it moves through the strike; without
  // one it stays where the aim left it.
  const auto followHero = [character](BaseRangeController& controller) {
    if (character != nullptr) controller.gameObject().transform().localPosition = character->gameObject().position();
  };
  // The controllers are moved and switched on for any skill, but TryShowRangeGroup decides whether
  // their group is visible, so most skills in the table strike with their range hidden.
  if (model->MCharacterState == sim::ECharacterState::SkillAttack && !section->IsSkillAttackEnd) {
    for (auto& controller : skillRangeControllerList) {
      if (controller) followHero(*controller.Get());
    }
    TryShowRangeGroup(*frame);
    ShowSkillControllers(true);
  } else if (model->MCharacterState == sim::ECharacterState::Attack && !section->IsNormalAttackEnd &&
             section->IsNormalAttackSuccess) {
    if (attackRangeController) followHero(*attackRangeController.Get());
    // This turns on the skill group as well. Its controllers stay off, because aiming a normal
    // attack switched them off.
    ShowGroups(true);
    ShowAttackController(true);
  }
}

void RangeView::TryShowLineRange(const fw::Frame& frame) {
  CharacterView* character = Character();
  if (character == nullptr) return;
  const auto* model = frame.TryGet<sim::CharacterModel>(characterEntityRef);
  if (model == nullptr || !model->IsSkillState) {
    // Outside the skill state the aim is a normal attack, which always has its line.
    character->SetLinkRangeActivate(true);
    return;
  }
  const sim::PlayerSkillData* active = ActiveSkill(frame, playerRef);
  if (active == nullptr || IndicatorOf(active->StringId.View()) == nullptr) return;
  // The chain lightning strikes around the hero, not along the aim.
  character->SetLinkRangeActivate(active->StringId.View() != kElecSkill);
}

void RangeView::TryShowRangeGroup(const fw::Frame& frame) {
  const sim::PlayerSkillData* active = ActiveSkill(frame, playerRef);
  if (active == nullptr) return;
  // Without a row the groups stay hidden, as UpdateView left them just before.
  if (const SkillIndicator* indicator = IndicatorOf(active->StringId.View())) ShowGroups(indicator->keptWhileStriking);
}

void RangeView::AttackRangeCheck(const fw::Frame& frame) {
  // This is the current player's hero; UpdateView gets here only when that player is also this
  // view's.
  const fw::EntityRef hero = BattleFrame::Of(frame).GetCurrentCharacterEntity();
  const auto* model = frame.TryGet<sim::CharacterModel>(hero);
  if (model != nullptr && model->IsSkillState) {
    UpdateSkillRange(frame, hero);
  } else {
    UpdateNormalAttackRange(frame, hero);
  }
}

// Takes the drag from one of three sources: the local input turned from viewport to world points,
// the tutorial's input, or the positions stored in the simulation for a turn not played here. If
// no source applies, both points stay equal and the length is zero. Besides returning the aim it
// switches the groups, so callers must not show them again afterwards.
DragInfo RangeView::GetDragInfo(const fw::Frame& frame, fw::EntityRef character) {
  const BattleFrame& battle = BattleFrame::Of(frame);
  GameScene* scene = GameScene::Instance();
  const InputController* input = scene != nullptr ? scene->Get<InputController>() : nullptr;
  fw::FPVector2 start;
  fw::FPVector2 current;
  if (scene != nullptr && scene->IsPlayerTurn(frame)) {
    if (input != nullptr) {
      start = WorldPointOfViewport(input->dragStartPoint);
      current = WorldPointOfViewport(input->dragCurrentPoint);
    }
  } else if (battle.Globals().IsTutorialControl) {
    if (input != nullptr) {
      // In the tutorial the points are used as they are, without the camera's conversion.
      start = ToFP(input->dragStartPoint.x, input->dragStartPoint.y);
      current = ToFP(input->dragCurrentPoint.x, input->dragCurrentPoint.y);
    }
  } else if (const auto* model = frame.TryGet<sim::CharacterModel>(character)) {
    start = model->DragStartPos;
    current = model->DragCurrentPos;
  }

  fw::FP length = DragLaunch::Length(current - start);
  const sim::PlayerWeaponStat weapon = battle.GetCurPlayerWeaponStat();
  if (length < weapon.MinDistance) {
    ShowGroups(false);
    // The caller still goes on with this empty aim, but what it places is inside hidden groups.
    return {};
  }
  ShowGroups(true);
  if (length > weapon.MaxDistance) {
    // Shortens the drag but keeps its direction: from (0, 0) to (6, 8) with a maximum of 5, the
    // current point becomes (3, 4).
    current = start + (current - start).Normalized() * weapon.MaxDistance;
    length = weapon.MaxDistance;
  }
  // Points from the drag's current point back to its start, against the aim. Users of
  // dragDirection have to subtract or negate it to go along the aim.
  const fw::FPVector2 reversed = start - current;
  bool wall = false;
  if (const auto* hero = frame.TryGet<fw::Transform2D>(character)) {
    // The ray starts at the hero and covers just the limited aim, so a wall beyond its end gives
    // no warning. It runs along current - start, the same way as the aim line.
    wall = fw::Physics2D::Raycast(frame, hero->Position, (current - start).Normalized(), DragLaunch::Length(reversed),
                                  fw::Physics2D::GetMask(frame, {"Wall"}), fw::QueryKinds2D::All)
               .has_value();
  }
  return {length, reversed, wall};
}

RangeView::AimLook RangeView::LookOfAim(const fw::Frame& frame, fw::EntityRef hero) {
  AimLook look;
  if (const auto* placed = frame.TryGet<fw::Transform2D>(hero)) look.hero = placed->Position;
  // Also shows or hides the groups, by the length of the drag.
  look.drag = GetDragInfo(frame, hero);
  // Subtracting the reversed drag moves along the aim: a hero at (1, 1) with dragDirection (-3,
  // -4) aims at (4, 5).
  look.end = look.hero - look.drag.dragDirection;
  look.aim = AngleFromUp(-ToFloat(look.drag.dragDirection.X), -ToFloat(look.drag.dragDirection.Y));
  BattleFrame& stats = Readable(frame);
  const fw::PlayerRef player = stats.GetCurrentPlayerRef();
  const sim::PlayerWeaponStat weapon = stats.GetCurPlayerWeaponStat();
  // The range grows from the weapon's base with every unit the drag goes past the minimum.
  const fw::FP reach = weapon.BaseAttackRange + stats.GetTotalStat(player, sim::ETotalStat::AttackRange) *
                                                    (look.drag.distance - weapon.MinDistance);
  // With a base of 1, a range stat of 0.5, a minimum of 2 and a drag of 4, the reach is 1 + 0.5 *
  // 2 = 2 and the scale 4.
  look.scale = 2 * ToFloat(reach);
  look.sector = ToFloat(stats.GetTotalStat(player, sim::ETotalStat::AttackAngle));
  return look;
}

void RangeView::FollowAimLine(const fw::Frame& frame, const DragInfo& drag) {
  CharacterView* character = Character();
  if (character == nullptr) return;
  character->UpdateLinkRange(frame, drag.dragDirection);
  // The drag is not negated here, so the angle is half a turn from the aim's; the cast drops the
  // fraction of a degree.
  character->SetSpriteFlip(
      static_cast<std::int32_t>(AngleFromUp(ToFloat(drag.dragDirection.X), ToFloat(drag.dragDirection.Y))));
}

void RangeView::WarnOfWall(bool wallInTheWay) {
  if (CharacterView* character = Character()) character->SetLinkRangeWallCheck_Alpha(wallInTheWay);
}

void RangeView::UpdateNormalAttackRange(const fw::Frame& frame, fw::EntityRef hero) {
  ShowAttackController(true);
  ShowSkillControllers(false);
  const AimLook look = LookOfAim(frame, hero);
  if (attackRangeController) attackRangeController->SetWallCheck(look.drag.isWallDir);
  WarnOfWall(look.drag.isWallDir);
  FollowAimLine(frame, look.drag);
  // Checked only now, because the hero's aim line and its wall warning must work without an
  // indicator too.
  if (!attackRangeController) return;
  attackRangeController->SetCentralAngle(look.sector);
  attackRangeController->SetPosition({ToFloat(look.end.X), ToFloat(look.end.Y), 0});
  attackRangeController->SetTargetAngle(look.aim);
  attackRangeController->SetScale(look.scale);
}

void RangeView::UpdateSkillRange(const fw::Frame& frame, fw::EntityRef hero) {
  ShowSkillControllers(true);
  ShowAttackController(false);
  const AimLook look = LookOfAim(frame, hero);
  // A skill that carries the hero goes through walls: no warning.
  if (!isMoveSkill) {
    for (auto& controller : skillRangeControllerList) {
      if (controller) controller->SetWallCheck(look.drag.isWallDir);
    }
    WarnOfWall(look.drag.isWallDir);
  }
  FollowAimLine(frame, look.drag);
  // A skill that carries the hero strikes around it, not at the aim's end.
  const fw::FPVector2 at = isMoveSkill ? look.hero : look.end;
  for (auto& controller : skillRangeControllerList) {
    if (!controller) continue;
    controller->SetCentralAngle(look.sector);
    controller->SetTargetAngle(look.aim);
    controller->SetPosition({ToFloat(at.X), ToFloat(at.Y), 0});
    controller->SetScale(look.scale);
  }
}

// Both groups switch together; which kind of range appears is chosen on the controllers, by the
// two methods below.
void RangeView::ShowGroups(bool shown) {
  Show(normalAttackRangeGroup, shown);
  Show(skillRangeGroup, shown);
}

void RangeView::ShowSkillControllers(bool shown) {
  for (auto& controller : skillRangeControllerList) {
    if (controller) controller->gameObject().SetActive(shown);
  }
}

void RangeView::ShowAttackController(bool shown) {
  if (attackRangeController) attackRangeController->gameObject().SetActive(shown);
}

// Looked up on each call instead of being stored, since the hero's view may not exist yet or may
// be gone; callers handle null.
CharacterView* RangeView::Character() const {
  GameScene* scene = GameScene::Instance();
  engine::GameObject* view = scene != nullptr ? scene->GetView(characterEntityRef) : nullptr;
  return view != nullptr ? view->GetComponent<CharacterView>() : nullptr;
}

// Copies only the template's links. Spawned indicators, player and hero stay at their defaults, so
// the copy builds its own on activation.
engine::Component& RangeView::CloneInto(engine::GameObject& target) const {
  auto& copy = target.AddComponent<RangeView>();
  copy.normalAttackRangeGroup = normalAttackRangeGroup;
  copy.skillRangeGroup = skillRangeGroup;
  return copy;
}

// The copied links still point into the source's tree until this moves them to the clone's.
void RangeView::RemapReferences(const engine::CloneMap& map) {
  Remap(normalAttackRangeGroup, map);
  Remap(skillRangeGroup, map);
}

}  // namespace bc::battle
