/*
 * Fills a player's slot in the shared globals with a skill holder, a hero, weapon stats, play
 * flags and a turn time. An ordinary first join goes through AddPlayer, which replaces the hero
 * standing in the slot and then puts a dummy in the other slot if that is empty; a tutorial join
 * fills both slots in TutorialModeStart. Order matters: SetWeaponStat attaches skills to the
 * holder and links the range entity to the hero, so both must already be registered for the slot
 * when it runs.
 */
#include "sim/heroes/player_spawn.h"

#include <algorithm>
#include <string>

#include "data/tables/rows/stage_rows.h"
#include "data/tables/table_loader.h"
#include "platform/sim_framework/physics2d/physics_collider2d.h"
#include "platform/sim_framework/physics2d/transform2d.h"
#include "sim/heroes/player_stats.h"
#include "sim/skills/event_system_container.h"
#include "sim/skills/player_skill_data.h"
#include "sim/state/asset_getter.h"
#include "sim/state/battle_frame.h"
#include "sim/state/events.h"
#include "sim/state/tools.h"
#include "sim/statuses/status_data.h"

namespace bc::sim {
namespace {

// Stands for "no earlier hero in this slot"; AddPlayer compares against it to decide whether the
// new hero is moved from the origin.
const FPVector2 kNoSpawnPosition(FP(-9999), FP(-9999));
constexpr std::int32_t kDummyWeaponId = 8;
constexpr std::int32_t kTutorialPartnerWeaponId = 2;
constexpr std::uint32_t kListRoom = 8;

// Scans the table for the exact weapon and level pair and takes the first match. A null result
// means the table is not there or has no such row, and callers test for it.
std::shared_ptr<const data::WeaponStatTable> StatRow(std::int32_t weaponId, std::int32_t level) {
  const auto rows = data::TableLoader::GetTableList<data::WeaponStatTable>();
  if (!rows) return nullptr;
  for (const auto& row : *rows) {
    if (row->WeaponId == weaponId && row->Level == level) return row;
  }
  return nullptr;
}

FP TurnTimeOf(std::int32_t modeId) {
  const auto mode = data::TableLoader::GetTable<data::ModeTable>(modeId);
  // An unknown mode gives a turn time of 0.
  return mode ? Tools::ConvertToFP(mode->TurnMaxTime) : FP::_0;
}

EntityRef CreateSkillHolder(BattleFrame& f, PlayerRef p) {
  const EntityRef holder = f.Create();
  PlayerSkill skill;
  skill.PlayerSkillDataList = f.AllocateList<EntityRef>(kListRoom);
  f.Add<PlayerSkill>(holder, skill);
  // The slot now points at the new, empty holder, so a player who takes over from a dummy does not
  // inherit the dummy's skills.
  f.Globals().PlayerSkillArray[p.Slot()] = holder;
  return holder;
}

// The hero must already carry a CharacterModel, which SpawnNewCharacter guarantees. The returned
// reference points into the frame's component, so writes through it change the hero itself.
CharacterModel& BindHero(BattleFrame& f, EntityRef hero, PlayerRef p) {
  auto& model = f.Get<CharacterModel>(hero);
  model.MPlayerRef = p;
  model.MEntityRef = hero;
  // Every hero gets its status list, the tutorial's too: areas and
  // upgrades give statuses to any hero.
  model.StatusDataList = f.AllocateList<StatusData>(kListRoom);
  return model;
}

void WriteText(fw::String128& field, const std::string& text) { field = fw::String128(text); }

}  // namespace

void PlayerSpawnSystem::OnPlayerAdded(fw::Frame& frame, PlayerRef player, bool firstTime) {
  auto& f = BattleFrame::Of(frame);
  // A run may have more input slots than the battle has players; a joiner
  // beyond the two would index past the battle state's player arrays.
  if (!player.IsValid() || player.Slot() >= kPlayerSlots) {
    f.Log(fw::LogLevel::Error, "Player " + std::to_string(player.Number) + " has no place in a two-player battle");
    return;
  }
  // A player without runtime data counts as an ordinary joiner, and AddPlayer then works with a
  // default record.
  const auto rp = f.GetPlayerData(player);
  if (rp && rp->isTutorial) {
    PlayerSpawn::TutorialModeStart(f, player);
    return;
  }
  PlayerSpawn::AddPlayer(f, player, firstTime);
}

EntityRef PlayerSpawn::SpawnNewCharacter(fw::Frame& frame, std::int32_t weaponId) {
  auto& f = BattleFrame::Of(frame);
  const auto* prototype = AssetGetter::GetCharacterPrototype(f, weaponId);
  // Without a prototype the hero starts as a bare entity. The two checks below add what is
  // lacking, so callers can use Get on the transform and the model without testing first.
  const EntityRef hero = prototype != nullptr ? f.Create(*prototype) : f.Create();
  if (!f.Has<fw::Transform2D>(hero)) f.Add<fw::Transform2D>(hero);
  if (!f.Has<CharacterModel>(hero)) f.Add<CharacterModel>(hero);
  f.Get<fw::Transform2D>(hero).Teleport(f.Number, FPVector2::Zero(), FP::_0);
  return hero;
}

void PlayerSpawn::AddPlayer(fw::Frame& frame, PlayerRef p, bool isFirstTime) {
  // Only a first join builds anything; a returning player finds the slot's hero, stats and skills
  // as they were.
  if (!isFirstTime) return;
  auto& f = BattleFrame::Of(frame);
  auto& g = f.Globals();
  const int slot = p.Slot();
  const auto rp = f.GetPlayerData(p).value_or(RuntimePlayer{});
  const EntityRef old = g.Characters[slot];
  FPVector2 spawnAt = kNoSpawnPosition;
  if (f.Exists(old)) {
    // The position has to be read before the old hero is destroyed further down, so that the
    // newcomer appears where the dummy stood.
    if (const auto* t = f.TryGet<fw::Transform2D>(old)) spawnAt = t->Position;
    if (g.PlayData[slot].IsDead) {
      // The slot's hero has fallen: the joiner takes over a dead hero.
      WriteText(g.PlayData[slot].Uuid, rp.uuid);
      WriteText(g.PlayData[slot].PlayerName, rp.playerNickname);
      g.PlayData[slot].IsDummy = false;
      const EntityRef hero = SpawnNewCharacter(f, rp.weaponId);
      f.Get<CharacterModel>(hero).MCharacterState = ECharacterState::Death;
      f.Get<fw::Transform2D>(hero).Position = spawnAt;
      return;
    }
    f.Destroy(old);
  }
  g.Players[slot] = p;
  CreateSkillHolder(f, p);
  const EntityRef hero = SpawnNewCharacter(f, rp.weaponId);
  // SpawnNewCharacter leaves the hero at the origin, which stands when the slot had no hero
  // before.
  if (spawnAt != kNoSpawnPosition) f.Get<fw::Transform2D>(hero).Teleport(f.Number, spawnAt);
  g.Characters[slot] = hero;
  BindHero(f, hero, p);
  // Must be set before AddDummyPlayer runs, since the dummy's turn time is looked up from this
  // global.
  g.ModeId = rp.modeIdx;
  // With isTest false the weapon id and level given here are ignored; SetWeaponStat takes both
  // from the player's runtime data.
  SetWeaponStat(f, p, false, kDummyWeaponId, 1);
  auto& play = g.PlayData[slot];
  WriteText(play.Uuid, rp.uuid);
  WriteText(play.PlayerName, rp.playerNickname);
  play.IsReady = true;
  play.IsDead = false;
  play.IsDummy = false;
  g.PlayerTurnTime[slot] = TurnTimeOf(rp.modeIdx);
  g.GameStartState = EGameStartState::Common;
  f.RaiseEvent(EventAddPlayer{p, hero});
  // Comes last and does nothing when the other slot is already held, as it is when the second
  // player joins.
  AddDummyPlayer(f, p);
}

void PlayerSpawn::AddDummyPlayer(fw::Frame& frame, PlayerRef p) {
  auto& f = BattleFrame::Of(frame);
  auto& g = f.Globals();
  const PlayerRef o = f.GetOtherPlayerRef(p);
  const int slot = o.Slot();
  // A slot counts as taken whether a player or an earlier dummy holds it, so a second dummy is not
  // made.
  if (g.Players[slot].IsValid()) return;
  const EntityRef hero = SpawnNewCharacter(f, kDummyWeaponId);
  g.Players[slot] = o;
  g.Characters[slot] = hero;
  BindHero(f, hero, o).IsDummy = true;
  auto& play = g.PlayData[slot];
  play.Uuid = {};
  play.PlayerName = {};
  play.IsReady = true;
  play.IsDead = false;
  play.IsDummy = true;
  // The dummy gets its stats without mastery, upgrades or a range entity, unlike a hero that goes
  // through SetWeaponStat.
  SetDummyStat(f, o, kDummyWeaponId, 1);
  // The holder has to exist before the weapon's skills are added, because SetPlayerWeaponSKill
  // returns silently when it finds none.
  CreateSkillHolder(f, o);
  if (const auto weapon = data::TableLoader::GetTable<data::WeaponTable>(kDummyWeaponId)) SetPlayerWeaponSKill(f, o, *weapon);
  g.PlayerTurnTime[slot] = TurnTimeOf(g.ModeId);
}

void PlayerSpawn::TutorialModeStart(fw::Frame& frame, PlayerRef tp) {
  auto& f = BattleFrame::Of(frame);
  auto& g = f.Globals();
  g.ModeId = 1;
  f.RaiseEvent(EventStartTutorial{});
  const auto rp = f.GetPlayerData(tp).value_or(RuntimePlayer{});
  for (int i = 0; i < kPlayerSlots; ++i) {
    // The joining player is handled first and the partner second, each with its own holder, hero
    // and stats.
    const PlayerRef player = i == 0 ? tp : PlayerRef::FromSlot(i);
    g.Players[player.Slot()] = player;
    CreateSkillHolder(f, player);
    const EntityRef hero = SpawnNewCharacter(f, i == 0 ? rp.weaponId : kTutorialPartnerWeaponId);
    g.Characters[i] = hero;
    BindHero(f, hero, player);
    if (i == 0) {
      SetWeaponStat(f, tp, false, kDummyWeaponId, 1);
    } else {
      // isTest is true here, so the partner gets this fixed weapon at level 1 and no mastery,
      // while the player above uses the weapon from its runtime data.
      SetWeaponStat(f, player, true, kTutorialPartnerWeaponId, 1);
    }
    g.PlayData[player.Slot()].IsReady = true;
    g.PlayData[player.Slot()].IsDead = false;
    g.PlayerTurnTime[player.Slot()] = FP(99);
    f.RaiseEvent(EventCharacterHide{hero, true});
  }
  g.GameStartState = EGameStartState::Tutorial;
}

std::vector<std::pair<std::int32_t, std::int32_t>> PlayerSpawn::MasteryPairs(const RuntimePlayer& rp) {
  std::vector<std::pair<std::int32_t, std::int32_t>> pairs;
  if (rp.masteryKeyList.size() != rp.masteryValueList.size()) return pairs;
  for (std::size_t i = 0; i < rp.masteryKeyList.size(); ++i) {
    const std::int32_t key = rp.masteryKeyList[i];
    // Keys 5000, 5001, 5000 with values 10, 20, 30 give (5000, 10) and (5001, 20); the later 30 is
    // dropped, so a bonus cannot be stacked by repeating its key.
    const bool seen = std::any_of(pairs.begin(), pairs.end(), [key](const auto& kv) { return kv.first == key; });
    if (!seen) pairs.emplace_back(key, rp.masteryValueList[i]);
  }
  return pairs;
}

void PlayerSpawn::SetWeaponStat(fw::Frame& frame, PlayerRef p, bool isTest, std::int32_t testWeaponType, std::int32_t level) {
  auto& f = BattleFrame::Of(frame);
  auto& g = f.Globals();
  std::int32_t weaponId = testWeaponType;
  std::vector<std::pair<std::int32_t, std::int32_t>> mastery;
  // A test call keeps the weapon and level it was given and leaves mastery empty; otherwise all
  // three come from the runtime data.
  if (!isTest) {
    const auto rp = f.GetPlayerData(p).value_or(RuntimePlayer{});
    weaponId = rp.weaponId;
    level = rp.weaponLevel;
    mastery = MasteryPairs(rp);
  }
  const auto weapon = data::TableLoader::GetTable<data::WeaponTable>(weaponId);
  const auto stat = StatRow(weaponId, level);
  // Nothing has been written yet, so on a missing row the slot keeps its earlier stats and gains
  // no skills or range entity.
  if (!weapon || !stat) {
    f.Log(fw::LogLevel::Error, "No weapon stats for weapon " + std::to_string(weaponId) + " at level " + std::to_string(level));
    return;
  }
  auto& w = g.PlayerWeaponStats[p.Slot()];
  w.WeaponId = weapon->Id;
  w.StringId = fw::String64(weapon->StringId);
  w.MWeaponType = static_cast<std::uint8_t>(weapon->Id);
  w.MaxHealth = Tools::ConvertToFP(stat->Hp);
  w.CurHealth = w.MaxHealth;
  // The rates are multipliers and start at a neutral 1, while the per-turn recovery starts at 0.
  w.MaxHealthRate = FP::_1;
  w.CurMana = FP::_0;
  w.MaxMana = Tools::ConvertToFP(stat->MaxMana);
  w.MaxManaRate = FP::_1;
  w.MoveMana = Tools::ConvertToFP(stat->MoveMana);
  w.MoveManaRate = FP::_1;
  w.Attack = Tools::ConvertToFP(stat->Attack);
  w.AttackRate = FP::_1;
  w.SkillAttackRate = FP::_1;
  w.MoveSpeed = Tools::ConvertToFP(stat->MoveSpeed);
  const auto* collider = f.TryGet<fw::PhysicsCollider2D>(f.GetCharacterEntity(p));
  // Read from the hero's own collider, which is why the hero is created before this call; a hero
  // without one gets 0.
  w.OriginColliderRadius = collider != nullptr ? collider->Radius : FP::_0;
  w.AttackAngle = Tools::ConvertToFP(stat->AttackAngle);
  w.AttackAngleRate = FP::_1;
  w.BaseAttackRange = Tools::ConvertToFP(stat->BaseAttackRange);
  w.AttackRange = Tools::ConvertToFP(stat->AttackRange);
  w.AttackRangeRate = FP::_1;
  w.MinDistance = Tools::ConvertToFP(stat->MinDistance);
  w.MaxDistance = Tools::ConvertToFP(stat->MaxDistance);
  w.CriticalRate = Tools::ConvertToFP(stat->DefaultCriticalRate);
  w.CriticalDamage = Tools::ConvertToFP(stat->DefaultCriticalDamage);
  w.CharacterScaleRate = FP::_1;
  w.ActiveSkillScaleRate = FP::_1;
  w.TurnHpRecoveryRate = FP::_0;
  // Mastery scales the base values, so it has to follow their assignment. The weapon's own skills
  // come next, and the upgrades last, because that step also initialises the abilities collected
  // so far.
  if (!mastery.empty()) SetMasteryStats(f, p, mastery);
  SetPlayerWeaponSKill(f, p, *weapon);
  SetPlayerWeaponUpgrade(f, p);
  SpawnRangeEntity(f, p, weapon->Id);
}

void PlayerSpawn::SetDummyStat(fw::Frame& frame, PlayerRef p, std::int32_t weaponId, std::int32_t level) {
  auto& f = BattleFrame::Of(frame);
  const auto weapon = data::TableLoader::GetTable<data::WeaponTable>(weaponId);
  const auto stat = StatRow(weaponId, level);
  // Returns without a log entry and leaves the slot's stats untouched.
  if (!weapon || !stat) return;
  auto& w = f.Globals().PlayerWeaponStats[p.Slot()];
  w.WeaponId = weapon->Id;
  w.StringId = fw::String64(weapon->StringId);
  w.MWeaponType = static_cast<std::uint8_t>(weapon->Id);
  w.MaxHealth = Tools::ConvertToFP(stat->Hp);
  w.CurHealth = w.MaxHealth;
  w.MaxHealthRate = FP::_1;
  w.CurMana = FP::_0;
  w.MaxMana = Tools::ConvertToFP(stat->MaxMana);
  w.MaxManaRate = FP::_1;
  w.MoveMana = Tools::ConvertToFP(stat->MoveMana);
  w.MoveManaRate = FP::_1;
}

void PlayerSpawn::SetMasteryStats(fw::Frame& frame, PlayerRef p, const std::vector<std::pair<std::int32_t, std::int32_t>>& mastery) {
  auto& f = BattleFrame::Of(frame);
  auto& w = f.Globals().PlayerWeaponStats[p.Slot()];
  for (const auto& [key, value] : mastery) {
    // Values are whole percents: 20 becomes 0.2, which turns an attack of 50 into 1.2 * 50 = 60.
    const FP v = Tools::ConvertToFP(static_cast<float>(value) / 100.0f);
    switch (key) {
      case 5000: w.Attack = (v + FP::_1) * w.Attack; break;
      case 5001:
        w.MaxHealth = (v + FP::_1) * w.MaxHealth;
        // Current health was set from the unraised maximum, so it is read again for the hero to
        // start with the bonus included.
        w.CurHealth = PlayerStats::GetTotalStat(f, p, ETotalStat::MaxHealth);
        break;
      // The critical bonuses are added, not multiplied: a value of 5 raises the rate by 0.05.
      case 5002: w.CriticalRate += v; break;
      case 5003: w.CriticalDamage += v; break;
      default: break;
    }
  }
}

void PlayerSpawn::SetPlayerWeaponSKill(fw::Frame& frame, PlayerRef p, const data::WeaponTable& weaponRow) {
  auto& f = BattleFrame::Of(frame);
  auto* skill = f.TryGet<PlayerSkill>(f.Globals().PlayerSkillArray[p.Slot()]);
  if (skill == nullptr) return;
  skill->AddPlayerSkill_WeaponSkill(f, p, weaponRow.ActiveSkill);
  // Adding the weapon skill hands the frame to other code, so the component is looked up again
  // rather than reached through a pointer taken before that call.
  skill = f.TryGet<PlayerSkill>(f.Globals().PlayerSkillArray[p.Slot()]);
  if (skill != nullptr) skill->AddPlayerSkill_Ability(f, p, weaponRow.PassiveAbility);
}

std::vector<std::int32_t> PlayerSpawn::AcceptedUpgrades(const data::WeaponTable& weaponRow, std::int32_t weaponLevel,
                                                        const std::vector<std::int32_t>& upgradeIds) {
  std::vector<std::int32_t> accepted;
  std::vector<std::size_t> usedGroups;
  const auto& a = weaponRow.UpgradeAbility_A;
  const auto& b = weaponRow.UpgradeAbility_B;
  for (const std::int32_t id : upgradeIds) {
    // A group is the same index in both branches. The longer branch sets the count, and the bounds
    // checks below let the shorter one run out.
    const std::size_t groups = std::max(a.size(), b.size());
    for (std::size_t i = 0; i < groups; ++i) {
      const bool inGroup = (i < a.size() && a[i] == id) || (i < b.size() && b[i] == id);
      if (!inGroup) continue;
      // Group 0 opens at level 3 and group 1 at level 6, so a level 7 weapon can take one upgrade
      // from each but none from group 2, which needs 9. The 64-bit product keeps a large index
      // from overflowing.
      const bool open = static_cast<std::int64_t>(weaponLevel) >= 3 * static_cast<std::int64_t>(i + 1);
      const bool used = std::find(usedGroups.begin(), usedGroups.end(), i) != usedGroups.end();
      // The first accepted id claims its group: if A and B of group 0 are both sent, the one
      // earlier in the list wins.
      if (open && !used && std::find(accepted.begin(), accepted.end(), id) == accepted.end()) {
        accepted.push_back(id);
        usedGroups.push_back(i);
      }
      // An id is judged only by the first group that holds it; when refused there, it is not tried
      // against later groups.
      break;
    }
  }
  return accepted;
}

void PlayerSpawn::SetPlayerWeaponUpgrade(fw::Frame& frame, PlayerRef p) {
  auto& f = BattleFrame::Of(frame);
  const auto rp = f.GetPlayerData(p);
  // Without runtime data there are no upgrades to add, and the ability initialisation at the end
  // is skipped as well.
  if (!rp) return;
  const auto weapon = data::TableLoader::GetTable<data::WeaponTable>(rp->weaponId);
  const std::vector<std::int32_t> ids =
      weapon ? AcceptedUpgrades(*weapon, rp->weaponLevel, rp->upgradeIdList) : std::vector<std::int32_t>{};
  // The list only shrinks, so a size difference is the number refused: 4 sent and 3 accepted logs
  // 1. An unknown weapon accepts none.
  if (ids.size() != rp->upgradeIdList.size()) {
    f.Log(fw::LogLevel::Error, "Dropped " + std::to_string(rp->upgradeIdList.size() - ids.size()) + " weapon upgrades that weapon " +
                                   std::to_string(rp->weaponId) + " at level " + std::to_string(rp->weaponLevel) + " cannot carry");
  }
  for (const std::int32_t id : ids) {
    // The holder is looked up again for each id, since adding an upgrade passes the frame on to
    // other code.
    if (auto* skill = f.TryGet<PlayerSkill>(f.Globals().PlayerSkillArray[p.Slot()])) skill->AddPlayerSkill_WeaponUpgrade(f, p, id);
  }
  // Runs once after the whole list, also when no upgrade was accepted, so the weapon's own
  // abilities are initialised too.
  EventSystemContainer::AllAbility_OnInitialize(f, p);
}

void PlayerSpawn::SpawnRangeEntity(fw::Frame& frame, PlayerRef p, std::int32_t weaponId) {
  auto& f = BattleFrame::Of(frame);
  const auto* prototype = AssetGetter::GetCharacterRangePrototype(f);
  const EntityRef range = prototype != nullptr ? f.Create(*prototype) : f.Create();
  const EntityRef hero = f.Globals().Characters[p.Slot()];
  // The link goes both ways: the hero keeps the range entity, and the RangeComponent below keeps
  // the weapon, the player and the hero. The hero is read from Characters, so it must be
  // registered there first.
  if (auto* model = f.TryGet<CharacterModel>(hero)) model->RangeEntity = range;
  f.Add<RangeComponent>(range, RangeComponent{weaponId, p, hero});
}

}  // namespace bc::sim
