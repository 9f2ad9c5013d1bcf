/*
 * Shows one hero on the battlefield by reacting to simulation events and by polling the predicted
 * frame on each view update. Events start one-off things such as animation triggers, sounds,
 * floating texts, pooled effects and bar fades, while polling drives the turn countdown and the
 * full-mana look. Most handlers first compare the event's entity with their own, because an event
 * reaches the views of other heroes too. Pooled figures and shield orbs that stay up are held in
 * members and given back when replaced or ended. References, the HUD, the camera and the pools may
 * be absent, and the affected step is then skipped.
 */
#include "battle/views/character_view.h"

#include <cmath>
#include <numbers>
#include <string>

#include <fmt/format.h>

#include "battle/effects/damage_font.h"
#include "battle/effects/ps_object_pool_manager.h"
#include "battle/scene/camera_controller.h"
#include "battle/scene/character_dead_controller.h"
#include "battle/scene/character_tutorial_controller.h"
#include "battle/scene/game_scene.h"
#include "battle/scene/sound_controller.h"
#include "battle/ui/main_ui.h"
#include "battle/views/view_math.h"
#include "data/tables/rows/weapon_rows.h"
#include "data/tables/table_loader.h"
#include "platform/async/delay.h"
#include "platform/async/forget.h"
#include "platform/engine/engine.h"
#include "platform/engine/render/text_mesh.h"
#include "platform/engine/tween/tweens.h"
#include "platform/sim_framework/physics2d/transform2d.h"
#include "shell/Manager/sound_manager.h"
#include "sim/sections/section_components.h"
#include "sim/skills/player_skill_data.h"
#include "sim/state/battle_frame.h"

