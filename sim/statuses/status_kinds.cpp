/*
 * Implements what each status kind does when it is given, refreshed, counted at a turn's end and
 * ended. Kinds that change a stat add Value in OnAdded and subtract it in OnRemoved, which also
 * takes the entry out of its holder's list; UpdateTurnEnd decides when that happens. The hooks
 * keep no state themselves: they work on the entry's copy, and reach a hero's stats through the
 * player slot whose hero holds the entry.
 */
#include "sim/statuses/status_kinds.h"

#include <memory>

#include "sim/enemies/enemy_model_ops.h"
#include "sim/heroes/player_stats.h"
#include "sim/sections/section_components.h"
#include "sim/state/battle_frame.h"
#include "sim/state/events.h"

namespace bc::sim {
namespace {

// The player whose hero holds the entry (the first slot with that hero);
// none when the holder is no hero of the battle.
PlayerRef HoldingPlayer(fw::Frame& f, const StatusData& s) {
  const auto& g = BattleFrame::Of(f).Globals();
  for (int i = 0; i < kPlayerSlots; ++i) {
    if (g.Characters[i] == s.TargetEntity) return g.Players[i];
  }
  return PlayerRef{};
}

void AddHolderStat(fw::Frame& f, const StatusData& s, FP value, EStat stat) {
  const PlayerRef p = HoldingPlayer(f, s);
  // Number 0 stands for no player, so an entry on anything but a battle hero changes no stat.
  if (p.Number != 0) PlayerStats::AddPlayerWeaponStat(f, p, value, stat);
}

// Turn -= 1; ends the entry once no turn is left.
void CountDown(const StatusBase& kind, fw::Frame& f, StatusEntry& e) {
  // Changes only the working copy, which the walk writes back unless the entry was ended. Turn 2
  // becomes 1 on the first call and 0 on the second, which ends it; a Turn of 0.5 ends at once.
  e.Data.Turn = e.Data.Turn - FP::_1;
  if (e.Data.Turn <= FP::_0) kind.OnRemoved(f, e);
}

}  // namespace

void S_000001::OnAdded(fw::Frame& f, StatusEntry& e) const {
  f.RaiseEvent(EventSetStatus_Stun{.TargetEntityRef = e.Data.TargetEntity, .IsActivate = true});
}

void S_000001::UpdateTurnEnd(fw::Frame& f, StatusEntry& e) const {
  e.Data.Turn = e.Data.Turn - FP::_1;
  if (e.Data.Turn == FP::_0) OnRemoved(f, e);
}

void S_000001::OnRemoved(fw::Frame& f, StatusEntry& e) const {
  const EntityRef target = e.Data.TargetEntity;
  RemoveEntry(f, e, StatusHolder::Enemy);
  f.RaiseEvent(EventSetStatus_Stun{.TargetEntityRef = target, .IsActivate = false});
}

void S_000002::OnAdded(fw::Frame& f, StatusEntry& e) const { AddHolderStat(f, e.Data, e.Data.Value, EStat::SkillAttackRate); }

void S_000002::OnRefreshed(fw::Frame& f, StatusEntry& e, FP previousValue) const {
  // Only the difference is added: a Value going from 0.2 to 0.5 adds 0.3, so the hero has 0.5 in
  // total, just what OnRemoved later takes back.
  AddHolderStat(f, e.Data, e.Data.Value - previousValue, EStat::SkillAttackRate);
}

void S_000002::UpdateTurnEnd(fw::Frame& f, StatusEntry& e) const {
  auto& b = BattleFrame::Of(f);
  const auto& g = b.Globals();
  const PlayerRef holder = HoldingPlayer(f, e.Data);
  // PlayerTurn is checked before it is used as an index, because Players throws outside its two
  // slots.
  if (holder.Number == 0 || g.PlayerTurn < 0 || g.PlayerTurn >= kPlayerSlots || g.Players[g.PlayerTurn] != holder) return;
  const auto* section = f.TryGet<BattleSectionComponent>(g.SectionEntity);
  // This kind does not count Turn: it lasts until the holder's own turn in which the battle
  // section reports the skill attack as ended.
  if (section != nullptr && section->IsSkillAttackEnd) OnRemoved(f, e);
}

void S_000002::OnRemoved(fw::Frame& f, StatusEntry& e) const {
  AddHolderStat(f, e.Data, -e.Data.Value, EStat::SkillAttackRate);
  RemoveEntry(f, e, StatusHolder::Character);
}

void S_000003::UpdateTurnEnd(fw::Frame& f, StatusEntry& e) const {
  auto& b = BattleFrame::Of(f);
  const PlayerRef holder = HoldingPlayer(f, e.Data);
  // Acts only when the holder is the next player, so Turn counts that player's turns and not those
  // of both.
  if (holder.Number == 0 || holder != b.GetNextPlayerRef()) return;
  // Value is a share of the maximum: 0.1 with a MaxMana of 50 gives 5. The mana is added before
  // the countdown, so the last turn still pays out.
  const FP mana = e.Data.Value * PlayerStats::GetTotalStat(f, holder, ETotalStat::MaxMana);
  PlayerStats::AddPlayerWeaponStat(f, holder, mana, EStat::CurMana);
  CountDown(*this, f, e);
}

void S_000003::OnRemoved(fw::Frame& f, StatusEntry& e) const { RemoveEntry(f, e, StatusHolder::Character); }

void S_000004::OnAdded(fw::Frame& f, StatusEntry& e) const { AddHolderStat(f, e.Data, e.Data.Value, EStat::AttackRate); }

void S_000004::OnRefreshed(fw::Frame& f, StatusEntry& e, FP previousValue) const {
  AddHolderStat(f, e.Data, e.Data.Value - previousValue, EStat::AttackRate);
}

// Counts on every call, whichever player's turn is ending, unlike S_000003.
void S_000004::UpdateTurnEnd(fw::Frame& f, StatusEntry& e) const { CountDown(*this, f, e); }

void S_000004::OnRemoved(fw::Frame& f, StatusEntry& e) const {
  AddHolderStat(f, e.Data, -e.Data.Value, EStat::AttackRate);
  RemoveEntry(f, e, StatusHolder::Character);
}

void S_000006::OnAdded(fw::Frame& f, StatusEntry& e) const {
  if (f.Exists(e.Data.TargetEntity)) EnemyModelOps::AddEnemyStat(f, e.Data.TargetEntity, e.Data.Value, EStat::DamageRecievedRate);
}

void S_000006::UpdateTurnEnd(fw::Frame& f, StatusEntry& e) const { CountDown(*this, f, e); }

void S_000006::OnRemoved(fw::Frame& f, StatusEntry& e) const {
  // The enemy may be gone before its status ends, so the stat is taken back only while the entity
  // exists.
  if (f.Exists(e.Data.TargetEntity)) EnemyModelOps::AddEnemyStat(f, e.Data.TargetEntity, -e.Data.Value, EStat::DamageRecievedRate);
  RemoveEntry(f, e, StatusHolder::Enemy);
}

// A new kind needs its line here, under the same name as the StringId of its StatusTable row.
void RegisterStatusAssetTypes(fw::AssetStore& store) {
  store.RegisterType<S_000001>("S_000001");
  store.RegisterType<S_000002>("S_000002");
  store.RegisterType<S_000003>("S_000003");
  store.RegisterType<S_000004>("S_000004");
  store.RegisterType<S_000005>("S_000005");
  store.RegisterType<S_000006>("S_000006");
}

}  // namespace bc::sim
