#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/json.h"
#include "platform/sim_framework/assets/asset_store.h"
#include "platform/sim_framework/ecs/frame.h"
#include "platform/sim_framework/fp/fp_animation_curve.h"
#include "sim/heroes/character_model_ops.h"
#include "sim/state/value_types.h"

namespace bc::sim {

// The names of the base clips the rules time themselves on.
inline constexpr std::string_view kAttackClip = "Base_Attack";
inline constexpr std::string_view kSkillClip = "Base_Skill";

// The weapon of a hero: its baked animation timing, its travel curve and
// the play of its normal attack and weapon skill in the battle section.
// Stateless: every bit of progress is in the battle section's component,
// the hero and the skill entry.
class WeaponBase : public fw::AssetObject, public IHeroMoveCurve {
 public:
  std::string animatorPath;
  // Length in seconds of each clip, and the time of its "Action" event, by
  // the base clip name the weapon's clip replaces.
  std::map<std::string, float, std::less<>> AnimationLengthDict;
  std::map<std::string, float, std::less<>> AnimationEventLengthDict;
  fw::FPAnimationCurve moveFPCurve;
  float moveCurveSpeed = 1.0f;

  // Creates the hero's range indicator and links it to the hero.
  virtual void SpawnRangeEntity(fw::Frame& f, PlayerRef playerRef, std::int32_t id) const;
  virtual void DestroyRangeEntity(fw::Frame&) const {}
  virtual bool HideSkillRange(fw::Frame&) const { return false; }
  virtual bool PlayAttack(fw::Frame&) const { return true; }
  virtual bool PlaySkill(fw::Frame&) const { return true; }
  virtual void InitAttackState(fw::Frame&) const {}
  virtual void InitSkillState(fw::Frame&) const {}
  // Back to Idle after the attack: the hero stops interpolating and leaves
  // its skill state.
  bool SetBattleEndState(fw::Frame& f) const;

  FP EvaluateMoveCurve(FP t) const override { return moveFPCurve.Evaluate(t); }
  float MoveCurveSpeed() const override { return moveCurveSpeed; }

  // L(k): the clip's length; A(k): the remaining clip time below which the
  // play is past the clip's action point.
  FP ClipLength(std::string_view clip) const;
  FP ActionThreshold(std::string_view clip) const;

  // Reads the authored fields of a weapon body. The attack clip (and, when
  // asked, the skill clip) must have a length and an action time below it;
  // otherwise the asset is broken and FormatException is raised.
  static void ReadBody(const core::Json& body, WeaponBase& weapon, bool needsSkillClip);
};

// The weapon asset of a weapon id, or nullptr.
const WeaponBase* GetWeaponAsset(const fw::Frame& f, std::int32_t weaponId);

// The weapon calls of the battle section, for the current player's weapon;
// a weapon id without an asset is done at once.
struct WeaponPlay {
  static void InitSkillState(fw::Frame& f, std::int32_t weaponId);
  static bool PlayAttack(fw::Frame& f, std::int32_t weaponId);
  static bool PlaySkill(fw::Frame& f, std::int32_t weaponId);
};

// What weapon skills need of the projectiles family: breaking a projectile
// they strike. The default stands for a battle without projectiles.
class WeaponHitRules {
 public:
  virtual ~WeaponHitRules() = default;
  virtual void DestroyProjectile(fw::Frame&, EntityRef) {}

  static WeaponHitRules& Current();
  static void Install(std::shared_ptr<WeaponHitRules> rules);
};

// Registers W_000001 .. W_000008 under their class names.
void RegisterWeaponAssetTypes(fw::AssetStore& store);

}  // namespace bc::sim