namespace bc::battle {

namespace {

using engine::Vector3;

void PlaySound(std::string_view clip) {
  if (shell::SoundManager* sound = BattleSoundManager()) sound->PlayEffect(clip);
}

// The clip is taken as an owned string because the coroutine resumes after its caller has
// returned, when a view of the caller's text might dangle.
async::Task<void> PlaySoundAfter(double seconds, std::string clip) {
  co_await async::Delay(async::FromSeconds(seconds), async::DelayType::DeltaTime);
  PlaySound(clip);
}

MainUI* Hud() {
  GameScene* scene = GameScene::Instance();
  return scene != nullptr ? scene->Get<MainUI>() : nullptr;
}

CameraController* BattleCamera() {
  GameScene* scene = GameScene::Instance();
  return scene != nullptr ? scene->Get<CameraController>() : nullptr;
}

// Spawns a pooled effect with the template's own scale, facing the camera.
template <typename T = PSObject>
T* SpawnPooled(std::string_view key, const Vector3& position, engine::GameObject* parent = nullptr) {
  PSObjectPoolManager* pools = PSObjectPoolManager::instance();
  return pools != nullptr ? pools->SpawnObject<T>(key, position, kNoRotation, parent, 0, true) : nullptr;
}

// Null for a player outside the slot range. The result points into the frame's globals, so it must
// not be kept longer than the frame.
const sim::PlayerWeaponStat* WeaponStatOf(const fw::Frame& frame, fw::PlayerRef player) {
  const int slot = player.Slot();
  if (slot < 0 || slot >= sim::kPlayerSlots) return nullptr;
  return &sim::BattleFrame::Of(frame).Globals().PlayerWeaponStats[slot];
}

// Null when the player has no valid slot, so callers test the row before using it.
std::shared_ptr<const data::WeaponTable> WeaponRowOf(const fw::Frame& frame, fw::PlayerRef player) {
  const sim::PlayerWeaponStat* stat = WeaponStatOf(frame, player);
  return stat != nullptr ? data::TableLoader::GetTable<data::WeaponTable>(stat->WeaponId) : nullptr;
}

// The stat lookup only reads the frame.
fw::FP TotalStat(const fw::Frame& frame, fw::PlayerRef player, sim::ETotalStat stat) {
  return const_cast<sim::BattleFrame&>(sim::BattleFrame::Of(frame)).GetTotalStat(player, stat);
}

// The look of one active skill: scaleFactor multiplies the size worked out from the skill's data,
// and an empty sound means that no clip is played.
struct ActiveSkillEffect {
  std::string_view skillId;
  std::string_view key;
  float scaleFactor;
  std::string_view sound;
};

// Keyed on the weapon skill ids the simulation writes into the active skill
// entry (the WeaponSkillTable's StringId).
constexpr ActiveSkillEffect kActiveSkillEffects[] = {
    {"WST_000001", "PlumSword_Skill", 1, {}},
    {"WST_000002", "OceanSword_Skill", 1, {}},
    {"WST_000003", "FireSword_Skill", 1, {}},
    {"WST_000005", "OniSword_Skill", 1, {}},
    {"WST_000007", "BrushSword_Skill", 2, "ingame_tovik_brush_ultimate"},
};

}  // namespace

void CharacterView::OnInitialize() {
  BaseEntityViewComponent::OnInitialize();
  // These use the default and are held back while the view object is inactive, so a hidden hero
  // shows no floating texts and plays no animation for them.
  Subscribe(&CharacterView::OnCharacterMove);
  Subscribe(&CharacterView::OnCharacterSkillEnd);
  Subscribe(&CharacterView::OnCharacterTakeDamage);
  Subscribe(&CharacterView::OnCharacterHeal);
  Subscribe(&CharacterView::OnCharacterHit);
  Subscribe(&CharacterView::OnCharacterEvadeAttack);
  Subscribe(&CharacterView::OnCharacterBlockAttack);
  Subscribe(&CharacterView::OnCharacterScale);
  Subscribe(&CharacterView::OnCharacterAttack);
  Subscribe(&CharacterView::OnCharacterSkill);
  Subscribe(&CharacterView::OnCharacterLevelUp);
  Subscribe(&CharacterView::OnCharacterDeath);
  Subscribe(&CharacterView::OnTurnTimeout);
  Subscribe(&CharacterView::OnShieldActivate);
  Subscribe(&CharacterView::OnCharacterManaBar);
  Subscribe(&CharacterView::OnCharacterGhost);
  Subscribe(&CharacterView::OnSetAnimSpeed);
  Subscribe(&CharacterView::OnSpawnActiveSkillEffect);
  // A hidden hero's view object is inactive and must still be shown again.
  Subscribe(&CharacterView::OnCharacterHide, false);
  // The tutorial figure is a pooled object of its own, so it can appear while the hero's object is
  // inactive.
  Subscribe(&CharacterView::OnSpawnTutorialWeapon, false);
}

void CharacterView::OnActivate(const fw::Frame& frame) {
  BaseEntityViewComponent::OnActivate(frame);
  RefreshHealthBar(frame);
  const sim::CharacterModel* model = ModelIn(frame);
  // Without a model there is no player to look up, so the name, mana bar and death look stay as
  // they are.
  if (model == nullptr) return;
  SetPlayerName(fmt::format("{0}P", model->MPlayerRef.Number));
  if (mpBar) mpBar->set_fillAmount(0);
  const int slot = model->MPlayerRef.Slot();
  if (slot < 0 || slot >= sim::kPlayerSlots) return;
  // The view may be activated for a hero who is already dead, so the look is rebuilt from state
  // here instead of waiting for a death event. The activation frame stands in when there is no
  // predicted one.
  if (sim::BattleFrame::Of(frame).Globals().PlayData[slot].IsDead) {
    const fw::Frame* predicted = PredictedFrame();
    ShowDeathLook(predicted != nullptr ? *predicted : frame, model->MPlayerRef);
  }
}

void CharacterView::OnDeactivate() {
  BaseEntityViewComponent::OnDeactivate();
  // Undoes what a ghost or death event left behind, so the view object does not carry it into its
  // next activation.
  if (weaponCharacter) weaponCharacter->SetGhostEffect(false);
  ReleaseGhostFigure();
}

void CharacterView::OnUpdateView() {
  BaseEntityViewComponent::OnUpdateView();
  const fw::Frame* frame = PredictedFrame();
  if (objShieldEffectGroup) {
    const engine::Engine* engine = engine::Engine::Current();
    const double delta = engine != nullptr ? engine->Time().DeltaTime() : 0;
    // Scaled by the frame time, so the ring turns at the same speed at any frame rate.
    objShieldEffectGroup->transform().TurnAboutForward(kShieldRingDegreesPerSecond * static_cast<float>(delta));
  }
  if (frame != nullptr) {
    UpdateTurnTimer(*frame);
    UpdateManaFull(*frame);
  }
  // The orbs are children of the ring and would turn with it. Resetting their world rotation after
  // the ring has moved keeps them upright while they circle.
  for (auto& orb : shieldEffectList) {
    if (orb) orb->gameObject().set_rotation(engine::Quaternion::identity());
  }
}

// ---- operations other views call

void CharacterView::SetPlayerName(const std::string& name) {
  if (playerName) playerName->text = name;
}

// The aim line and the marker at its end are switched together, so neither is left on screen
// alone.
void CharacterView::SetLinkRangeActivate(bool active) {
  if (moveRange) moveRange->set_enabled(active);
  if (objRangeLink) objRangeLink->SetActive(active);
}

void CharacterView::SetLinkRangeWallCheck_Alpha(bool wallInTheWay) {
  if (!moveRange) return;
  const engine::MaterialHandle& material = moveRange->material();
  // The line is tinted black in both cases; only its alpha tells the player about the wall.
  if (material) material->SetColor("_Color", engine::Color{0, 0, 0, wallInTheWay ? 0.2f : 1.0f});
}

void CharacterView::UpdateLinkRange(const fw::Frame& frame, fw::FPVector2 dragDirection) {
  const auto* placed = frame.TryGet<fw::Transform2D>(entityRef());
  if (placed == nullptr) return;
  const fw::FPVector2 start = placed->Position;
  // The aim runs opposite to the drag: from (2, 3), a drag of (1, 0) puts the end at (1, 3).
  const fw::FPVector2 end = start - dragDirection;
  const Vector3 from = ToVector3(start);
  const Vector3 to = ToVector3(end);
  if (moveRange) {
    // Point 1 is written below, so the line needs at least two points; a longer line keeps its
    // count.
    if (moveRange->positionCount() < 2) moveRange->set_positionCount(2);
    moveRange->SetPosition(0, from);
    moveRange->SetPosition(1, to);
  }
  if (objRangeLink) objRangeLink->set_position(to);
}

void CharacterView::SetSpriteFlip(std::int32_t angle) {
  if (!characterSprite) return;
  // 0 to 180 and 360 face one way, 181 to 359 the other. An angle outside 0 to 360, such as -90,
  // leaves the flip as it was.
  if ((angle >= 0 && angle <= 180) || angle == 360) {
    characterSprite->flipX = false;
  } else if (angle >= 181 && angle <= 359) {
    characterSprite->flipX = true;
  }
}

// ---- event reactions

void CharacterView::OnCharacterMove(const fw::Frame&, const sim::EventCharacterMove& event) {
  if (event.CharacterEntityRef != entityRef()) return;
  FadeBars(true);
  CameraController* camera = BattleCamera();
  // The flag splits the event in two: set, it starts the move with camera follow, animation, trail
  // and sound; clear, it ends the move by letting the trail run out and releasing the camera.
  if (event.IsInterpolate) {
    if (camera != nullptr) {
      camera->PlayZoom(true);
      camera->PlayFollow(&gameObject());
    }
    if (anim) {
      // A trigger stays pending until a transition uses it, so leftovers from an earlier attack or
      // skill are cleared before they can interrupt the move.
      anim->ResetTrigger("DoAttack");
      anim->ResetTrigger("DoSkill");
      anim->ResetTrigger("DoSkillEnd");
      anim->SetTrigger("DoMove");
    }
    if (weaponCharacter) {
      // Switching the trail off first gives it a fresh start even if the previous move's trail is
      // still on.
      weaponCharacter->SetTrailActive(false);
      weaponCharacter->SetTrailActive(true);
    }
    PlaySound("ingame_tovik_move");
    return;
  }
  // Forget lets the delayed switch-off run on by itself, so the camera is released at once.
  if (weaponCharacter) async::Forget(weaponCharacter->SetTrailEffect_DelayOff(kTrailOffSeconds));
  if (camera != nullptr) {
    camera->PlayZoom(false);
    camera->StopFollow();
  }
}

void CharacterView::OnCharacterSkillEnd(const fw::Frame&, const sim::EventCharacterSkillEnd& event) {
  if (event.CharacterEntityRef != entityRef() || !anim) return;
  anim->SetTrigger("DoSkillEnd");
  // The trigger would wait for a transition; Play enters the idle state directly.
  anim->Play("Idle");
}

void CharacterView::OnCharacterTakeDamage(const fw::Frame&, const sim::EventCharacterTakeDamage& event) {
  if (event.DamagedEntityRef != entityRef()) return;
  // The bar is read from the predicted frame, while the floating number comes from the event, so
  // the text still shows the hit's own damage.
  if (const fw::Frame* predicted = PredictedFrame()) RefreshHealthBar(*predicted);
  if (DamageFont* text = SpawnFloatingText()) text->SetText(ToFloat(event.Damage), true, false);
  if (shell::SoundManager* sound = BattleSoundManager()) {
    sound->PlayRandomEffect("ingame_tovik_damage_01,ingame_tovik_damage_02");
  }
}

void CharacterView::OnCharacterHeal(const fw::Frame&, const sim::EventCharacterHeal& event) {
  if (event.HealEntityRef != entityRef()) return;
  if (const fw::Frame* predicted = PredictedFrame()) RefreshHealthBar(*predicted);
  // Dropping the 16 fraction bits rounds down to whole points: a heal of 12.75 shows as 12.
  if (DamageFont* text = SpawnFloatingText()) text->SetText_Heal(static_cast<int>(event.HealAmount.Raw() >> 16));
}

void CharacterView::OnCharacterHit(const fw::Frame&, const sim::EventCharacterHit& event) {
  // EnemyRef is the one that was hit, so the flash plays on the target's view.
  if (event.EnemyRef != entityRef() || !weaponCharacter) return;
  weaponCharacter->StartRoutine(weaponCharacter->DamageEffect());
}

void CharacterView::OnCharacterEvadeAttack(const fw::Frame&, const sim::EventCharacterEvadeAttack& event) {
  if (event.EvadeEntityRef != entityRef()) return;
  if (DamageFont* text = SpawnFloatingText()) text->SetText_Evade();
}

void CharacterView::OnCharacterBlockAttack(const fw::Frame&, const sim::EventCharacterBlockAttack& event) {
  if (event.BlockEntityRef != entityRef()) return;
  if (DamageFont* text = SpawnFloatingText()) text->SetText_Block();
}

void CharacterView::OnCharacterScale(const fw::Frame&, const sim::EventCharacterScale& event) {
  if (event.CharacterEntityRef != entityRef() || !weaponCharacter) return;
  const float s = ToFloat(event.ScaleValue);
  // Only the model is scaled, so the bars beside it keep their size.
  weaponCharacter->gameObject().transform().localScale = {s, s, 0};
}

void CharacterView::OnCharacterAttack(const fw::Frame&, const sim::EventCharacterAttack& event) {
  if (event.CharacterEntityRef != entityRef()) return;
  // The bars fade out for an attack or a skill and return with the next move event.
  FadeBars(false);
  if (anim) anim->SetTrigger("DoAttack");
  PlaySound("ingame_tovik_whoosh");
}

void CharacterView::OnCharacterSkill(const fw::Frame&, const sim::EventCharacterSkill& event) {
  if (event.CharacterEntityRef != entityRef()) return;
  FadeBars(false);
  if (anim) anim->SetTrigger("DoSkill");
  // The animation has already been started, so a missing verified frame costs only the weapon's
  // sound.
  const fw::Frame* verified = VerifiedFrame();
  if (verified == nullptr) return;
  const sim::CharacterModel* model = ModelIn(*verified);
  if (model == nullptr) return;
  if (const sim::PlayerWeaponStat* stat = WeaponStatOf(*verified, model->MPlayerRef)) PlaySkillCue(stat->WeaponId);
}

void CharacterView::OnCharacterLevelUp(const fw::Frame&, const sim::EventCharacterLevelUp&) {
  if (DamageFont* text = SpawnFloatingText()) text->SetText_LevelUp();
  if (PSObject* effect = SpawnPooled("FX_Ch_LevelUp", gameObject().position())) effect->ReturnDelay(2);
  PlaySound("ingame_tovik_levelup");
}

void CharacterView::OnCharacterDeath(const fw::Frame&, const sim::EventCharacterDeath& event) {
  if (event.CharacterEntityRef != entityRef()) return;
  if (const fw::Frame* verified = VerifiedFrame()) ShowDeathLook(*verified, event.TargetPlayerRef);
  GameScene* scene = GameScene::Instance();
  // Only the death of the scene's own player brings up the lobby button; another hero's death
  // changes just the look.
  if (scene != nullptr && event.TargetPlayerRef == scene->PlayerRef.Value()) {
    if (MainUI* hud = Hud()) hud->ShowLobbyBtn();
  }
}

void CharacterView::OnTurnTimeout(const fw::Frame&, const sim::EventTurnTimeout& event) {
  if (event.CharacterEntityRef != entityRef()) return;
  // The turn can run out in the middle of a drag, which would leave the aim line showing.
  SetLinkRangeActivate(false);
}

void CharacterView::OnShieldActivate(const fw::Frame&, const sim::EventShieldActivate& event) {
  if (event.CharacterEntityRef != entityRef()) return;
  // ShieldCount is the new total, not a change, so the old orbs go back first. Going from 3 to 2
  // returns three orbs and takes out two.
  PutAwayShieldOrbs();
  if (event.ShieldCount <= 0) {
    if (objShield) objShield->SetActive(false);
    return;
  }
  if (objShield) objShield->SetActive(true);
  SpawnShieldOrbs(event.ShieldCount);
}

void CharacterView::OnCharacterManaBar(const fw::Frame&, const sim::EventCharacterManaBar& event) {
  const fw::Frame* predicted = PredictedFrame();
  if (predicted == nullptr || !mpBar) return;
  const sim::CharacterModel* model = ModelIn(*predicted);
  if (model == nullptr || event.PlayerIndex != model->MPlayerRef.Number) return;
  const float maximum = ToFloat(event.CurrentPlayerWeaponMaxMana);
  // With 30 of 120 mana the bar fills to 0.25. A maximum of zero shows an empty bar instead of
  // dividing by it.
  mpBar->set_fillAmount(maximum > 0 ? ToFloat(event.CurrentPlayerWeaponCurMana) / maximum : 0);
}

void CharacterView::OnCharacterGhost(const fw::Frame&, const sim::EventCharacterGhost& event) {
  if (event.CharacterEntityRef != entityRef()) return;
  if (event.IsActive) {
    if (weaponCharacter) weaponCharacter->SetGhostEffect(true);
    // A figure still held from an earlier activation is returned before its reference is
    // overwritten; otherwise nothing here could give it back.
    ReleaseGhostFigure();
    auto* figure = SpawnPooled<CharacterHideController>("Character_hide", gameObject().position());
    // If the spawn failed, the reference is empty and later uses skip it.
    weaponTransitionController = engine::ObjectRef<CharacterHideController>(figure);
    const fw::Frame* predicted = PredictedFrame();
    if (figure != nullptr && predicted != nullptr) {
      if (const auto row = WeaponRowOf(*predicted, event.TargetPlayerRef)) figure->SetWeaponSprite(*row);
    }
    PlaySound("ingame_tovik_turn_over");
    return;
  }
  // Ending the ghost state reverses both steps above, then covers the change with a short effect
  // that returns itself.
  if (weaponCharacter) weaponCharacter->SetGhostEffect(false);
  ReleaseGhostFigure();
  if (PSObject* effect = SpawnPooled("FX_Ch_SkillTransition", gameObject().position())) effect->ReturnDelay(2);
}

void CharacterView::OnSetAnimSpeed(const fw::Frame&, const sim::EventSetAnimSpeed& event) {
  if (event.TargetRef != entityRef() || !anim) return;
  anim->SetFloat("AnimSpeed", ToFloat(event.AnimSpeed));
}

void CharacterView::OnSpawnActiveSkillEffect(const fw::Frame&, const sim::EventSpawnActiveSkillEffect& event) {
  if (event.CharacterEntityRef != entityRef()) return;
  const fw::Frame* verified = VerifiedFrame();
  if (verified == nullptr) return;
  auto& battle = const_cast<sim::BattleFrame&>(sim::BattleFrame::Of(*verified));
  const sim::_globals_& g = battle.Globals();
  // PlayerTurn indexes both Players and PlayerWeaponStats below, so it is checked before either is
  // read.
  if (g.PlayerTurn < 0 || g.PlayerTurn >= sim::kPlayerSlots) return;
  const fw::PlayerRef turnPlayer = g.Players[g.PlayerTurn];
  // The lookup only reads the frame.
  const sim::PlayerSkillData* skill = sim::SkillLookup::GetActiveSkillData(battle, turnPlayer);
  if (skill == nullptr) return;
  const ActiveSkillEffect* effect = nullptr;
  for (const auto& row : kActiveSkillEffects) {
    if (skill->StringId.View() == row.skillId) effect = &row;
  }
  // A skill id without a row, such as WST_000004, ends here with neither effect nor sound.
  if (effect == nullptr) return;
  const double dy = ToFloat(event.StartPos.Y) - ToFloat(event.TargetPos.Y);
  const double dx = ToFloat(event.StartPos.X) - ToFloat(event.TargetPos.X);
  // The effect turns toward the target, with straight below as zero: a target directly under the
  // start gives 90 - 90 = 0, one directly to its right gives 180 - 90 = 90.
  const auto theta = static_cast<float>(std::atan2(dy, dx) * 180 / std::numbers::pi - 90);
  // A ValueA of 1.5 with a scale rate of 2 gives 3, which the factor 2 of BrushSword_Skill doubles
  // to 6.
  const float scale = ToFloat(skill->ValueA * g.PlayerWeaponStats[g.PlayerTurn].ActiveSkillScaleRate) * effect->scaleFactor;
  if (PSObjectPoolManager* pools = PSObjectPoolManager::instance()) {
    PSObject* spawned = pools->SpawnObject(effect->key, gameObject().position(),
                                           engine::Quaternion::Euler(0, 0, theta), nullptr, scale, true);
    if (spawned != nullptr) spawned->ReturnDelay(5);
  }
  if (!effect->sound.empty()) PlaySound(effect->sound);
}

void CharacterView::OnCharacterHide(const fw::Frame&, const sim::EventCharacterHide& event) {
  if (event.CharacterEntityRef != entityRef()) return;
  // IsActive says that hiding is on, so the object takes the opposite state.
  gameObject().SetActive(!event.IsActive);
}

void CharacterView::OnSpawnTutorialWeapon(const fw::Frame&, const sim::EventSpawnTutorialWeapon& event) {
  if (event.CharacterEntityRef != entityRef()) return;
  auto* figure = SpawnPooled<CharacterTutorialController>("Character_tutorial", gameObject().position());
  if (figure == nullptr) return;
  if (const fw::Frame* predicted = PredictedFrame()) {
    if (const auto row = WeaponRowOf(*predicted, event.TargetPlayerRef)) figure->SetWeaponSprite(*row);
  }
  // Unlike the ghost figure, this one is not held in a member; it goes back to its pool by itself
  // after five seconds, with or without a weapon sprite.
  figure->ReturnDelay(5);
}

// ---- helpers

const sim::CharacterModel* CharacterView::ModelIn(const fw::Frame& frame) const {
  return frame.TryGet<sim::CharacterModel>(entityRef());
}

// Needs the bar, the model and a valid player slot; if one is missing, the bar keeps its last
// value.
void CharacterView::RefreshHealthBar(const fw::Frame& frame) {
  const sim::CharacterModel* model = ModelIn(frame);
  if (!hpBar || model == nullptr) return;
  const sim::PlayerWeaponStat* stat = WeaponStatOf(frame, model->MPlayerRef);
  if (stat == nullptr) return;
  // Current health is stored in the weapon stat, but the maximum has to be computed through the
  // total stat lookup.
  hpBar->SetHpBar(ToFloat(stat->CurHealth), ToFloat(TotalStat(frame, model->MPlayerRef, sim::ETotalStat::MaxHealth)),
                  0);
}

void CharacterView::FadeBars(bool fadeIn) {
  if (!nickNameAndHpBarGroup || engine::Engine::Current() == nullptr) return;
  // A new fade replaces one still running, so the last one asked for wins.
  for (auto& fade : fades_) fade->Kill();
  fades_.clear();
  const float end = fadeIn ? 1.0f : 0.0f;
  // The tween's getter and setter hold a reference to the widget's own color, so the widget has to
  // live as long as the fade; it is also handed over as the tween's target.
  const auto fadeAlpha = [this, end](engine::Color& color, const engine::Object* target) {
    fades_.push_back(engine::tween::To<float>([&color] { return color.a; }, [&color](float a) { color.a = a; }, end,
                                              kBarsFadeSeconds, target));
  };
  // Images, labels and text meshes are separate component types, so each needs its own pass.
  // Inactive ones are included, so they have the right alpha if shown later.
  for (auto* image : nickNameAndHpBarGroup->GetComponentsInChildren<engine::Image>(true)) fadeAlpha(image->color, image);
  for (auto* text : nickNameAndHpBarGroup->GetComponentsInChildren<engine::TextLabel>(true)) fadeAlpha(text->color, text);
  for (auto* text : nickNameAndHpBarGroup->GetComponentsInChildren<engine::TextMesh>(true)) fadeAlpha(text->color, text);
}

void CharacterView::ShowDeathLook(const fw::Frame& frame, fw::PlayerRef player) {
  // The model turns ghostly even when the pool has no figure to offer. The figure's sprite depends
  // on finding the player's weapon row.
  if (weaponCharacter) weaponCharacter->SetGhostEffect(true);
  auto* figure = SpawnPooled<CharacterDeadController>("Character_dead", gameObject().position());
  if (figure == nullptr) return;
  if (const auto row = WeaponRowOf(frame, player)) figure->SetWeaponSprite(*row);
}

void CharacterView::ReleaseGhostFigure() {
  if (weaponTransitionController) weaponTransitionController->Return();
  // Clearing the reference makes a second call harmless, which matters because ghost start, ghost
  // end and deactivation all come through here.
  weaponTransitionController = {};
}

void CharacterView::PutAwayShieldOrbs() {
  // Given back to the pool (not merely put away) so that every refresh
  // reuses the same instances.
  for (auto& orb : shieldEffectList) {
    if (orb) orb->Return();
  }
  shieldEffectList.clear();
}

void CharacterView::SpawnShieldOrbs(int count) {
  for (int i = 0; i < count; ++i) {
    // Spreads the orbs evenly on a circle of radius 1: four of them sit at 0, 90, 180 and 270
    // degrees, so the second lands at (0, 1).
    const double a = i * 360.0 / count * std::numbers::pi / 180;
    PSObject* orb = SpawnPooled("FX_Shield_Effect", gameObject().position(), objShieldEffectGroup.Get());
    // A failed spawn leaves a gap; the other orbs keep the places worked out from the full count.
    if (orb == nullptr) continue;
    orb->gameObject().transform().localPosition = {static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a)), 0};
    shieldEffectList.emplace_back(orb);
  }
}

