/*
 * Turns the current skill into pooled range indicators and effects. The stored skill's id picks a
 * row of pool keys, and one layout routine decides how many copies to spawn, at which turns and at
 * what scale. Ranges and effects share that routine through a spawn callback, so an indicator and
 * its effect follow the same upgrades. Setting the skill refreshes the ranges at once, while
 * effects wait for their own call.
 */
#include "battle/views/weapon_shifter.h"

#include "battle/effects/ps_object_pool_manager.h"
#include "battle/effects/remap_refs.h"
#include "battle/scene/fixed_point_conversion.h"
#include "battle/views/weapon_fan.h"
#include "platform/engine/tween/tweens.h"

namespace bc::battle {

namespace {

// The brush weapon's skill and its two layout upgrades.
constexpr std::string_view kBrushSkill = "WST_000001";
constexpr std::string_view kFanUpgrade = "WU_000003";
constexpr std::string_view kStretchUpgrade = "WU_000004";
constexpr double kEffectSeconds = 5;

struct SkillKeys {
  std::string_view skill;
  std::string_view range;
  std::string_view effect;
};

// A skill without a row here gets neither range nor effect.
constexpr SkillKeys kSkillKeys[] = {
    {kBrushSkill, "Range_Brush", "PlumSword_Skill"},
    {"WST_000003", "Range_Ocean", "OceanSword_Skill"},
    {"WST_000005", "Range_Fire", "FireSword_Skill"},
};

const SkillKeys* KeysOf(std::string_view skill) {
  for (const SkillKeys& keys : kSkillKeys) {
    if (keys.skill == skill) return &keys;
  }
  return nullptr;
}

}  // namespace

void WeaponShifter::SetCurPlayerSkillData(const sim::PlayerSkillData& skill,
                                          const std::vector<sim::PlayerSkillData>& upgrades) {
  curWeaponSkillData = skill;
  curWeaponUpradeList = upgrades;
  // The layout reads the stored skill and upgrades, so both are assigned first.
  SetActiveSkillRange();
}

// The result points into the upgrade list and is valid only until that list is replaced.
const sim::PlayerSkillData* WeaponShifter::FindUpgrade(std::string_view code) const {
  for (const sim::PlayerSkillData& upgrade : curWeaponUpradeList) {
    if (upgrade.StringId.View() == code) return &upgrade;
  }
  return nullptr;
}

engine::GameObject* WeaponShifter::SpawnRange(std::string_view key) {
  PSObjectPoolManager* pools = PSObjectPoolManager::instance();
  if (pools == nullptr) return nullptr;
  PSObject* range = pools->SpawnObject(key, {}, kNoRotation, skillRangeGroup.Get(),
                                       ToFloat(curWeaponSkillData.ValueA), true);
  if (range == nullptr) return nullptr;
  range->gameObject().transform().localPosition = {};
  return &range->gameObject();
}

engine::GameObject* WeaponShifter::SpawnEffect(std::string_view key, float turn) {
  PSObjectPoolManager* pools = PSObjectPoolManager::instance();
  if (pools == nullptr) return nullptr;
  const engine::Vector3 position = objCharacterModel ? objCharacterModel->position() : engine::Vector3{};
  const engine::Quaternion weapon = objWeaponModel ? objWeaponModel->rotation() : engine::Quaternion::identity();
  // Multiplying on the right applies the turn about the weapon's own z axis, so a fan stays
  // centred on wherever the weapon points.
  const engine::Quaternion rotation = weapon * engine::Quaternion::AngleAxis(turn, {0, 0, 1});
  PSObject* effect = pools->SpawnObject(key, position, rotation, nullptr, ToFloat(curWeaponSkillData.ValueA), true);
  if (effect == nullptr) return nullptr;
  effect->ReturnDelay(kEffectSeconds);
  return &effect->gameObject();
}

void WeaponShifter::LayOut(bool brush, const std::function<engine::GameObject*(float turn)>& spawn) const {
  if (!brush) {
    spawn(0);
    return;
  }
  // The fan wins when both upgrades are held, and the stretch is then ignored. A fan whose count
  // yields no turns spawns nothing, with no fallback to a single copy.
  if (const sim::PlayerSkillData* fan = FindUpgrade(kFanUpgrade)) {
    for (float turn : FanTurns(fan->ValueA, fan->ValueB)) spawn(turn);
  } else if (const sim::PlayerSkillData* stretch = FindUpgrade(kStretchUpgrade)) {
    if (engine::GameObject* stretched = spawn(0)) {
      const fw::FP size = curWeaponSkillData.ValueA;
      // Skill size 2 with a stretch of 1.5 gives scale (2, 3, 0): the upgrade multiplies the
      // length and leaves the width.
      stretched->transform().localScale = {ToFloat(size), ToFloat(stretch->ValueA * size), 0};
    }
  } else {
    spawn(0);
  }
}

void WeaponShifter::SetActiveSkillRange() {
  if (skillRangeGroup) {
    // Runs before the lookup, so switching to a skill without a row still clears the old
    // indicators, and before spawning, so the new ones are not returned with them.
    for (PSObject* shown : skillRangeGroup->GetComponentsInChildren<PSObject>(true)) shown->Return();
  }
  const SkillKeys* keys = KeysOf(curWeaponSkillData.StringId.View());
  if (keys == nullptr) return;
  LayOut(keys->skill == kBrushSkill, [this, keys](float turn) {
    engine::GameObject* range = SpawnRange(keys->range);
    // Ranges spawn unrotated under the group and are turned here, unlike effects, which take their
    // turn as part of the spawn rotation.
    if (range != nullptr) range->transform().TurnAboutForward(turn);
    return range;
  });
}

void WeaponShifter::A_WeaponEffect() {
  const SkillKeys* keys = KeysOf(curWeaponSkillData.StringId.View());
  if (keys == nullptr) return;
  LayOut(keys->skill == kBrushSkill, [this, keys](float turn) { return SpawnEffect(keys->effect, turn); });
}

void WeaponShifter::SetWeaponFadeOut() {
  if (anim) anim->SetTrigger("DoWeaponShift");
}

void WeaponShifter::SetGhostEffect(bool ghost) {
  const float alpha = ghost ? 0.0f : 1.0f;
  for (const auto& ref : weaponSpriteList) {
    engine::SpriteRenderer* sprite = ref.Get();
    if (sprite == nullptr) continue;
    // Only alpha is written, so each sprite keeps its red, green and blue.
    engine::tween::To<float>([sprite] { return sprite->color.a; }, [sprite](float a) { sprite->color.a = a; }, alpha,
                             kGhostFadeSeconds, sprite);
  }
}

// The copied references still point at the source's objects until RemapReferences runs. No ranges
// are laid out for the copy here, though it carries the skill data.
engine::Component& WeaponShifter::CloneInto(engine::GameObject& target) const {
  auto& copy = target.AddComponent<WeaponShifter>();
  copy.weaponSprite = weaponSprite;
  copy.weaponHandleSprite = weaponHandleSprite;
  copy.weaponTrailSprite = weaponTrailSprite;
  copy.anim = anim;
  copy.objCharacterModel = objCharacterModel;
  copy.objWeaponModel = objWeaponModel;
  copy.skillRangeGroup = skillRangeGroup;
  copy.curWeaponSkillData = curWeaponSkillData;
  copy.curWeaponUpradeList = curWeaponUpradeList;
  copy.weaponSpriteList = weaponSpriteList;
  return copy;
}

// Covers each reference field that CloneInto copies; a new one belongs in both, or the clone would
// keep driving the source's object.
void WeaponShifter::RemapReferences(const engine::CloneMap& map) {
  Remap(weaponSprite, map);
  Remap(weaponHandleSprite, map);
  Remap(weaponTrailSprite, map);
  Remap(anim, map);
  Remap(objCharacterModel, map);
  Remap(objWeaponModel, map);
  Remap(skillRangeGroup, map);
  RemapAll(weaponSpriteList, map);
}

}  // namespace bc::battle
