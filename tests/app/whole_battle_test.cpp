// Whole battles over the assembled battle: every weapon with a few of its
// upgrades, played by the app's scripted players for 30 turns. The same
// inputs must give the same frame on every tick, whether the battle is
// played again from the start or picked up from a snapshot taken halfway.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/sim_framework/ecs/simulation.h"
#include "sim/assembly/battle_setup.h"
#include "sim/assembly/scripted_battle.h"
#include "sim/assembly/scripted_players.h"
#include "sim/skills/player_skill_data.h"
#include "sim/state/battle_frame.h"

namespace bc::sim {
namespace {

const BattleContent kContent = BattleContent::Below(std::string(BC_SOURCE_DIR) + "/content");

constexpr std::int32_t kTurns = 30;
constexpr std::int32_t kSnapshotTurn = 15;
constexpr std::int32_t kMaxTicks = 60 * 60 * 60;
constexpr std::int32_t kWeaponLevel = 9;  // opens the first three upgrade groups

// Three upgrades of a weapon's skill tree, one from each group a level-9
// weapon opens (line A, line B, line A), and the mastery of a long-played
// weapon (attack and health in percent), so that the heroes outlast the
// scripted aim for 30 turns.
ScriptedLoadout WithUpgrades(std::int32_t weaponId) {
  const std::int32_t first = 300001 + (weaponId - 1) * 8;
  return {weaponId, kWeaponLevel, {first, first + 4 + 1, first + 2}, {5000, 5001}, {9900, 1900}};
}

struct Played {
  std::vector<fw::TickInput> Inputs;      // Inputs[i] made frame i + 1
  std::vector<std::uint64_t> Checksums;   // Checksums[i] of frame i + 1
  std::int32_t Turns = 0;
  std::int32_t SnapshotTick = 0;  // the frame number the snapshot holds
  std::vector<std::byte> Snapshot;
  std::size_t SkillEntries[ScriptedPlayers::kPlayers] = {0, 0};
};

std::size_t SkillEntriesOf(BattleFrame& f, int slot) {
  const auto* skill = f.TryGet<PlayerSkill>(f.Globals().PlayerSkillArray[slot]);
  return skill == nullptr ? 0 : skill->Entries(f).size();
}

// One battle of the two loadouts until its 30th turn has passed (or it
// ended), with every tick's input and checksum.
Played Play(const BattleAssembly& battle, const ScriptedPlayers::Loadouts& loadouts, std::int32_t seed) {
  ScriptedBattleOptions options;
  options.Seed = seed;
  auto frame = ScriptedBattle::NewRun(battle, options);
  auto& f = BattleFrame::Of(*frame);
  ScriptedPlayers players(battle.Schema(), options.ModeId, loadouts);
  Played p;
  EGameTurnSection previous = EGameTurnSection::None;
  while (frame->Number < kMaxTicks) {
    p.Inputs.push_back(players.Next(f));
    battle.Simulation().Step(f, p.Inputs.back(), true);
    p.Checksums.push_back(f.Checksum());
    const auto& g = f.Globals();
    if (g.TurnSection != previous && g.TurnSection == EGameTurnSection::StartTurnSection) {
      if (++p.Turns > kTurns) break;
      if (p.Turns == kSnapshotTurn) {
        p.Snapshot = f.Serialize();
        p.SnapshotTick = f.Number;
      }
    }
    previous = g.TurnSection;
    const bool over = (g.PlayData[0].IsDead && g.PlayData[1].IsDead) || g.TurnSection == EGameTurnSection::ResultSection;
    if (over) break;
  }
  for (int slot = 0; slot < ScriptedPlayers::kPlayers; ++slot) p.SkillEntries[slot] = SkillEntriesOf(f, slot);
  return p;
}

// The first tick whose checksums differ, or 0 when every tick agrees.
std::int32_t FirstMismatch(const std::vector<std::uint64_t>& a, const std::vector<std::uint64_t>& b, std::int32_t firstTick) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (a[i] != b[i]) return firstTick + static_cast<std::int32_t>(i);
  }
  return a.size() == b.size() ? 0 : firstTick + static_cast<std::int32_t>(n);
}

struct Pairing {
  std::int32_t First;
  std::int32_t Second;
  std::int32_t Seed;
};

class WholeBattle : public ::testing::TestWithParam<Pairing> {};

TEST_P(WholeBattle, ThirtyTurnsGiveTheSameTicksAgainAndFromAMidBattleSnapshot) {
  const Pairing pairing = GetParam();
  const ScriptedPlayers::Loadouts loadouts = {WithUpgrades(pairing.First), WithUpgrades(pairing.Second)};
  const auto battle = BattleAssembly::Create(kContent);
  const Played a = Play(*battle, loadouts, pairing.Seed);
  // Thirty turns played: the 31st began, or the battle was decided in the 30th.
  ASSERT_GE(a.Turns, kTurns) << "the battle ended after " << a.Turns << " turns, at tick " << a.Checksums.size();
  // Weapon skill, passive and the three upgrades, before any level-up.
  for (int slot = 0; slot < ScriptedPlayers::kPlayers; ++slot) EXPECT_GE(a.SkillEntries[slot], 5u) << "slot " << slot;

  const auto again = BattleAssembly::Create(kContent);
  const Played b = Play(*again, loadouts, pairing.Seed);
  EXPECT_EQ(FirstMismatch(a.Checksums, b.Checksums, 1), 0) << "the second run parts from the first at this tick";

  ASSERT_FALSE(a.Snapshot.empty());
  auto restored = battle->Simulation().CreateFrame();
  restored->Restore(a.Snapshot);
  ASSERT_EQ(restored->Number, a.SnapshotTick);
  ASSERT_EQ(restored->Checksum(), a.Checksums[static_cast<std::size_t>(a.SnapshotTick - 1)]);
  std::vector<std::uint64_t> later;
  for (std::size_t i = static_cast<std::size_t>(a.SnapshotTick); i < a.Inputs.size(); ++i) {
    battle->Simulation().Step(*restored, a.Inputs[i], true);
    later.push_back(restored->Checksum());
  }
  const std::vector<std::uint64_t> expected(a.Checksums.begin() + a.SnapshotTick, a.Checksums.end());
  EXPECT_EQ(FirstMismatch(expected, later, a.SnapshotTick + 1), 0) << "the restored run parts from the first at this tick";
}

// Across the four battles every weapon plays once.
INSTANTIATE_TEST_SUITE_P(EveryWeapon, WholeBattle,
                         ::testing::Values(Pairing{1, 2, 11}, Pairing{3, 4, 12}, Pairing{5, 6, 13}, Pairing{7, 8, 14}),
                         [](const auto& info) {
                           return "Weapons" + std::to_string(info.param.First) + "And" + std::to_string(info.param.Second);
                         });

}  // namespace
}  // namespace bc::sim