void CharacterView::UpdateTurnTimer(const fw::Frame& frame) {
  const auto& battle = sim::BattleFrame::Of(frame);
  const sim::_globals_& g = battle.Globals();
  MainUI* hud = Hud();
  const auto hideCountdown = [this, hud] {
    if (hud != nullptr) hud->SetNoTimeAlert(false);
    if (objTimerCount) objTimerCount->SetActive(false);
  };
  // Outside the control section no countdown applies, so both the HUD alert and the hero's timer
  // are hidden.
  if (g.TurnSection != sim::EGameTurnSection::ControlSection) {
    hideCountdown();
    return;
  }
  const sim::CharacterModel* model = ModelIn(frame);
  // The partner's countdown is left as it is.
  if (model == nullptr || battle.GetCurrentPlayerRef() != model->MPlayerRef) return;
  // The timer lives on the current section's entity, not on the hero.
  const auto* control = frame.TryGet<sim::ControlSectionComponent>(g.SectionEntity);
  if (control == nullptr) return;
  // The countdown appears only for the last part of the turn; above the threshold it is hidden
  // again, as at the start of a new turn.
  if (control->CurTurnTimer.Raw() > kCountdownFromRaw) {
    hideCountdown();
    return;
  }
  if (hud != nullptr) hud->SetNoTimeAlert(true);
  if (objTimerCount) objTimerCount->SetActive(true);
  // Rounding up keeps 1 on screen until the time is really gone: 0.3 seconds left still shows 1.
  const int shown = control->CurTurnTimer.CeilToInt();
  if (textTimerCount) textTimerCount->text = std::to_string(shown);
  // This runs on each view update, so the sound is tied to a change of number: 2.9 and 2.1 both
  // show 3 and tick once, then 2.0 shows 2 and ticks again.
  if (shown != timeOutCount) {
    timeOutCount = shown;
    PlaySound("ingame_ui_timeover_count");
  }
}

