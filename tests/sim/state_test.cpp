/*
 * Checks the battle state layer: the event catalogue, bounds-checked arrays, input encoding, JSON
 * records, asset paths, system order, snapshots and entity templates. The plain tests build what
 * they need themselves, while the fixture classes add BattleFixture for a ready frame, its rules,
 * schema and simulation. The snapshot test ties the most together: it fills many kinds of state,
 * restores them into a second frame and steps both with the same command.
 */
#include <gtest/gtest.h>

#include <set>

#include "battle_fixture.h"
#include "sim/state/asset_getter.h"
#include "sim/state/commands.h"
#include "sim/state/input.h"
#include "sim/state/runtime_records.h"

namespace bc::sim::testing {
namespace {

TEST(EventCatalogueTest, OneHundredTwelveKindsInNumberOrderWithTheVerifiedOnlySet) {
  auto schema = CreateBattleSchema();
  const auto& events = schema->Events();
  ASSERT_EQ(events.size(), static_cast<std::size_t>(kEventKindCount));
  EXPECT_EQ(events[0].Name, "EventGameResult");
  EXPECT_EQ(events[59].Name, "EventBackUpRoomInfo");
  EXPECT_EQ(events[111].Name, "EventMinionSpawned");
  EXPECT_EQ(schema->EventSlot(fw::TypeSeq<EventAbilityToast>()), EventAbilityToast::kId);
  // The loop compares the flag in both directions: a listed event without it fails, and so does an
  // unlisted event that has it.
  const std::set<std::string> verifiedOnly{"EventCharacterLevelUp", "EventCharacterBossClear", "EventSendCurrentTurnPlayer",
                                           "EventSendStageStart",   "EventAllPlayerAbilitySelect", "EventBossStageEnd",
                                           "EventStartBossSpawn",   "EventSetBossHpBar",          "EventTurnTimeout",
                                           "EventSelectTimeOut",    "EventShowGameResult",        "EventEnemyHitCount",
                                           "EventAbilityToast"};
  std::set<std::string> names;
  for (std::size_t i = 0; i < events.size(); ++i) {
    // An event's Number is also its index in the list, so the 112 kinds run from 0 to 111 without
    // a gap.
    EXPECT_EQ(events[i].Number, static_cast<int>(i));
    EXPECT_EQ(events[i].VerifiedOnly, verifiedOnly.count(events[i].Name) == 1) << events[i].Name;
    names.insert(events[i].Name);
  }
  // A set drops repeats, so equal sizes prove that no two events share a name.
  EXPECT_EQ(names.size(), events.size());
}

TEST(EventCatalogueTest, TheRaisingFrameTakesNoPartInComparingEvents) {
  // The two ints only supply two different addresses. No frame stands behind the pointers, so they
  // may be compared but not read through.
  int a = 0;
  int b = 0;
  EventSendStageStart x{RaisingFrame{reinterpret_cast<const fw::Frame*>(&a)}, 2};
  EventSendStageStart y{RaisingFrame{reinterpret_cast<const fw::Frame*>(&b)}, 2};
  EXPECT_EQ(x, y);
  y.playerCount = 1;
  EXPECT_NE(x, y);
}

TEST(StateLayoutTest, TwoPlayerArraysCheckTheirIndex) {
  _globals_ g{};
  g.Players[1] = PlayerRef::FromSlot(1);
  // Slots count from zero and player numbers from one, so slot 1 is player number 2.
  EXPECT_EQ(g.Players[1].Number, 2);
  EXPECT_THROW(g.Players[2], core::IndexOutOfRangeException);
  EXPECT_THROW(g.ShowAbilityList[-1], core::IndexOutOfRangeException);
  EXPECT_NO_THROW(g.ShowAbilityList[5]);
  EXPECT_EQ(Bool32(true).Raw, 1);
  EXPECT_EQ(sizeof(Bool32), 4u);
}

TEST(InputTest, DirectionCodesAndWireOrder) {
  struct Case {
    FPVector2 v;
    int code;
  };
  // The codes fit half the counter-clockwise angle from up, rounded down, plus one; 0 is kept for
  // no direction. Left is 90 degrees: 90 / 2 + 1 = 46. Up-left is 45 degrees: 22 + 1 = 23. Right
  // would be 136 at a full 270 degrees, and 135 fits an angle just below that.
  const Case cases[] = {{FPVector2::Zero(), 0}, {FPVector2::Up(), 1}, {FPVector2::Left(), 46},
                        // FP pi times FP degrees-per-radian falls just short of 180.
                        {FPVector2::Down(), 90}, {FPVector2::Right(), 135}, {FPVector2(FP(-1), FP(1)), 23}};
  for (const auto& c : cases) EXPECT_EQ(DirectionCode::Encode(c.v), c.code) << c.code;
  EXPECT_EQ(DirectionCode::Decode(0), FPVector2::Zero());
  EXPECT_EQ(DirectionCode::Decode(1), FPVector2::Up());
  const FPVector2 left = DirectionCode::Decode(46);
  // Decoding goes through an angle and is not exact, so each component may be off by less than 64
  // raw units, about 0.001 when 65536 is one.
  EXPECT_LT(fw::FPMath::Abs(left.X + FP::_1), FP::FromRaw(64));
  EXPECT_LT(fw::FPMath::Abs(left.Y), FP::FromRaw(64));

  Input in;
  in.EncodedDragCurrentPoint = 7;
  in.VecDragCurrentPoint = FPVector2(FP(1), FP(2));
  in.VecDragStartPoint = FPVector2(FP(3), FP(4));
  fw::ByteWriter w;
  fw::Serializer s(w);
  in.Serialize(s);
  const auto bytes = w.Take();
  ASSERT_EQ(bytes.size(), 2u + 32u);
  EXPECT_EQ(static_cast<int>(bytes[0]), 7);
  // The first vector starts at offset 2, which makes byte 4 its third byte. If the start point
  // were written first, its X of 3 would put a 3 here, so this line also fixes the order of the
  // two vectors.
  EXPECT_EQ(static_cast<int>(bytes[4]), 1);  // X raw 65536, little-endian: byte 2 of the value
  fw::ByteReader r(bytes);
  fw::Serializer rs(r);
  Input back;
  back.Serialize(rs);
  EXPECT_EQ(back, in);
  EXPECT_FALSE(back.IsButtonDown(0));
}

TEST(RuntimeRecordsTest, JsonKeyedByFieldNameRoundTrips) {
  RuntimePlayer p;
  p.playerNickname = "Nick";
  p.uuid = "u-1";
  p.weaponId = 3;
  p.weaponLevel = 7;
  p.modeIdx = 2;
  p.upgradeIdList = {301, 302};
  p.masteryKeyList = {1};
  p.masteryValueList = {50};
  p.isTutorial = true;
  const core::Json j = p.ToJson();
  // Comparing the text fixes the field names and their order as well as the values. A field that
  // was not set is still written, as PlayerAvatar shows.
  EXPECT_EQ(j.dump(),
            R"({"PlayerAvatar":"","playerNickname":"Nick","uuid":"u-1","weaponId":3,"weaponLevel":7,"modeIdx":2,)"
            R"("upgradeIdList":[301,302],"masteryKeyList":[1],"masteryValueList":[50],"isTutorial":true})");
  EXPECT_EQ(RuntimePlayer::FromJson(j), p);
  // Reading is lenient about which keys are present: missing fields are accepted and unknown ones
  // ignored. Only content of the wrong shape or range is refused, as the next test shows.
  EXPECT_EQ(RuntimePlayer::FromJson(core::ParseJson(R"({"weaponId":4,"extra":1})")).weaponId, 4);

  RuntimeConfig c;
  c.Seed = 99;
  c.Map = {"Resources/Map/Main"};
  c.gameModeId = data::EGameMode::NORMAL;
  EXPECT_EQ(RuntimeConfig::FromJson(c.ToJson()), c);
}

TEST(RuntimeRecordsTest, MalformedPeerRecordsAreFormatErrors) {
  EXPECT_THROW(RuntimePlayer::FromJson(core::ParseJson(R"({"weaponId":"three"})")), core::FormatException);
  EXPECT_THROW(RuntimePlayer::FromJson(core::ParseJson("[1]")), core::FormatException);
  core::Json big = core::Json::object();
  // One entry more than the limit, each a valid number, so only the length can cause the error.
  big["upgradeIdList"] = std::vector<int>(RuntimePlayer::kMaxListEntries + 1, 1);
  EXPECT_THROW(RuntimePlayer::FromJson(big), core::FormatException);
  // 300 has the right JSON type; it is the value that must be refused instead of being cut down to
  // fit.
  EXPECT_THROW(RuntimeConfig::FromJson(core::ParseJson(R"({"gameModeId":300})")), core::FormatException);
}

class AssetPathTest : public ::testing::Test, public BattleFixture {};

TEST_F(AssetPathTest, PathsAreBuiltFromTheRowsStringId) {
  // The rows are keyed by table and id. Enemy 10001 is named E_000001, so a path built from the id
  // instead of the StringId would fail below.
  rules->stringIds[{BattleTable::Weapon, 3}] = "W_000003";
  rules->stringIds[{BattleTable::Enemy, 10001}] = "E_000001";
  rules->stringIds[{BattleTable::Aoe, 5}] = "AOE_000005";
  rules->stringIds[{BattleTable::Status, 2}] = "S_000002";
  rules->stringIds[{BattleTable::Projectile, 7}] = "PT_000007";
  rules->stringIds[{BattleTable::Minion, 1}] = "MN_000001";
  EXPECT_EQ(AssetGetter::PathPlayerSkillData("CA_100001", data::EPlayerSkillType::Passive), "Resources/AssetObject/Ability/CA_100001");
  EXPECT_EQ(AssetGetter::PathPlayerSkillData("CA_100001", data::EPlayerSkillType::None), "");
  EXPECT_EQ(AssetGetter::PathEnemyData(10001), "Resources/AssetObject/Enemy/E_000001");
  // An id without a row gives no path at all, not the bare folder.
  EXPECT_EQ(AssetGetter::PathEnemyData(10002), "");
  EXPECT_EQ(AssetGetter::PathAoeData(5), "Resources/AssetObject/AOE/AOE_000005");
  EXPECT_EQ(AssetGetter::PathWeaponData(3), "Resources/AssetObject/Weapon/W_000003");
  EXPECT_EQ(AssetGetter::PathStatusData(2), "Resources/AssetObject/StatusData/S_000002");
  EXPECT_EQ(AssetGetter::PathProjectileData(7), "Resources/AssetObject/Projectile/PT_000007");
  EXPECT_EQ(AssetGetter::PathMinionData(1), "Resources/AssetObject/Minion/MN_000001");
  EXPECT_EQ(AssetGetter::PathTurnSectionData("ControlSectionData"), "Resources/AssetObject/TurnSection/ControlSectionData");
  EXPECT_EQ(AssetGetter::PathPatternSpawner(), "Resources/AssetObject/SpawnPattern/Pattern_Spawn");
  // A hero's prototype is named by the weapon row: id 3 is looked up among the weapons and its
  // StringId is placed under the Character folder.
  EXPECT_EQ(AssetGetter::PathCharacterPrototype(3), "Resources/EntityPrefab/Character/W_000003EntityPrototype");
  EXPECT_EQ(AssetGetter::PathEnemyPrototype(10001), "Resources/EntityPrefab/Enemy/E_000001EntityPrototype");
  EXPECT_EQ(AssetGetter::PathAoeEntityPrototype(5), "Resources/EntityPrefab/AOE/AOE_000005EntityPrototype");
  EXPECT_EQ(AssetGetter::PathProjectileEntityPrototype(7), "Resources/EntityPrefab/Projectile/PT_000007EntityPrototype");
  EXPECT_EQ(AssetGetter::PathMinionEntityPrototype("MN_000001"), "Resources/EntityPrefab/Minion/MN_000001EntityPrototype");
  EXPECT_EQ(AssetGetter::PathBossPatternNotifyPrototype(), "Resources/EntityPrefab/Etc/BossPatternNotifyEntityPrototype");
  EXPECT_EQ(AssetGetter::PathPatternNotifyPrototype(), "Resources/EntityPrefab/Etc/PatternNotifyEntityPrototype");
  EXPECT_EQ(AssetGetter::PathCharacterRangePrototype(), "Resources/EntityPrefab/Character/Range/CharacterRangeEntityPrototype");
  // No store: nothing is found, and a missing row finds nothing.
  EXPECT_EQ(AssetGetter::GetEnemyData(F(), 10001), nullptr);
  EXPECT_EQ(AssetGetter::GetTovikGameConfig(F()), nullptr);
}

TEST(SystemOrderTest, GameSystemsFollowInTheirPlaces) {
  auto list = CreateBattleSystemList({});
  std::vector<std::string> names;
  for (const auto& s : list->All()) names.emplace_back(s->Name());
  // The two lists are compared whole, so a system that is added, missing or moved fails the test.
  // Only the leading part is spelled out here; the tail comes from SectionSystemOrder(), and a
  // change there needs no edit in this list.
  std::vector<std::string> expected{"PhysicsSystem2D", "PlayerConnectedSystem", "PlayerCommandSystem", "PlayerSpawnSystem", "EnemyControlSystem",
                                    "CharacterControlSystem", "MapControlSystem",  "ProjectileSystem",  "EnemyPatternSystem",
                                    "MinionSystem",           "TurnSystem"};
  for (const auto& s : SectionSystemOrder()) expected.push_back(s);
  EXPECT_EQ(names, expected);
}

class SnapshotTest : public ::testing::Test, public BattleFixture {};

TEST_F(SnapshotTest, AFrameWithBattleStateRestoresAndChecksumsIdentically) {
  // The state below mixes storage kinds: lists and a hash set that are reached through handles, a
  // timer, a text, plain numbers and an enum. A handle means something only together with the
  // frame that resolves it, so the restored frame must carry the contents as well as the handles.
  auto& g = G();
  g.SpawnEnemyList = F().AllocateList<EntityRef>(8);
  F().ResolveList(g.SpawnEnemyList).Add(AddEnemy(FPVector2(FP(2), FP(3)), FP(1)));
  g.PatternIdList = F().AllocateList<std::int32_t>(8);
  F().ResolveList(g.PatternIdList).Add(42);
  auto& battle = F().Section<BattleSectionComponent>();
  battle.checkedEnemies = F().AllocateHashSet<EntityRef>();
  F().ResolveHashSet(battle.checkedEnemies).Add(g.Characters[1]);
  battle.FinalDelayTimer = fw::FrameTimer::FromSeconds(*frame, FP(1));
  g.PlayData[1].PlayerName.Assign("Second");
  g.PlayerQuestStats[0].AttackCount = FP(3);
  g.ShowAbilityList[4] = FP(77);
  g.TurnSection = EGameTurnSection::ControlSection;

  const auto bytes = frame->Serialize();
  auto copy = simulation->CreateFrame();
  copy->Restore(bytes);
  // This is a reference to the restored frame, not a second copy, so the checks after the step see
  // its new state.
  auto& c = BattleFrame::Of(*copy);
  EXPECT_EQ(copy->Checksum(), frame->Checksum());
  EXPECT_EQ(c.Globals().PlayData[1].PlayerName.View(), "Second");
  EXPECT_EQ(c.ResolveList(c.Globals().PatternIdList).ToVector(), std::vector<std::int32_t>{42});
  EXPECT_EQ(c.ResolveHashSet(c.Section<BattleSectionComponent>().checkedEnemies).ToVector(), std::vector<EntityRef>{g.Characters[1]});
  EXPECT_EQ(c.Globals().SectionEntity, g.SectionEntity);

  // Both step on identically, through a launch.
  CommandMoveToTarget launch;
  launch.DragCurrentPoint = FPVector2(FP(0), FP(2));
  launch.CommandPlayer = PlayerRef::FromSlot(0);
  fw::ByteWriter w;
  // The command enters the tick as the bytes the schema writes, so the step has to decode it as
  // well. Both frames get the same tick object, which leaves the restored state as the only
  // possible source of a difference.
  schema->WriteCommand(w, launch);
  fw::TickInput tick;
  tick.Players[0].Commands.push_back(w.Take());
  simulation->Step(*frame, tick, true);
  simulation->Step(*copy, tick, true);
  EXPECT_EQ(copy->Checksum(), frame->Checksum());
  // Equal checksums would also result if both frames ignored the launch. The change from
  // ControlSection, set above, to MoveSection proves that it took effect.
  EXPECT_EQ(c.Globals().TurnSection, EGameTurnSection::MoveSection);
  // A change anywhere in the state changes the checksum.
  c.Globals().PlayerCheckIndex[1] = FP(1);
  EXPECT_NE(copy->Checksum(), frame->Checksum());
}

}  // namespace
}  // namespace bc::sim::testing

