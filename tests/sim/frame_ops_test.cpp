/*
 * Checks operations of the battle frame by setting globals through G(), calling F() or Tools, and
 * comparing globals, returned records and raised events afterwards. The fixture's rules object
 * supplies stage counts, stat totals and dead enemies as plain data. Step() starts a new frame
 * step, after which Raised() no longer lists the events of the one before. The table test at the
 * end uses the default BattleRules instead, with rows from a data center it installs and takes out
 * again.
 */
#include <gtest/gtest.h>

#include "battle_fixture.h"
#include "data/tables/table_loader.h"
#include "sim/state/asset_getter.h"
#include "sim/state/tools.h"

namespace bc::sim::testing {
namespace {

class FrameOpsTest : public ::testing::Test, public BattleFixture {};

TEST_F(FrameOpsTest, PlayerReferencesFallBackWhenASlotIsEmpty) {
  const PlayerRef one = PlayerRef::FromSlot(0);
  const PlayerRef two = PlayerRef::FromSlot(1);
  EXPECT_EQ(F().GetCurrentPlayerRef(), one);
  EXPECT_EQ(F().GetNextPlayerRef(), two);
  EXPECT_EQ(F().GetOtherPlayerRef(one), two);
  EXPECT_EQ(F().GetOtherPlayerRef(two), one);
  // Slot 1 empty, its turn: the other of the first filled slot's player.
  G().Players[1] = PlayerRef::None();
  // Turn 1 points at the empty slot. The search takes the first filled slot, player one, and
  // answers with that player's opponent, two; the next slot is 0, which is filled and answers
  // directly.
  G().PlayerTurn = 1;
  EXPECT_EQ(F().GetCurrentPlayerRef(), two);
  EXPECT_EQ(F().GetNextPlayerRef(), one);
  // Now the next slot is the empty one, and the same fallback names two although Players[1] holds
  // none.
  G().PlayerTurn = 0;
  EXPECT_EQ(F().GetNextPlayerRef(), two);
  // No slot filled: none; and no hero for none.
  G().Players[0] = PlayerRef::None();
  EXPECT_EQ(F().GetCurrentPlayerRef(), PlayerRef::None());
  EXPECT_EQ(F().GetCharacterEntity(PlayerRef::None()), EntityRef::None());
  // A none player with slot 0 filled is taken as slot 1's player.
  G().Players[0] = one;
  EXPECT_EQ(F().GetCharacterEntity(PlayerRef::None()), G().Characters[1]);
  EXPECT_EQ(F().GetCharacterEntity(one), G().Characters[0]);
  EXPECT_EQ(F().GetCharacterEntity(PlayerRef{5}), EntityRef::None());
  EXPECT_EQ(F().GetCurrentCharacterEntity(), G().Characters[0]);
}

TEST_F(FrameOpsTest, CheckBossStageEndsTheStageOnlyWithTheLastBoss) {
  const EntityRef boss = AddEnemy(FPVector2(FP(3), FP(7)), FP(1), "Boss");
  G().ModeId = 2;
  // StageTurn is measured against the count for ModeId: with 10 stages in mode 2, turn 5 is a
  // middle stage and turn 10 the last.
  rules->stageCounts[2] = 10;
  G().IsBossStage = true;

  // Another boss lives.
  G().CurBossCount = 1;
  // The check leaves CurBossCount alone, so the count must already be without the fallen boss when
  // the call is made: 1 means that another one still stands.
  Tools::CheckBossStage(F(), boss);
  EXPECT_FALSE(G().IsBossClear);
  EXPECT_EQ(G().CurBossCount, 1);

  // The last boss of a stage that is not the last one.
  G().CurBossCount = 0;
  G().StageTurn = 5;
  Tools::CheckBossStage(F(), boss);
  EXPECT_TRUE(G().IsBossClear);
  // IsBossStage stays set after a middle stage although the boss is cleared; the last stage,
  // further down, resets it.
  EXPECT_TRUE(G().IsBossStage);
  EXPECT_EQ(Raised<EventCrossFadeBgm>().size(), 1u);
  EXPECT_EQ(Raised<EventBossStageEnd>().size(), 1u);
  EXPECT_TRUE(entries.empty());

  // The last stage: the battle is won.
  G().IsBossClear = false;
  G().StageTurn = 10;
  Tools::CheckBossStage(F(), boss);
  EXPECT_TRUE(G().IsBossClear);
  EXPECT_FALSE(G().IsBossStage);
  EXPECT_EQ(G().BossClearPos, FPVector2(FP(3), FP(7)));
  EXPECT_EQ(entries, std::vector<EGameTurnSection>{EGameTurnSection::ResultSection});
}

TEST_F(FrameOpsTest, QuestDataRaisesTheCounterOfTheSameName) {
  using data::EQuestType;
  struct Case {
    EQuestType type;
    FP PlayerQuestStat::*counter;
  };
  const Case cases[] = {
      {EQuestType::NormalKillCount, &PlayerQuestStat::NormalKillCount},
      {EQuestType::BossKillCount, &PlayerQuestStat::BossKillCount},
      {EQuestType::PerfectAttackCount, &PlayerQuestStat::PerfectAttackCount},
      {EQuestType::MoveMeter, &PlayerQuestStat::MoveMeter},
      {EQuestType::WaveClearWithAlly, &PlayerQuestStat::WaveClearWithAlly},
      {EQuestType::AbilityGetCount_Attack, &PlayerQuestStat::AbilityGetCount_Attack},
      {EQuestType::AbilityGetCount_Defense, &PlayerQuestStat::AbilityGetCount_Defense},
      {EQuestType::AbilityGetCount_Utility, &PlayerQuestStat::AbilityGetCount_Utility},
      {EQuestType::PassiveSkillCount, &PlayerQuestStat::PassiveSkillCount},
      {EQuestType::ActiveSkillCount, &PlayerQuestStat::ActiveSkillCount},
      {EQuestType::CriticalDamageAmount, &PlayerQuestStat::CriticalDamageAmount},
      {EQuestType::ActiveSkillDamageAmount, &PlayerQuestStat::ActiveSkillDamageAmount},
      {EQuestType::PassiveSkillDamageAmount, &PlayerQuestStat::PassiveSkillDamageAmount},
      {EQuestType::NormalAttackDamageAmount, &PlayerQuestStat::NormalAttackDamageAmount},
      {EQuestType::HealAmount, &PlayerQuestStat::HealAmount},
      {EQuestType::AttackCount, &PlayerQuestStat::AttackCount},
      {EQuestType::Ocean_ManaSupportAmount, &PlayerQuestStat::Ocean_ManaSupportAmount},
      {EQuestType::Ocean_PassiveFailManaAmount, &PlayerQuestStat::Ocean_PassiveFailManaAmount},
      {EQuestType::Elec_ChainKillCount, &PlayerQuestStat::Elec_ChainKillCount},
      {EQuestType::Elec_ChainHitCount, &PlayerQuestStat::Elec_ChainHitCount},
      {EQuestType::Oni_ActiveSkillStunCount, &PlayerQuestStat::Oni_ActiveSkillStunCount},
      {EQuestType::Oni_HealByShield, &PlayerQuestStat::Oni_HealByShield},
  };
  for (const auto& c : cases) {
    G().PlayerQuestStats[1] = {};
    // Two additions of 1.5 must give 3. Overwriting would leave 1.5, and dropping the fraction on
    // each call would leave 2.
    F().AddQuestData(PlayerRef::FromSlot(1), Fp(1.5), c.type);
    F().AddQuestData(PlayerRef::FromSlot(1), Fp(1.5), c.type);
    PlayerQuestStat expected{};
    expected.*c.counter = FP(3);
    // Comparing the entire struct also catches an amount that lands in a second counter besides
    // the expected one.
    EXPECT_EQ(G().PlayerQuestStats[1], expected) << core::EnumToString(c.type);
    EXPECT_EQ(G().PlayerQuestStats[0], PlayerQuestStat{});
  }
}

TEST_F(FrameOpsTest, UnsupportedQuestTypesWriteAnErrorAndChangeNothing) {
  using data::EQuestType;
  Step();
  for (EQuestType t : {EQuestType::None, EQuestType::WeaponLevelUpCount, EQuestType::WeeklyQuestClear, EQuestType::EasyModeClear}) {
    F().AddQuestData(PlayerRef::FromSlot(0), FP(1), t);
  }
  EXPECT_EQ(G().PlayerQuestStats[0], PlayerQuestStat{});
  // One line per refused call, in call order: the enum name and the suffix with nothing between
  // them.
  EXPECT_EQ(Logs(), (std::vector<std::string>{"NoneNo Key", "WeaponLevelUpCountNo Key", "WeeklyQuestClearNo Key", "EasyModeClearNo Key"}));
}

TEST_F(FrameOpsTest, GameResultCarriesTheWholePartsOfTheCounters) {
  G().ModeId = 2;
  G().PlayData[0].Uuid.Assign("account-1");
  G().PlayData[0].LastWave = 12;
  G().PlayerWeaponStats[0].WeaponId = 3;
  // The fraction tells cutting from rounding: 2.75 comes out as 2, where rounding would give 3.
  G().PlayerQuestStats[0].MoveMeter = Fp(2.75);
  G().PlayerQuestStats[0].Oni_HealByShield = FP(9);
  const GameResult r = F().CreateGameResult(PlayerRef::FromSlot(0), GameResultType::Win);
  EXPECT_EQ(r.Frame, frame->Number);
  EXPECT_EQ(r.resultType, GameResultType::Win);
  EXPECT_EQ(r.playerRef, PlayerRef::FromSlot(0));
  EXPECT_EQ(r.uuid, "account-1");
  EXPECT_EQ(r.lastWave, 12);
  EXPECT_EQ(r.ModeId, 2);
  EXPECT_EQ(r.WeaponId, 3);
  EXPECT_EQ(r.MoveMeter, 2);
  EXPECT_EQ(r.Oni_HealByShield, 9);
}

TEST_F(FrameOpsTest, GameResultOfADummyIsAnEmptyLoss) {
  // The dummy flag outranks the Win passed to the call. The values set below differ from the
  // defaults, so copying one would show.
  G().PlayData[1].IsDummy = true;
  G().PlayData[1].Uuid.Assign("placeholder");
  G().PlayData[1].LastWave = 4;
  G().PlayerQuestStats[1].NormalKillCount = FP(5);
  const GameResult r = F().CreateGameResult(PlayerRef::FromSlot(1), GameResultType::Win);
  // Frame number and result are filled in, nothing else. Even the player reference keeps its
  // default instead of naming slot 1.
  GameResult expected;
  expected.Frame = frame->Number;
  expected.resultType = GameResultType::Lose;
  EXPECT_EQ(r, expected);
}

TEST_F(FrameOpsTest, StartStagePlacesTheHeroesAndAnnouncesTheStage) {
  Step();
  G().PlayerWeaponStats[1].WeaponId = 8;
  F().StartStage();
  EXPECT_EQ(F().Get<fw::Transform2D>(G().Characters[0]).Position, FPVector2(FP(-1), FP(0)));
  EXPECT_EQ(F().Get<fw::Transform2D>(G().Characters[1]).Position, FPVector2(FP(1), FP(0)));
  EXPECT_TRUE(F().Get<fw::Transform2D>(G().Characters[0]).IsPositionTeleported(frame->Number));
  const auto info = Raised<EventSendPlayerInfo>();
  ASSERT_EQ(info.size(), 2u);
  EXPECT_EQ(info[1].TargetPlayerRef, PlayerRef::FromSlot(1));
  EXPECT_EQ(info[1].PlayerWeaponStat.WeaponId, 8);
  ASSERT_EQ(Raised<EventSendStageStart>().size(), 1u);
  EXPECT_EQ(Raised<EventSendStageStart>()[0].playerCount, 2);
  EXPECT_EQ(Raised<EventSendStageStart>()[0].f.Value, frame.get());
  EXPECT_EQ(Raised<EventCrossFadeBgm>().size(), 1u);
  // Without this step the stage start raised above would still be listed, and the last check would
  // fail.
  Step();
  F().StartTutorialStage();
  EXPECT_EQ(Raised<EventPlayBgm>().size(), 2u);
  EXPECT_TRUE(Raised<EventSendStageStart>().empty());
}

TEST_F(FrameOpsTest, BossStageCleanUpRemovesLivingEnemiesAndListedProjectiles) {
  G().SpawnEnemyList = F().AllocateList<EntityRef>(8);
  G().SpawnProjectileList = F().AllocateList<EntityRef>(8);
  const EntityRef living = AddEnemy(FPVector2(FP(2), FP(2)), FP(1));
  const EntityRef dying = AddEnemy(FPVector2(FP(3), FP(2)), FP(1));
  rules->dead.push_back(dying);
  auto enemies = F().ResolveList(G().SpawnEnemyList);
  enemies.Add(living);
  enemies.Add(dying);
  // No entity stands behind this reference; the cleanup has to pass over it and still empty the
  // list.
  enemies.Add(EntityRef{900, 1});
  Step();
  F().BossStage_RemoveAllEnemyAndProjectile();
  EXPECT_FALSE(F().Exists(living));
  // The dying enemy leaves the list but not the frame. It gets no summon effect, so one is
  // expected in all.
  EXPECT_TRUE(F().Exists(dying));
  EXPECT_EQ(F().ResolveList(G().SpawnEnemyList).Count(), 0);
  ASSERT_EQ(Raised<EventSpawnSummonEffect>().size(), 1u);
  EXPECT_EQ(Raised<EventSpawnSummonEffect>()[0].SpawnPos, FPVector2(FP(2), FP(2)));
}

TEST_F(FrameOpsTest, DamageRollAndMoveDeltaTime) {
  // Time scale 2 times curve value 0.5 is 1, so the travel time step equals DeltaTime exactly.
  G().CharacterMoveTimeScale = FP(2);
  G().CurCurveT = FP::_0_50;
  EXPECT_EQ(F().MoveDeltaTime(), frame->DeltaTime);
  // The test rules give no critical rate and no attack: a roll of exactly
  // 0 would still be critical, so only the value is pinned.
  const auto before = frame->RNG;
  const DamageInfo d = F().GetCurPlayerDamageInfo(false);
  EXPECT_EQ(d.DamageValue, FP::_0);
  // The roll is drawn although the damage is 0. Skipping it would shift each later draw from this
  // generator.
  EXPECT_NE(frame->RNG, before);
}

TEST_F(FrameOpsTest, DamageRollUsesTheCurrentPlayersCriticalStats) {
  rules->stats[ETotalStat::Attack] = FP(10);
  rules->stats[ETotalStat::SkillAttack] = FP(30);
  rules->stats[ETotalStat::CriticalDamage] = Fp(1.5);
  rules->stats[ETotalStat::CriticalRate] = FP(1);  // the inclusive roll never exceeds 1
  const DamageInfo always = F().GetCurPlayerDamageInfo(true);
  EXPECT_TRUE(always.IsCritical);
  // The argument true selects SkillAttack: 30 times 1.5 is 45. Attack would give 15.
  EXPECT_EQ(always.DamageValue, FP(45));
  // A rate of 0 is not enough, since a roll of 0 is still within it; the smallest step below 0
  // rules a critical hit out.
  rules->stats[ETotalStat::CriticalRate] = -FP::Epsilon;  // below every roll
  const DamageInfo never = F().GetCurPlayerDamageInfo(false);
  EXPECT_FALSE(never.IsCritical);
  EXPECT_EQ(never.DamageValue, FP(10));
}

TEST_F(FrameOpsTest, RuntimePlayerOfAJoinedSlotIsReadByFieldName) {
  EXPECT_FALSE(F().GetPlayerData(PlayerRef::FromSlot(1)).has_value());
  RuntimePlayer p;
  p.playerNickname = "Partner";
  p.weaponId = 5;
  fw::PlayerJoinCommand join;
  join.RuntimePlayerJson = p.ToJson().dump();
  // The command for slot 1 is handed over by address, so join has to live until the step returns.
  Step({{1, &join}});
  const auto read = F().GetPlayerData(PlayerRef::FromSlot(1));
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(*read, p);
}

}  // namespace
}  // namespace bc::sim::testing