void CharacterView::UpdateManaFull(const fw::Frame& frame) {
  const sim::_globals_& g = sim::BattleFrame::Of(frame).Globals();
  const sim::CharacterModel* model = ModelIn(frame);
  // A dead hero's materials are left alone, so the mana look does not overwrite the death look.
  if (model != nullptr && model->MCharacterState == sim::ECharacterState::Death) return;
  for (int i = 0; i < sim::kPlayerSlots; ++i) {
    // The hero's slot is found by its entity, and the same index then gives its weapon stats and
    // player.
    if (g.Characters[i] != entityRef()) continue;
    // Mana equal to the maximum counts as full, and so does anything above it.
    const bool full = !(g.PlayerWeaponStats[i].CurMana < TotalStat(frame, g.Players[i], sim::ETotalStat::MaxMana));
    if (weaponCharacter) weaponCharacter->SetManaFullMaterial(full);
    // While the hero is a ghost, the pooled figure shows the weapon as well, so it gets the same
    // material.
    if (weaponTransitionController) weaponTransitionController->SetManaFullMaterial(full);
    if (objManaFull) objManaFull->SetActive(full);
  }
}

// Keyed on the numeric weapon id, unlike the effect table, which uses skill ids. Ids without a
// case play nothing here.
void CharacterView::PlaySkillCue(std::int32_t weaponId) {
  switch (weaponId) {
    case 1:
      async::Forget(PlaySoundAfter(0.1, "ingame_tovik_plum_ultimate_01"));
      break;
    case 3:
      async::Forget(PlaySoundAfter(0.2, "ingame_tovik_fire_ultimate"));
      break;
    case 4:
      PlaySound("ingame_tovik_elec_ultimate");
      break;
    default:
      break;
  }
}

DamageFont* CharacterView::SpawnFloatingText() {
  // The text hangs from the bars' group, so without that group there is none, and callers check
  // for null.
  if (!nickNameAndHpBarGroup) return nullptr;
  auto* text = SpawnPooled<DamageFont>(DamageFont::kTypeName, nickNameAndHpBarGroup->position(),
                                       nickNameAndHpBarGroup.Get());
  // Set after the spawn, this replaces the position passed above and puts the text 2 units over
  // the group, so it moves along with the hero.
  if (text != nullptr) text->gameObject().transform().localPosition = {0, 2, 0};
  return text;
}

}  // namespace bc::battle
