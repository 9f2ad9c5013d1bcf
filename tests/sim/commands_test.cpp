/*
 * Puts a battle into a turn section, steps it with commands paired with the slot that sent them,
 * and checks the frame's state, the raised events and what the fixture recorded in entries and
 * rules. The launch and ability fixtures set, in their constructors, the section in which their
 * command is accepted, so a refusal has to come from what the test itself changes. The sender
 * given to Step and the player named inside a command are separate values, and several tests make
 * them disagree. The last test needs no battle and checks the bytes a command is written as.
 */
#include <gtest/gtest.h>

#include "battle_fixture.h"
#include "sim/state/commands.h"

namespace bc::sim::testing {
namespace {

class LaunchCommandTest : public ::testing::Test, public BattleFixture {
 protected:
  LaunchCommandTest() { G().TurnSection = EGameTurnSection::ControlSection; }

  // Only the difference between the two points is meant to count. The start point is away from the
  // origin and from the heroes, so code that took a drag point for the target would fail: a drag
  // of (0, 2) ends at (5, 7), yet hero 0 at (-1, 0) must aim at (-1, 2).
  static CommandMoveToTarget Launch(PlayerRef p, FPVector2 drag) {
    CommandMoveToTarget c;
    c.DragStartPoint = FPVector2(FP(5), FP(5));
    c.DragCurrentPoint = FPVector2(FP(5), FP(5)) + drag;
    c.CommandPlayer = p;
    return c;
  }
  CharacterModel& Hero(int slot) { return F().Get<CharacterModel>(G().Characters[slot]); }
};

TEST_F(LaunchCommandTest, ALaunchOfTheCurrentPlayerEntersTheMoveSectionInTheSameTick) {
  auto c = Launch(PlayerRef::FromSlot(0), FPVector2(FP(0), FP(2)));
  // A value other than zero, so that the check below can see the launch clear it.
  Hero(0).DragStartPos = FPVector2(FP(1), FP(1));
  Step({{0, &c}});
  const auto& hero = Hero(0);
  EXPECT_EQ(hero.MCharacterState, ECharacterState::Wait_MoveStart);
  EXPECT_EQ(hero.StartPos, FPVector2(FP(-1), FP(0)));
  EXPECT_EQ(hero.NextPos, FPVector2(FP(-1), FP(2)));
  EXPECT_EQ(hero.CurDistance, FP(2));
  EXPECT_EQ(hero.DragStartPos, FPVector2::Zero());
  EXPECT_EQ(G().TurnSection, EGameTurnSection::MoveSection);
  // The one Step above both accepts the launch and runs the entry of the next section; no further
  // tick is needed.
  EXPECT_EQ(entries, std::vector<EGameTurnSection>{EGameTurnSection::MoveSection});
  const auto moves = Raised<EventCharacterMove>();
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].CharacterEntityRef, G().Characters[0]);
  EXPECT_TRUE(moves[0].IsInterpolate);
}

TEST_F(LaunchCommandTest, TheDistanceIsClampedToTheWeaponsRange) {
  struct Case {
    FPVector2 drag;
    FP expected;
  };
  // With these weapons a drag of length 10 is cut to 4, one of 0.25 is raised to 1, and 3 lies
  // between the limits and stays.
  const Case cases[] = {{FPVector2(FP(0), FP(10)), FP(4)}, {FPVector2(Fp(0.25), FP(0)), FP(1)}, {FPVector2(FP(3), FP(0)), FP(3)}};
  for (const auto& k : cases) {
    // The launch of the previous case left the hero waiting and the turn in the move section;
    // either would make the next launch be refused.
    Hero(0).MCharacterState = ECharacterState::Idle;
    G().TurnSection = EGameTurnSection::ControlSection;
    auto c = Launch(PlayerRef::FromSlot(0), k.drag);
    Step({{0, &c}});
    EXPECT_EQ(Hero(0).CurDistance, k.expected);
    // The target is not clamped: it is the hero's position plus the drag.
    EXPECT_EQ(Hero(0).NextPos, FPVector2(FP(-1), FP(0)) + k.drag);
  }
}