namespace bc::sim::testing {
namespace {

TEST(TableRulesTest, DefaultRulesReadRowsThroughTheTableLoader) {
  auto center = std::make_shared<data::GameDataCenter>();
  data::WeaponTable weapon;
  weapon.Id = 3;
  weapon.StringId = "W_000003";
  center->WeaponTable = data::DataContainer<data::WeaponTable>(std::make_shared<const std::vector<data::WeaponTable>>(1, weapon));
  std::vector<data::StageTable> stages(5);
  for (int i = 0; i < 5; ++i) {
    stages[static_cast<std::size_t>(i)].Id = i + 1;
    stages[static_cast<std::size_t>(i)].StringId = "ST_" + std::to_string(i);
    // Rows 0 to 2 go to group 2 and rows 3 and 4 to group 1, which gives the counts 3 and 2
    // expected below.
    stages[static_cast<std::size_t>(i)].GroupIdx = i < 3 ? 2 : 1;
  }
  center->StageTable = data::DataContainer<data::StageTable>(std::make_shared<const std::vector<data::StageTable>>(stages));
  data::TableLoader::SetGameDataCenter(center);

  BattleRules rules;
  EXPECT_EQ(rules.StringIdOf(BattleTable::Weapon, 3), std::optional<std::string>("W_000003"));
  EXPECT_EQ(rules.StringIdOf(BattleTable::Weapon, 4), std::nullopt);
  EXPECT_EQ(rules.StringIdOf(BattleTable::Enemy, 3), std::nullopt);
  EXPECT_EQ(rules.StageCount(2), 3);
  EXPECT_EQ(rules.StageCount(1), 2);
  EXPECT_EQ(AssetGetter::PathCharacterPrototype(3), "Resources/EntityPrefab/Character/W_000003EntityPrototype");
  // The center is set through a static call and would otherwise stay current for later tests. The
  // same rules object then counts 0 stages, so it keeps no count from before.
  data::TableLoader::SetGameDataCenter(nullptr);
  EXPECT_EQ(rules.StageCount(2), 0);
}

}  // namespace
}  // namespace bc::sim::testing
