/*
 * Loads a weapon's clip timings from JSON, dispatches attack and skill calls to the weapon asset
 * behind an id, and holds the replaceable hit rules. ReadBody checks the clips at load time, so
 * the timing getters can work without checks of their own. The play calls answer true when there
 * is nothing left to do.
 */
#include "sim/weapons/weapon_base.h"

#include "platform/core/errors.h"
#include "platform/core/statics.h"
#include "sim/heroes/player_spawn.h"
#include "sim/state/asset_getter.h"
#include "sim/state/battle_frame.h"
#include "sim/state/events.h"
#include "sim/state/json_fields.h"
#include "sim/state/tools.h"

namespace bc::sim {
namespace {

// The static lives inside a function so that it is built on first use, whichever static
// initialiser asks for it first.
std::shared_ptr<WeaponHitRules>& InstalledHitRules() {
  static std::shared_ptr<WeaponHitRules> rules;
  return rules;
}

const core::StaticReset kReset{"sim.WeaponHitRules", [] { InstalledHitRules().reset(); }};

// An unknown key gives 0 instead of an error. The transparent comparator lets a string_view be
// looked up without building a string.
float Lookup(const std::map<std::string, float, std::less<>>& map, std::string_view key) {
  const auto it = map.find(key);
  return it == map.end() ? 0.0f : it->second;
}

// Requires 0 <= action < length: an action at 0.25 in a clip of 0.75 passes, one at 0.75 throws.
// The negated comparison also rejects NaN in either value.
void RequireClip(const WeaponBase& w, std::string_view clip) {
  const auto length = w.AnimationLengthDict.find(clip);
  const auto action = w.AnimationEventLengthDict.find(clip);
  if (length == w.AnimationLengthDict.end() || action == w.AnimationEventLengthDict.end() || !(action->second < length->second) ||
      action->second < 0.0f) {
    throw core::FormatException("weapon clip '" + std::string(clip) + "' needs a length and an action time below it");
  }
}

}  // namespace

void WeaponBase::SpawnRangeEntity(fw::Frame& f, PlayerRef playerRef, std::int32_t id) const {
  const int slot = playerRef.Slot();
  if (slot < 0 || slot >= kPlayerSlots) return;
  PlayerSpawn::SpawnRangeEntity(f, playerRef, id);
}

// The result is true on all paths, so a weapon can end its play with a direct return of this call.
// The move event goes out even when the hero has no CharacterModel.
bool WeaponBase::SetBattleEndState(fw::Frame& f) const {
  auto& b = BattleFrame::Of(f);
  const EntityRef hero = b.GetCurrentCharacterEntity();
  f.RaiseEvent(EventCharacterMove{.CharacterEntityRef = hero, .IsInterpolate = false});
  if (auto* cm = f.TryGet<CharacterModel>(hero)) {
    cm->IsSkillState = false;
    cm->MCharacterState = ECharacterState::Idle;
  }
  return true;
}

FP WeaponBase::ClipLength(std::string_view clip) const { return Tools::ConvertToFP(Lookup(AnimationLengthDict, clip)); }

FP WeaponBase::ActionThreshold(std::string_view clip) const {
  return Tools::ConvertToFP(Lookup(AnimationLengthDict, clip) - Lookup(AnimationEventLengthDict, clip));
}

void WeaponBase::ReadBody(const core::Json& body, WeaponBase& weapon, bool needsSkillClip) {
  const char* record = "WeaponBase";
  ReadJsonField(body, record, "animatorPath", weapon.animatorPath);
  std::map<std::string, float> lengths;
  std::map<std::string, float> actions;
  ReadJsonField(body, record, "AnimationLengthDict", lengths);
  ReadJsonField(body, record, "AnimationEventLengthDict", actions);
  // insert keeps entries that are already present, so a clip the weapon has before the read is not
  // overwritten.
  weapon.AnimationLengthDict.insert(lengths.begin(), lengths.end());
  weapon.AnimationEventLengthDict.insert(actions.begin(), actions.end());
  // The curve is optional; without the key the weapon keeps the one it has.
  if (body.is_object() && body.contains("moveFPCurve")) weapon.moveFPCurve = fw::FPAnimationCurve::FromJson(body.at("moveFPCurve"));
  ReadJsonField(body, record, "moveCurveSpeed", weapon.moveCurveSpeed);
  // These checks read the filled dictionaries and so must follow the inserts. The skill clip is
  // demanded only of weapons that need it.
  RequireClip(weapon, kAttackClip);
  if (needsSkillClip) RequireClip(weapon, kSkillClip);
}

// Gives null both for a missing asset and for one that is not a WeaponBase.
const WeaponBase* GetWeaponAsset(const fw::Frame& f, std::int32_t weaponId) {
  return dynamic_cast<const WeaponBase*>(AssetGetter::GetWeaponData(f, weaponId));
}

void WeaponPlay::InitSkillState(fw::Frame& f, std::int32_t weaponId) {
  if (const auto* w = GetWeaponAsset(f, weaponId)) w->InitSkillState(f);
}

bool WeaponPlay::PlayAttack(fw::Frame& f, std::int32_t weaponId) {
  const auto* w = GetWeaponAsset(f, weaponId);
  // A missing weapon counts as finished, so a caller that repeats the call until it gets true is
  // not held up.
  return w == nullptr || w->PlayAttack(f);
}

bool WeaponPlay::PlaySkill(fw::Frame& f, std::int32_t weaponId) {
  const auto* w = GetWeaponAsset(f, weaponId);
  return w == nullptr || w->PlaySkill(f);
}

// The reference to installed rules lasts only while they stay installed, so fetch it again for
// each use rather than keeping it.
WeaponHitRules& WeaponHitRules::Current() {
  static WeaponHitRules defaults;
  auto& rules = InstalledHitRules();
  return rules ? *rules : defaults;
}

// Replaces the earlier rules and gives up this holder's share in them; a null pointer brings the
// defaults back.
void WeaponHitRules::Install(std::shared_ptr<WeaponHitRules> rules) { InstalledHitRules() = std::move(rules); }

}  // namespace bc::sim