TEST_F(LaunchCommandTest, LaunchesThatMayNotActChangeNothing) {
  struct Case {
    const char* name;
    int senderSlot;
    PlayerRef named;
    EGameTurnSection section;
    ECharacterState state;
    EGameStartState start;
  };
  // The first two rows differ in the named player: slot 1 may launch neither for itself out of
  // turn nor in the name of slot 0. The last row shows that the tutorial's exception runs one way
  // only, from slot 0 to its partner.
  const Case cases[] = {
      {"not the current player", 1, PlayerRef::FromSlot(1), EGameTurnSection::ControlSection, ECharacterState::Idle, EGameStartState::Common},
      {"naming another player", 1, PlayerRef::FromSlot(0), EGameTurnSection::ControlSection, ECharacterState::Idle, EGameStartState::Common},
      {"hero not idle", 0, PlayerRef::FromSlot(0), EGameTurnSection::ControlSection, ECharacterState::Attack, EGameStartState::Common},
      {"hero dead", 0, PlayerRef::FromSlot(0), EGameTurnSection::ControlSection, ECharacterState::Death, EGameStartState::Common},
      {"outside the control section", 0, PlayerRef::FromSlot(0), EGameTurnSection::BattleSection, ECharacterState::Idle,
       EGameStartState::Common},
      {"tutorial partner naming slot 0", 1, PlayerRef::FromSlot(0), EGameTurnSection::ControlSection, ECharacterState::Idle,
       EGameStartState::Tutorial},
  };
  for (const auto& k : cases) {
    // Section, start state and hero state are all written for each row, so nothing carries over
    // from the row before.
    G().TurnSection = k.section;
    G().GameStartState = k.start;
    Hero(0).MCharacterState = k.state;
    auto c = Launch(k.named, FPVector2(FP(0), FP(2)));
    Step({{k.senderSlot, &c}});
    EXPECT_EQ(Hero(0).MCharacterState, k.state) << k.name;
    // The section must still be the row's own, which is not the control section in every row.
    EXPECT_EQ(G().TurnSection, k.section) << k.name;
    EXPECT_TRUE(Raised<EventCharacterMove>().empty()) << k.name;
    EXPECT_TRUE(entries.empty()) << k.name;
  }
}

TEST_F(LaunchCommandTest, ASecondLaunchInTheSameTickFindsTheHeroWaiting) {
  auto first = Launch(PlayerRef::FromSlot(0), FPVector2(FP(0), FP(2)));
  // If this one were accepted, the hero's target would become (2, 0) instead of (-1, 2), so
  // NextPos tells which launch won.
  auto second = Launch(PlayerRef::FromSlot(0), FPVector2(FP(3), FP(0)));
  // The move section's entry has run, so the second is outside the control
  // section too; make the section stay to test the hero's state alone.
  Step({{0, &first}, {0, &second}});
  EXPECT_EQ(Hero(0).NextPos, FPVector2(FP(-1), FP(2)));
  EXPECT_EQ(Raised<EventCharacterMove>().size(), 1u);
  G().TurnSection = EGameTurnSection::ControlSection;
  Step({{0, &second}});
  EXPECT_EQ(Hero(0).NextPos, FPVector2(FP(-1), FP(2)));
}

TEST_F(LaunchCommandTest, InATutorialSlotZeroLaunchesForTheScriptedPartner) {
  G().GameStartState = EGameStartState::Tutorial;
  // Makes slot 1 the current player. The sender is still slot 0, which in a tutorial may name the
  // partner; hero 1 stands at (1, 0), so the drag of (0, 3) leads to (1, 3).
  G().PlayerTurn = 1;
  auto c = Launch(PlayerRef::FromSlot(1), FPVector2(FP(0), FP(3)));
  Step({{0, &c}});
  EXPECT_EQ(Hero(1).MCharacterState, ECharacterState::Wait_MoveStart);
  EXPECT_EQ(Hero(1).NextPos, FPVector2(FP(1), FP(3)));
}

class AbilityCommandTest : public ::testing::Test, public BattleFixture {
 protected:
  AbilityCommandTest() {
    G().TurnSection = EGameTurnSection::SelectAbilitySection;
    // Three entries for each player: slot 0 is offered 11, 12 and 13, slot 1 is offered 21 and 22,
    // and its -1 is an empty offer.
    const int offers[6] = {11, 12, 13, 21, 22, -1};
    for (int i = 0; i < 6; ++i) G().ShowAbilityList[i] = FP(offers[i]);
    // No accepted mark can produce -1, since a negative index is refused, so the tests can tell an
    // untouched index from a marked 0.
    G().PlayerCheckIndex[0] = FP::Minus_1;
    G().PlayerCheckIndex[1] = FP::Minus_1;
  }
  // The slot here is the player named in the command; the sender is chosen separately in Step. The
  // id matters only when confirm is true.
  static CommandCheckAbilityItem Check(int slot, int index, bool confirm, int id) {
    CommandCheckAbilityItem c;
    c.AbilityCheckedPlayer = PlayerRef::FromSlot(slot);
    c.CheckItemIndex = index;
    c.IsConfirmed = confirm;
    c.ConfirmedAbilityId = id;
    return c;
  }
  SelectAbilitySectionComponent& Selection() { return F().Section<SelectAbilitySectionComponent>(); }
};

