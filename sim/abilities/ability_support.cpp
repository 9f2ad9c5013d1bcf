/*
 * Looks up heroes, positions and table rows for abilities and applies their common effects.
 * Lookups report a missing hero, transform or row as nullptr or an empty optional, and Toast and
 * Heal_Rate build on them, doing nothing when the lookup fails. ApplyStatEffects turns a list of
 * effect descriptions into weapon stat changes.
 */
#include "sim/abilities/ability_support.h"

#include "data/tables/table_loader.h"
#include "platform/sim_framework/physics2d/transform2d.h"
#include "sim/heroes/character_model_ops.h"
#include "sim/heroes/player_stats.h"
#include "sim/state/battle_frame.h"
#include "sim/state/events.h"

namespace bc::sim {

PlayerRef AbilitySupport::Partner(fw::Frame& f, const PlayerSkillData& d) { return BattleFrame::Of(f).GetOtherPlayerRef(d.MPlayerRef); }

CharacterModel* AbilitySupport::Character(fw::Frame& f, PlayerRef p) {
  return f.TryGet<CharacterModel>(BattleFrame::Of(f).GetCharacterEntity(p));
}

bool AbilitySupport::IsAlive(fw::Frame& f, PlayerRef p) {
  const auto* hero = Character(f, p);
  return hero != nullptr && hero->MCharacterState != ECharacterState::Death;
}

std::optional<FPVector2> AbilitySupport::PositionOf(fw::Frame& f, EntityRef e) {
  const auto* t = f.TryGet<fw::Transform2D>(e);
  if (t == nullptr) return std::nullopt;
  return t->Position;
}

std::optional<std::int32_t> AbilitySupport::AbilityRowId(const PlayerSkillData& d) {
  // Checked before GetTable, so without loaded game data an ability simply has no row and Toast
  // returns false.
  if (!data::TableLoader::GameDataCenter()) return std::nullopt;
  const auto row = data::TableLoader::GetTable<data::AbilityTable>(d.StringId.View());
  if (row == nullptr) return std::nullopt;
  return row->Id;
}

bool AbilitySupport::Toast(fw::Frame& f, const PlayerSkillData& d) {
  const auto id = AbilityRowId(d);
  if (!id) return false;
  f.RaiseEvent(EventAbilityToast{.Id = *id});
  return true;
}

void AbilitySupport::Heal_Rate(fw::Frame& f, PlayerRef p, FP rate) {
  // Asks only whether the hero exists, not IsAlive; an ability meant for living heroes has to
  // check that itself.
  if (auto* hero = Character(f, p)) CharacterModelOps::Heal_Rate(f, *hero, rate);
}

// With ValueA 5 and ValueB 2, an effect {A, Owner} adds 5 for the owner, and {B, Partner,
// Subtract} adds -2 for the partner.
void ApplyStatEffects(fw::Frame& f, const PlayerSkillData& d, std::span<const StatEffect> effects) {
  for (const StatEffect& e : effects) {
    const FP value = e.Value == EffectValue::A ? d.ValueA : d.ValueB;
    const PlayerRef p = e.Target == EffectTarget::Owner ? d.MPlayerRef : AbilitySupport::Partner(f, d);
    PlayerStats::AddPlayerWeaponStat(f, p, e.Subtract ? -value : value, e.Stat);
  }
}

}  // namespace bc::sim
