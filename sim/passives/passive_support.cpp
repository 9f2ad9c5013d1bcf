/*
 * Small helpers with which the passives reach their owner's hero and stats, show a toast, write a
 * log line and turn a fixed-point value into a count.
 */
#include "sim/passives/passive_support.h"

#include <string>

#include "data/tables/table_loader.h"
#include "sim/state/battle_frame.h"
#include "sim/state/components.h"
#include "sim/state/events.h"

namespace bc::sim {

void PassiveSupport::Toast(fw::Frame& f, const PlayerSkillData& e) {
  const auto row = data::TableLoader::GetTable<data::AbilityTable>(e.StringId.View());
  if (row != nullptr) f.RaiseEvent(EventAbilityToast{.Id = row->Id});
}

EntityRef PassiveSupport::OwnerCharacter(fw::Frame& f, const PlayerSkillData& e) {
  return BattleFrame::Of(f).GetCharacterEntity(e.MPlayerRef);
}

bool PassiveSupport::IsAlive(fw::Frame& f, EntityRef hero) {
  const auto* model = f.TryGet<CharacterModel>(hero);
  return model != nullptr && model->MCharacterState != ECharacterState::Death;
}

PlayerWeaponStat* PassiveSupport::StatsOf(fw::Frame& f, PlayerRef p) {
  // The slot indexes the stats array directly, so a player outside 0 to kPlayerSlots - 1 must be
  // turned away first; callers have to expect nullptr.
  if (p.Slot() < 0 || p.Slot() >= kPlayerSlots) return nullptr;
  return &BattleFrame::Of(f).Globals().PlayerWeaponStats[p.Slot()];
}

void PassiveSupport::Note(fw::Frame& f, const PlayerSkillData& e, std::string_view what) {
  f.Log(fw::LogLevel::Info, e.StringId.ToString() + " " + std::string(what));
}

// A fraction buys a whole extra repeat: 2.3 gives 3, 2 gives 2, and -0.5 gives 0.
int PassiveSupport::Repeats(FP v) { return v > FP::_0 ? v.CeilToInt() : 0; }

}  // namespace bc::sim