// An unconfirmed choice can be changed freely: the id 0 matches no offer, yet the mark is taken,
// and nothing is counted or added.
TEST_F(AbilityCommandTest, AMarkOnlyChangesTheCheckIndex) {
  auto c = Check(0, 2, false, 0);
  Step({{0, &c}});
  EXPECT_EQ(G().PlayerCheckIndex[0], FP(2));
  EXPECT_FALSE(G().PlayerSelectEnd[0]);
  EXPECT_EQ(G().AbilityConfirmedPlayerCount, 0);
  EXPECT_TRUE(rules->added.empty());
}

TEST_F(AbilityCommandTest, BothConfirmationsCompleteTheSelection) {
  auto a = Check(0, 1, true, 12);
  Step({{0, &a}});
  EXPECT_TRUE(G().PlayerSelectEnd[0]);
  EXPECT_EQ(G().AbilityConfirmedPlayerCount, 1);
  EXPECT_FALSE(Selection().IsChoiceComplete);
  auto b = Check(1, 0, true, 21);
  Step({{1, &b}});
  // Completing the selection puts the count back to 0, so a finished selection is recognised by
  // IsChoiceComplete and not by a count of 2.
  EXPECT_EQ(G().AbilityConfirmedPlayerCount, 0);
  EXPECT_TRUE(Selection().IsChoiceComplete);
  EXPECT_EQ(Raised<EventAllPlayerAbilitySelect>().size(), 1u);
  EXPECT_EQ(rules->added, (std::vector<std::pair<PlayerRef, int>>{{PlayerRef::FromSlot(0), 12}, {PlayerRef::FromSlot(1), 21}}));
  EXPECT_EQ(rules->initialised, (std::vector<PlayerRef>{PlayerRef::FromSlot(0), PlayerRef::FromSlot(1)}));
  // The index counts within the player's own offers: slot 1's index 0 is entry 3 of the list, the
  // ability 21.
  EXPECT_EQ(G().PlayerCheckIndex[1], FP(0));
}

// A dead player is not waited for, so a single confirmation is enough here.
TEST_F(AbilityCommandTest, WithOneHeroDeadTheLivingPlayersConfirmationCompletesAtOnce) {
  G().PlayData[1].IsDead = true;
  auto a = Check(0, 0, true, 11);
  Step({{0, &a}});
  EXPECT_TRUE(Selection().IsChoiceComplete);
  EXPECT_EQ(Raised<EventAllPlayerAbilitySelect>().size(), 1u);
}

TEST_F(AbilityCommandTest, ChoicesOutsideTheRulesAreRejectedWhole) {
  struct Case {
    const char* name;
    int senderSlot;
    CommandCheckAbilityItem command;
    // The defaults describe an open selection, so a row spells out only what makes its choice
    // invalid.
    EGameTurnSection section = EGameTurnSection::SelectAbilitySection;
    bool platinum = false;
    bool alreadyConfirmed = false;
    bool dead = false;
  };
  // The id has to be among the named player's own offers: 21 is on the list but belongs to slot 1.
  // The empty offer is refused even though the id -1 equals the entry at 3 + 2 = 5. Index 2 is
  // valid normally and becomes too large once a boss clear leaves two offers for each player.
  const Case cases[] = {
      {"confirming twice", 0, Check(0, 0, true, 11), EGameTurnSection::SelectAbilitySection, false, true},
      {"an ability not offered", 0, Check(0, 0, true, 99)},
      {"the partner's offer", 0, Check(0, 0, true, 21)},
      {"an empty offer", 1, Check(1, 2, true, -1)},
      {"index past the offers", 0, Check(0, 3, false, 0)},
      {"negative index", 0, Check(0, -1, false, 0)},
      {"index 2 after a boss clear", 0, Check(0, 2, false, 0), EGameTurnSection::SelectAbilitySection, true},
      {"another sender", 1, Check(0, 0, true, 11)},
      {"a dead player", 0, Check(0, 0, true, 11), EGameTurnSection::SelectAbilitySection, false, false, true},
      {"outside the selection", 0, Check(0, 0, true, 11), EGameTurnSection::ControlSection},
      {"no battle slot", 0, Check(4, 0, false, 0)},
  };
  for (const auto& k : cases) {
    G().TurnSection = k.section;
    Selection().IsPlatinumAbility = k.platinum;
    G().PlayerSelectEnd[0] = k.alreadyConfirmed;
    G().PlayData[0].IsDead = k.dead;
    auto c = k.command;
    Step({{k.senderSlot, &c}});
    // Both indices are checked because the sender and the named player differ in some rows, and a
    // wrong write could land on either.
    EXPECT_EQ(G().PlayerCheckIndex[0], FP::Minus_1) << k.name;
    EXPECT_EQ(G().PlayerCheckIndex[1], FP::Minus_1) << k.name;
    EXPECT_EQ(G().AbilityConfirmedPlayerCount, 0) << k.name;
    EXPECT_TRUE(rules->added.empty()) << k.name;
  }
}

