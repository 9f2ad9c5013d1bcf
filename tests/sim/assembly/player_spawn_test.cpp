/*
 * Lets heroes join an assembled battle and checks what the spawn step leaves in the battle
 * globals: players, characters, play data and weapon stats. The join tests follow one path: queue
 * a Join, run Step so that it takes effect, then read the globals and the character components.
 * One test calls the upgrade filter directly, without a battle. The damage tests use a started
 * battle with fixed weapon stats and a prepared random generator, so that each roll has one right
 * answer.
 */
#include <gtest/gtest.h>

#include "sim/heroes/player_spawn.h"
#include "sim/state/tools.h"
#include "tests/sim/assembly/assembled_battle.h"

namespace bc::sim {
namespace {

using testing::AssembledBattle;
using testing::Joiner;

TEST(PlayerSpawn, TheFirstJoinerGetsADummyPartnerThatTheSecondJoinerReplaces) {
  AssembledBattle b;
  b.Join(0, Joiner(0, 1));
  b.Step();
  auto& g = b.G();
  // Kept as a copy, because the second join overwrites Characters[1] while the old value is still
  // needed to show that the dummy is gone.
  const EntityRef dummy = g.Characters[1];
  ASSERT_TRUE(b.F().Exists(dummy));
  EXPECT_EQ(g.Players[1], PlayerRef::FromSlot(1));
  EXPECT_TRUE(g.PlayData[1].IsDummy);
  EXPECT_TRUE(g.PlayData[0].IsReady);
  EXPECT_TRUE(g.PlayData[1].IsReady);
  EXPECT_TRUE(b.F().Get<CharacterModel>(dummy).IsDummy);
  EXPECT_EQ(g.PlayerWeaponStats[1].WeaponId, 8);
  EXPECT_EQ(g.PlayerWeaponStats[1].MaxHealth, FP(390));
  EXPECT_EQ(g.PlayerWeaponStats[1].MaxMana, FP(100));
  EXPECT_EQ(g.PlayerWeaponStats[1].Attack, FP::_0);  // the dummy has no attack stats
  EXPECT_EQ(g.PlayerWeaponStats[0].WeaponId, 1);
  EXPECT_EQ(g.PlayerWeaponStats[0].MaxHealth, FP(360));
  EXPECT_EQ(g.GameStartState, EGameStartState::Common);

  for (int i = 0; i < 3; ++i) b.Step();
  // Read before the second join, since that join destroys the dummy entity and its position with
  // it. The new hero must stand exactly here.
  const FPVector2 dummyAt = b.Position(dummy);
  b.Join(1, Joiner(1, 2));
  b.Step();
  EXPECT_FALSE(b.F().Exists(dummy));
  const EntityRef joined = g.Characters[1];
  ASSERT_TRUE(b.F().Exists(joined));
  EXPECT_EQ(b.Position(joined), dummyAt);
  EXPECT_FALSE(g.PlayData[1].IsDummy);
  EXPECT_EQ(g.PlayData[1].PlayerName.ToString(), "P2");
  EXPECT_EQ(g.PlayerWeaponStats[1].WeaponId, 2);
  EXPECT_EQ(g.PlayerWeaponStats[1].Attack, FP(48));
  EXPECT_TRUE(b.F().Exists(b.F().Get<CharacterModel>(joined).RangeEntity));
}

TEST(PlayerSpawn, MasteryMultipliesAndAddsOnlyWhenBothListsMatch) {
  struct Case {
    std::vector<std::int32_t> keys, values;
    FP attack, maxHealth, criticalRate;
  };
  // The base chance of weapon 1, to which mastery 5002 adds. The third case shows the other bases:
  // attack 60 and health 360.
  const FP baseCrit = Tools::ConvertToFP(0.1f);
  // Key 5000 raises attack by a percentage: 250 gives 60 * (1 + 2.5) = 210, and the later 900 for
  // the same key changes nothing. Key 5001 does so for health: 50 gives 360 * 1.5 = 540. Key 5002
  // adds percentage points to the critical chance: 5 adds 0.05. With two keys and three values the
  // lists don't pair up, so even the valid leading pairs are dropped.
  const std::vector<Case> cases = {
      // A repeated key keeps its first value; an unknown key is ignored.
      {{5000, 5002, 5000, 4999}, {250, 5, 900, 100}, FP(210), FP(360), baseCrit + Tools::ConvertToFP(0.05f)},
      {{5001}, {50}, FP(60), FP(540), baseCrit},
      {{5000, 5002}, {250, 5, 7}, FP(60), FP(360), baseCrit},
  };
  for (const auto& c : cases) {
    // A fresh battle for each case keeps one joiner's mastery from reaching the next.
    AssembledBattle b;
    auto rp = Joiner(0, 1);
    rp.masteryKeyList = c.keys;
    rp.masteryValueList = c.values;
    b.Join(0, rp);
    b.Step();
    const auto& w = b.G().PlayerWeaponStats[0];
    EXPECT_EQ(w.Attack, c.attack) << c.keys.size();
    EXPECT_EQ(w.MaxHealth, c.maxHealth) << c.keys.size();
    // Current health starts at the raised maximum, not at the weapon's base.
    EXPECT_EQ(w.CurHealth, c.maxHealth) << c.keys.size();
    EXPECT_EQ(w.CriticalRate, c.criticalRate) << c.keys.size();
  }
}

// Entries at the same index of the A and B lists form one group, of which one upgrade may be held.
// At level 12 the ids 11, 21, 12, 22 shrink to 11, 12, because 21 shares index 0 with 11 and 22
// shares index 1 with 12. At level 6 the first two groups are open and 13, at index 2, is dropped.
// The accepted ids keep the order in which they were sent.
TEST(PlayerSpawn, UpgradesFromTheOtherDeviceAreKeptOnlyWhenTheWeaponCanCarryThem) {
  data::WeaponTable weapon;
  weapon.UpgradeAbility_A = {11, 12, 13, 14};
  weapon.UpgradeAbility_B = {21, 22, 23, 24};
  struct Case {
    const char* name;
    std::int32_t level;
    std::vector<std::int32_t> ids, kept;
  };
  const std::vector<Case> cases = {
      {"groups open by level", 6, {11, 22, 13}, {11, 22}},
      {"one per group", 12, {11, 21, 12, 22}, {11, 12}},
      {"once each", 12, {11, 11, 23}, {11, 23}},
      {"not the weapon's", 12, {99, 300001, 14}, {14}},
      {"nothing open below level 3", 2, {11, 21}, {}},
      {"level 3 opens the first group", 3, {21, 12}, {21}},
  };
  for (const auto& c : cases) EXPECT_EQ(PlayerSpawn::AcceptedUpgrades(weapon, c.level, c.ids), c.kept) << c.name;
}

// A single join is enough here: slot 1 gets its hero and weapon without a second player. Each
// status list must resolve in the frame, as a bare handle would not show that the list was
// allocated.
TEST(PlayerSpawn, TheTutorialMakesBothHeroesEachWithAStatusList) {
  AssembledBattle b;
  auto rp = Joiner(0, 3);
  rp.isTutorial = true;
  b.Join(0, rp);
  b.Step();
  auto& g = b.G();
  EXPECT_EQ(g.GameStartState, EGameStartState::Tutorial);
  EXPECT_EQ(g.ModeId, 1);
  EXPECT_EQ(g.PlayerWeaponStats[0].WeaponId, 3);
  EXPECT_EQ(g.PlayerWeaponStats[1].WeaponId, 2);
  for (int slot = 0; slot < 2; ++slot) {
    EXPECT_EQ(g.PlayerTurnTime[slot], FP(99));
    const auto& hero = b.F().Get<CharacterModel>(g.Characters[slot]);
    EXPECT_TRUE(b.F().TryResolveList(hero.StatusDataList)) << slot;
  }
  EXPECT_EQ(b.Raised<EventStartTutorial>().size(), 1u);
}

TEST(PlayerSpawn, TheDamageRollDrawsOnceAndReadsTheInstalledStats) {
  AssembledBattle b;
  b.StartTwoPlayers();
  auto& f = b.F();
  auto& w = b.G().PlayerWeaponStats[b.G().PlayerTurn];
  // A rate of 1 makes any draw from 0 to 1 critical, so the result doesn't depend on the seed.
  w.CriticalRate = FP::_1;
  // A copy of the generator as it was before the roll. It is moved on by one draw below; its next
  // draw then equals the frame's next draw only if the roll used exactly one.
  auto rng = f.RNG;
  const DamageInfo critical = f.GetCurPlayerDamageInfo(false);
  rng.NextInclusive();
  EXPECT_EQ(rng.NextInclusive(), f.RNG.NextInclusive());
  EXPECT_TRUE(critical.IsCritical);
  EXPECT_EQ(critical.DamageValue, (w.Attack * w.AttackRate) * w.CriticalDamage);
}

// A generator whose next inclusive draw is known. The draw scales the next
// 64 output bits to [0, 1]; a state below 2^59 does not rotate its output,
// which is then bits 27 to 58 of the state folded by its own shift.
fw::RngSession DrawingFrom(std::uint64_t state) {
  fw::RngSession rng;
  rng.State = state;
  return rng;
}

TEST(PlayerSpawn, ACriticalHitTakesDrawsUpToTheRateAndTheDamageBuff) {
  struct Case {
    const char* name;
    FP rate, buffRate, buffDamage;
    std::uint64_t state;
    FP draw;
    bool critical;
    FP damage;
  };
  // The comparison includes its bound: with rate 0 a draw of exactly 0 is critical, while the
  // smallest step above 0 is not. Attack 10 with factor 2 gives 20, a damage buff of 1 makes it 10
  // * (2 + 1) = 30, and a normal hit stays at 10.
  const Case cases[] = {
      {"rate 0, draw exactly 0", FP::_0, FP::_0, FP::_0, 0, FP::_0, true, FP(20)},
      {"rate 0, draw just above", FP::_0, FP::_0, FP::_0, std::uint64_t{0x10001} << 27, FP::Epsilon, false, FP(10)},
      {"rate 1, draw exactly 1", FP::_1, FP::_0, FP::_0, std::uint64_t{0xFFFFC000} << 27, FP::_1, true, FP(20)},
      {"rate from the buff alone", FP::_0, FP::_1, FP::_0, std::uint64_t{0xFFFFC000} << 27, FP::_1, true, FP(20)},
      {"damage buff adds to the factor", FP::_1, FP::_0, FP::_1, 0, FP::_0, true, FP(30)},
      {"damage buff unused without a critical", FP::_0, FP::_0, FP::_1, std::uint64_t{0x10001} << 27, FP::Epsilon, false,
       FP(10)},
  };
  AssembledBattle b;
  b.StartTwoPlayers();
  const int turn = b.G().PlayerTurn;
  // The cases share one battle, so each one sets all the weapon and buff numbers listed here
  // again; a value left from an earlier case would change the damage.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto& w = b.G().PlayerWeaponStats[turn];
    w.Attack = FP(10);
    w.AttackRate = FP::_1;
    w.CriticalRate = c.rate;
    w.CriticalDamage = FP(2);
    auto& buff = b.G().PlayerBuffStats[turn];
    buff.Buff_AttackRate = FP::_0;
    buff.Buff_CriticalRate = c.buffRate;
    buff.Buff_CriticalDamage = c.buffDamage;
    // Drawn from a separate generator, so the one given to the frame is still unused when the roll
    // comes. If the state doesn't yield the expected draw, the case stops before its damage is
    // judged.
    auto peek = DrawingFrom(c.state);
    ASSERT_EQ(peek.NextInclusive(), c.draw);
    b.F().RNG = DrawingFrom(c.state);
    const DamageInfo hit = b.F().GetCurPlayerDamageInfo(false);
    EXPECT_EQ(static_cast<bool>(hit.IsCritical), c.critical);
    EXPECT_EQ(hit.DamageValue, c.damage);
  }
}

TEST(PlayerSpawn, AJoinerBeyondTheTwoBattleSlotsIsTurnedAway) {
  AssembledBattle b;
  RuntimeConfig config;
  // This run replaces the frame that the helper made, before anybody has joined.
  b.frame = b.battle->Simulation().NewRun({5, 3, 60}, config.ToJson());
  b.Join(2, Joiner(2, 1));
  b.Step();
  for (int slot = 0; slot < 2; ++slot) {
    EXPECT_FALSE(b.G().Players[slot].IsValid());
    EXPECT_TRUE(b.G().Characters[slot].IsNone());
  }
  // The refused join must not block a later one: slot 0 can still be filled in the same run.
  b.Join(0, Joiner(0, 1));
  b.Step();
  EXPECT_TRUE(b.G().Players[0].IsValid());
}

}  // namespace
}  // namespace bc::sim
