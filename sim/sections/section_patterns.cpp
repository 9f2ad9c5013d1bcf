/*
 * Steps the work that several turn sections share: an asset's action list, the current player's
 * skill entries and the enemies' turns. Nothing is stored here; the caller owns the cursor or the
 * acting enemy and passes it in again each tick. A false result means the section must stay and
 * call again, and true means it may move on. Skill progress lives in each entry's MState, which
 * the skill assets and these loops both change.
 */
#include "sim/sections/section_patterns.h"

#include "sim/sections/section_rules.h"
#include "sim/skills/player_skill_base.h"
#include "sim/skills/player_skill_data.h"
#include "sim/state/battle_frame.h"

namespace bc::sim {
namespace {

// Asset stays null when Data is null, so a test for a null Asset also covers missing data and lets
// the callers read Data after it.
struct Entry {
  PlayerSkillData* Data = nullptr;
  const PlayerSkillBase* Asset = nullptr;
};

// The current player's entries (empty without a skill holder).
std::vector<EntityRef> CurrentEntries(fw::Frame& f) {
  auto* holder = SkillLookup::GetPlayerSkill(f, BattleFrame::Of(f).GetCurrentPlayerRef());
  return holder ? holder->Entries(f) : std::vector<EntityRef>{};
}

Entry EntryAt(fw::Frame& f, EntityRef e) {
  Entry entry;
  entry.Data = f.TryGet<PlayerSkillData>(e);
  if (entry.Data != nullptr) entry.Asset = GetPlayerSkillAsset(f, entry.Data->StringId, entry.Data->MPlayerSkillType);
  return entry;
}

}  // namespace

bool SectionPatterns::RunActions(fw::Frame& f, const SectionBaseData* asset, std::int32_t& cursor) {
  const auto count = asset == nullptr ? 0 : static_cast<std::int32_t>(asset->sectionActions.size());
  if (cursor >= count) return true;
  if (cursor < 0) cursor = 0;
  // Finishing the last action still returns false. With two actions, the call that completes the
  // second sets the cursor to 2, and the next call returns true.
  if (asset->PlayAction(f, asset->sectionActions[static_cast<std::size_t>(cursor)].eventName)) ++cursor;
  return false;
}

bool SectionPatterns::PlaySkillsStepwise(fw::Frame& f, std::int32_t& cursor) {
  const auto entries = CurrentEntries(f);
  const auto count = static_cast<std::int32_t>(entries.size());
  for (std::int32_t i = 0; i < count; ++i) {
    if (i != cursor) continue;
    const Entry entry = EntryAt(f, entries[static_cast<std::size_t>(i)]);
    PlayerSkillData* d = entry.Data;
    // Idle or unusable entries are passed over within the same tick, since the raised cursor
    // matches the next i.
    if (entry.Asset == nullptr || d->MState == ESkillDataState::OnIdle) {
      ++cursor;
      if (cursor >= count) return true;
      continue;
    }
    switch (d->MState) {
      case ESkillDataState::OnStart:
        // An asset whose OnStart already moved its entry on keeps that
        // state, so an entry idled or ended there is not run for ever.
        cursor = i;
        entry.Asset->OnStart(f, *d);
        if (d->MState == ESkillDataState::OnStart) d->MState = ESkillDataState::OnRunning;
        return false;
      // The state is not changed here, so the asset has to leave OnRunning itself or the entry
      // runs on.
      case ESkillDataState::OnRunning:
        entry.Asset->OnRunning(f, *d);
        return false;
      default:
        // Goes back to the first entry, so that entries made active again in the meantime are
        // played before the section ends.
        cursor = 0;
        entry.Asset->OnEnd(f, *d);
        d->ElapsedTime = FP::_0;
        d->MState = ESkillDataState::OnIdle;
        return false;
    }
  }
  return cursor >= count;
}

bool SectionPatterns::PlaySkillsInBattle(fw::Frame& f, std::int32_t& cursor) {
  const auto entries = CurrentEntries(f);
  const auto count = static_cast<std::int32_t>(entries.size());
  for (std::int32_t i = 0; i < count; ++i) {
    if (i != cursor) continue;
    const Entry entry = EntryAt(f, entries[static_cast<std::size_t>(i)]);
    PlayerSkillData* d = entry.Data;
    if (entry.Asset == nullptr || d->MState == ESkillDataState::OnIdle) {
      ++cursor;
      if (cursor >= count) return true;
      continue;
    }
    // If the asset moves the entry on in OnStart, the matching branch below runs in the same tick.
    // An entry still in OnStart is started again next tick.
    if (d->MState == ESkillDataState::OnStart) entry.Asset->OnStart(f, *d);
    if (d->MState == ESkillDataState::OnEnd) {
      entry.Asset->OnEnd(f, *d);
      // With the cursor at 0 no later i matches, so the loop runs out and returns false; the next
      // tick scans from the first entry.
      cursor = 0;
      d->ElapsedTime = FP::_0;
      // The asset returns its entry to idle; one that does not would be
      // ended again every tick, so the section does it.
      if (d->MState == ESkillDataState::OnEnd) d->MState = ESkillDataState::OnIdle;
    } else if (d->MState == ESkillDataState::OnRunning) {
      entry.Asset->OnRunning(f, *d);
      cursor = i;
      return false;
    }
  }
  return cursor >= count;
}

bool SectionPatterns::RunEnemiesOneAtATime(fw::Frame& f, EntityRef& acting, const std::function<bool(EntityRef)>& step) {
  auto& rules = SectionRules::Current();
  if (!acting.IsNone()) {
    // An acting enemy that ceased to exist is released, so the section
    // does not wait on it for ever.
    if (!f.Exists(acting) || step(acting)) acting = EntityRef::None();
    return false;
  }
  // Once an acting enemy is released, the next call scans from the first enemy again, so step must
  // keep returning true for enemies that have already finished.
  for (const EntityRef enemy : rules.Enemies(f)) {
    if (!f.Exists(enemy) || rules.IsEnemyDead(f, enemy)) continue;
    if (!step(enemy)) {
      acting = enemy;
      return false;
    }
  }
  return true;
}

void SectionPatterns::EnemiesAfterControl(fw::Frame& f) {
  auto& rules = SectionRules::Current();
  for (const EntityRef enemy : rules.Enemies(f)) {
    if (f.Exists(enemy) && !rules.IsEnemyDead(f, enemy)) rules.Skill_AfterControlSection(f, enemy);
  }
}

}  // namespace bc::sim