// Counted in threes, entry 2 would be slot 0's last offer. The ability 13 is accepted from slot 1
// only because the list is divided in twos here.
TEST_F(AbilityCommandTest, AfterABossClearTwoOffersPerPlayerCount) {
  Selection().IsPlatinumAbility = true;
  // Slot 1's two offers are entries 2 and 3.
  auto c = Check(1, 1, true, 13);
  Step({{1, &c}});
  EXPECT_TRUE(G().PlayerSelectEnd[1]);
  EXPECT_EQ(rules->added.size(), 1u);
}

class OtherCommandsTest : public ::testing::Test, public BattleFixture {};

// Neither command names a player, so both act on their sender: slot 1 is marked as disconnected
// and slot 0 is shown the win. The log prints the player's number, which is the slot plus one.
TEST_F(OtherCommandsTest, DisconnectMarksTheSenderAndTutorialEndShowsTheWin) {
  CommandPlayerDisconnect leave;
  CommandTutorialEnd end;
  Step({{1, &leave}, {0, &end}});
  EXPECT_FALSE(G().PlayData[0].IsDisconnect);
  EXPECT_TRUE(G().PlayData[1].IsDisconnect);
  EXPECT_EQ(Logs(), std::vector<std::string>{"PlayerDisconnectCommand 2"});
  const auto shown = Raised<EventShowGameResult>();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].TargetPlayerRef, PlayerRef::FromSlot(0));
  EXPECT_TRUE(shown[0].IsWin);
}

// Both outcomes are written out, so the test holds whichever way the build is configured. Where
// cheats are on, the wave command stores the target less one (5 gives 4) and enters the end of the
// turn, and the defeat command damages hero 0 although slot 1 sent it.
TEST_F(OtherCommandsTest, CheatCommandsActOnlyInBuildsWithTheCheatOption) {
  G().StageTurn = 2;
  CommandCheatSetWave wave;
  wave.targetWave = 5;
  CommandCheatDefeat defeat;
  Step({{1, &wave}, {1, &defeat}});
  if (kCheatCommandsEnabled) {
    EXPECT_EQ(G().StageTurn, 4);
    EXPECT_EQ(entries, std::vector<EGameTurnSection>{EGameTurnSection::EndTurnSection});
    ASSERT_EQ(rules->damaged.size(), 1u);
    EXPECT_EQ(rules->damaged[0].first, FP(101));
    EXPECT_EQ(rules->damaged[0].second, G().Characters[0]);
  } else {
    EXPECT_EQ(G().StageTurn, 2);
    EXPECT_TRUE(entries.empty());
    EXPECT_TRUE(rules->damaged.empty());
  }
}

TEST(CommandWireTest, FieldsTravelInTheirOrder) {
  auto schema = CreateBattleSchema();
  CommandCheckAbilityItem c;
  c.AbilityCheckedPlayer = PlayerRef::FromSlot(1);
  c.CheckItemIndex = 2;
  c.IsConfirmed = true;
  // Four different bytes, so the expected 4, 3, 2, 1 proves that the low byte is written first.
  c.ConfirmedAbilityId = 0x01020304;
  fw::ByteWriter w;
  schema->WriteCommand(w, c);
  const auto bytes = w.Take();
  // Type index (framework join command first, so 2), player 2, index 2, flag, id.
  const std::vector<std::uint8_t> expected{2, 0, 2, 0, 0, 0, 2, 0, 0, 0, 1, 4, 3, 2, 1};
  ASSERT_EQ(bytes.size(), expected.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) EXPECT_EQ(static_cast<std::uint8_t>(bytes[i]), expected[i]) << i;
  fw::ByteReader r(bytes);
  auto back = schema->ReadCommand(r);
  const auto* read = fw::CommandAs<CommandCheckAbilityItem>(back.get());
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->ConfirmedAbilityId, 0x01020304);
  // A command's place in this list is the type index written before its fields. Inserting or
  // reordering commands changes the bytes of those that follow, so writer and reader must share
  // one order.
  const char* names[] = {"PlayerJoinCommand", "CommandMoveToTarget", "CommandCheckAbilityItem", "CommandTutorialEnd",
                         "CommandPlayerDisconnect", "CommandCheatDefeat", "CommandCheatSetWave"};
  ASSERT_EQ(schema->Commands().size(), 7u);
  for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(schema->Commands()[i].Name, names[i]);
}

}  // namespace
}  // namespace bc::sim::testing
