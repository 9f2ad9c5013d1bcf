/*
 * Passes battle events on to a player's skills and, for some events, to enemies, projectiles,
 * areas and statuses. Most entry points only choose a PlayerSkillBase hook and give it to Walk,
 * which finds the player's stored entries, matches each with its asset and calls the hook with
 * both. The asset is const, so what changes for one player goes into the entry. Effects outside
 * the skill list go through SkillHubRules and, where an event has both, run after the walk.
 */
#include "sim/skills/event_system_container.h"

#include "sim/sections/section_rules.h"
#include "sim/skills/player_skill_base.h"
#include "sim/skills/player_skill_data.h"
#include "sim/skills/skill_hub_rules.h"
#include "sim/state/battle_frame.h"

namespace bc::sim {
namespace {

// Calls hook(asset, entry) for each entry of the player's list, by index,
// reading the count again after every entry.
template <typename Hook>
void Walk(fw::Frame& f, PlayerRef player, Hook&& hook) {
  auto* holder = SkillLookup::GetPlayerSkill(f, player);
  // A player without a holder, or one whose list was not allocated because no skill was ever
  // added, simply gets no hooks.
  if (holder == nullptr || !f.TryResolveList(holder->PlayerSkillDataList)) return;
  // The view looks its block up on every call, so entries a hook appends
  // are seen.
  const auto list = f.ResolveList(holder->PlayerSkillDataList);
  const auto entries = f.Access<PlayerSkillData>();
  const auto skills = SkillAssetCache::For(f.Context().Assets);
  // The entry pointer is fetched anew at each step, not kept across hooks. If the first of two
  // entries appends a third, i runs through 0, 1 and 2.
  for (int i = 0; i < list.Count(); ++i) {
    PlayerSkillData* data = entries.TryGet(list.Get(i));
    // There are two ways to be passed over: the type has no asset at all, or the type has one but
    // the cache finds none for this id.
    if (data == nullptr || !HasSkillAsset(data->MPlayerSkillType)) continue;
    if (const auto* asset = skills.Find(data->StringId)) hook(*asset, *data);
  }
}

template <typename Hook>
void WalkBothSlots(fw::Frame& f, Hook&& hook) {
  // The hook is handed on as an lvalue, not forwarded, because it is used once per slot and must
  // still be intact for the second walk.
  const auto& g = BattleFrame::Of(f).Globals();
  for (int slot = 0; slot < kPlayerSlots; ++slot) Walk(f, g.Players[slot], hook);
}

// The two member pointers let one loop serve both the move and the time-out entry; enemies are
// finished before the first projectile is touched.
void EnemiesAndProjectiles(fw::Frame& f, void (SkillHubRules::*enemyHook)(fw::Frame&, EntityRef),
                           void (SkillHubRules::*projectileHook)(fw::Frame&, EntityRef)) {
  auto& hub = SkillHubRules::Current();
  for (const EntityRef enemy : SectionRules::Current().Enemies(f)) (hub.*enemyHook)(f, enemy);
  // The list handle is read after the enemy hooks have run, so a list they set up is the one used.
  const auto list = BattleFrame::Of(f).Globals().SpawnProjectileList;
  if (!f.TryResolveList(list)) return;
  // ToVector makes a copy, so a hook may change the list without upsetting the loop. In contrast
  // to Walk, projectiles added meanwhile are not visited.
  for (const EntityRef projectile : f.ResolveList(list).ToVector()) (hub.*projectileHook)(f, projectile);
}

}  // namespace

void EventSystemContainer::AllAbility_OnInitialize(fw::Frame& f, PlayerRef player) {
  Walk(f, player, [&](const PlayerSkillBase& asset, PlayerSkillData& d) {
    // The flag makes the call repeatable: after a new skill is added, only that entry runs
    // OnInitialize and the earlier ones are left alone.
    if (d.IsInit) return;
    asset.OnInitialize(f, d);
    d.IsInit = true;
  });
}

void EventSystemContainer::UpdateAll_EveryTurnStart(fw::Frame& f) {
  WalkBothSlots(f, [&](const PlayerSkillBase& a, PlayerSkillData& d) { a.UpdateEveryTurnStart(f, d); });
  // Outside the walk, so areas are updated once per call and not once per slot.
  SkillHubRules::Current().AreasUpdateTurnStart(f);
}

void EventSystemContainer::UpdateAll_PlayerTurnStart(fw::Frame& f, PlayerRef player) {
  Walk(f, player, [&](const PlayerSkillBase& a, PlayerSkillData& d) { a.UpdatePlayerTurnStart(f, d); });
}

void EventSystemContainer::UpdateAll_EveryTurnEnd(fw::Frame& f) {
  WalkBothSlots(f, [&](const PlayerSkillBase& a, PlayerSkillData& d) { a.UpdateEveryTurnEnd(f, d); });
  auto& hub = SkillHubRules::Current();
  // Each enemy finishes its own turn end and then its statuses before the next enemy begins.
  for (const EntityRef enemy : SectionRules::Current().Enemies(f)) {
    hub.EnemyUpdateTurnEnd(f, enemy);
    hub.StatusesUpdateTurnEnd(f, enemy);
  }
  hub.AreasUpdateTurnEnd(f);
}

void EventSystemContainer::UpdateAll_PlayerTurnEnd(fw::Frame& f, PlayerRef player) {
  Walk(f, player, [&](const PlayerSkillBase& a, PlayerSkillData& d) { a.UpdatePlayerTurnEnd(f, d); });
  auto& hub = SkillHubRules::Current();
  const auto& g = BattleFrame::Of(f).Globals();
  for (int slot = 0; slot < kPlayerSlots; ++slot) {
    const EntityRef hero = g.Characters[slot];
    // Both heroes' statuses advance although only one player's skills were walked, so they are
    // updated at either player's turn end. A slot whose entity has no CharacterModel is passed
    // over.
    if (f.Has<CharacterModel>(hero)) hub.StatusesUpdateTurnEnd(f, hero);
  }
}

void EventSystemContainer::UpdateAll_MoveSectionInit(fw::Frame& f, PlayerRef player) {
  Walk(f, player, [&](const PlayerSkillBase& a, PlayerSkillData& d) { a.UpdateMoveSectionInit(f, d); });
  EnemiesAndProjectiles(f, &SkillHubRules::EnemyUpdateMoveSectionInit, &SkillHubRules::ProjectileUpdateMoveSectionInit);
}

// The player is left unnamed because nothing here reads it.
void EventSystemContainer::UpdateAll_TimeOutSectionInit(fw::Frame& f, PlayerRef) {
  EnemiesAndProjectiles(f, &SkillHubRules::EnemyUpdateTimeOutSectionInit, &SkillHubRules::ProjectileUpdateTimeOutSectionInit);
}

// All skills of the player receive the same hit list by const reference, so none can shorten it
// for those after it.
void EventSystemContainer::UpdateAll_EnemyHit(fw::Frame& f, PlayerRef player, const std::vector<EntityRef>& hitEnemyList) {
  Walk(f, player, [&](const PlayerSkillBase& a, PlayerSkillData& d) { a.UpdateEnemyHit(f, d, hitEnemyList); });
}

void EventSystemContainer::UpdateAll_NormalAttack(fw::Frame& f, PlayerRef player, const std::vector<EntityRef>& hitEnemyList,
                                                  const std::vector<EntityRef>& hitProjectileList,
                                                  const std::vector<EntityRef>& hitCharacterList) {
  Walk(f, player,
       [&](const PlayerSkillBase& a, PlayerSkillData& d) { a.UpdateNormalAttack(f, d, hitEnemyList, hitProjectileList, hitCharacterList); });
}

void EventSystemContainer::UpdateAll_EnemyDeath(fw::Frame& f, PlayerRef player, EntityRef enemyRef) {
  Walk(f, player, [&](const PlayerSkillBase& a, PlayerSkillData& d) { a.UpdateEnemyDeath(f, d, enemyRef); });
}

void EventSystemContainer::UpdateAll_CriticalAttack(fw::Frame& f, PlayerRef player, EntityRef enemyRef) {
  Walk(f, player, [&](const PlayerSkillBase& a, PlayerSkillData& d) { a.UpdateCriticalAttack(f, d, enemyRef); });
}

void EventSystemContainer::UpdateAll_DamagedEnemy(fw::Frame& f, PlayerRef player, EntityRef enemyRef) {
  Walk(f, player, [&](const PlayerSkillBase& a, PlayerSkillData& d) { a.UpdateDamagedEnemy(f, d, enemyRef); });
}

void EventSystemContainer::UpdateAll_CharacterMove(fw::Frame& f, PlayerRef player) {
  Walk(f, player, [&](const PlayerSkillBase& a, PlayerSkillData& d) { a.UpdateCharacterMove(f, d); });
}

void EventSystemContainer::UpdateAll_CharacterHit(fw::Frame& f, PlayerRef player, EntityRef attackEntityRef) {
  Walk(f, player, [&](const PlayerSkillBase& a, PlayerSkillData& d) { a.UpdateCharacterHit(f, d, attackEntityRef); });
}

// targetProjectile is not used to select entries here: every skill with an asset is called, and
// telling whether the projectile concerns it is left to the hook.
void EventSystemContainer::Update_ProjectileHit(fw::Frame& f, PlayerRef player, std::int32_t targetProjectile,
                                                const std::vector<EntityRef>& hitEnemyList) {
  Walk(f, player, [&](const PlayerSkillBase& a, PlayerSkillData& d) { a.UpdateProjectileHit(f, d, targetProjectile, hitEnemyList); });
}

void EventSystemContainer::Update_BlockAttack(fw::Frame& f, PlayerRef player) {
  Walk(f, player, [&](const PlayerSkillBase& a, PlayerSkillData& d) { a.UpdateBlockAttack(f, d); });
}

void EventSystemContainer::UpdateAll_PassiveSkill(fw::Frame& f, PlayerRef player) {
  Walk(f, player, [&](const PlayerSkillBase& a, PlayerSkillData& d) { a.UpdatePassiveSkill(f, d); });
  // Counted once per call, not per skill: a walk over four entries adds 1, and so does a walk over
  // none.
  BattleFrame::Of(f).AddQuestData(player, FP::_1, data::EQuestType::PassiveSkillCount);
}

// The failed case runs its hooks but adds no quest count.
void EventSystemContainer::UpdateAll_PassiveSkillFail(fw::Frame& f, PlayerRef player) {
  Walk(f, player, [&](const PlayerSkillBase& a, PlayerSkillData& d) { a.UpdatePassiveSkillFail(f, d); });
}

void EventSystemContainer::UpdateAll_ActiveSkill(fw::Frame& f, PlayerRef player) {
  Walk(f, player, [&](const PlayerSkillBase& a, PlayerSkillData& d) { a.UpdateActiveSkill(f, d); });
  // As with passive skills, the count follows the walk and does not depend on how many entries
  // were called.
  BattleFrame::Of(f).AddQuestData(player, FP::_1, data::EQuestType::ActiveSkillCount);
}

}  // namespace bc::sim