namespace bc::sim::testing {
namespace {

class TemplateTest : public ::testing::Test, public BattleFixture {};

TEST_F(TemplateTest, AHeroTemplateFillsTheAnimationTimes) {
  // Fixed-point values appear in the JSON as raw integers, where 65536 is one: a position X of
  // 65536 is 1, 32768 is 0.5 and 131072 is 2.
  const auto prototype = fw::EntityPrototype::FromJson(core::ParseJson(R"({"type": "EntityPrototype", "components": {
      "Transform2D": {"Position": [65536, 0]},
      "CharacterModel": {"MoveAnimTime": 32768, "DeathAnimTime": 131072},
      "RangeComponent": {"WeaponId": 3}}})"));
  const EntityRef e = F().Create(static_cast<const fw::EntityPrototype&>(*prototype));
  EXPECT_EQ(F().Get<CharacterModel>(e).MoveAnimTime, FP::_0_50);
  EXPECT_EQ(F().Get<CharacterModel>(e).DeathAnimTime, FP(2));
  // The template leaves this field out, and it stays zero.
  EXPECT_EQ(F().Get<CharacterModel>(e).AttackAnimTime, FP::_0);
  EXPECT_EQ(F().Get<RangeComponent>(e).WeaponId, 3);
  const auto bad = fw::EntityPrototype::FromJson(core::ParseJson(R"({"type": "EntityPrototype", "components": {
      "CharacterModel": {"MoveAnimTime": 0.5}}})"));
  // Parsing accepts the decimal 0.5; the error comes only when an entity is created from the
  // template. Raw integers are required, so 0.5 is refused and not rounded.
  EXPECT_THROW(F().Create(static_cast<const fw::EntityPrototype&>(*bad)), core::FormatException);
}

}  // namespace
}  // namespace bc::sim::testing
