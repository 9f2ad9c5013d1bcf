/*
 * Plays the ability choice on a local run and checks what the two selection popups show, sound and
 * send. Offers reach the popups through raised events or, after a resync, from the frame; picks
 * travel back as commands, which the fixture collects in a list. Tests edit the run's frames to
 * imitate the partner or the section timer, then step time and read the slots through small
 * helpers. Start has to come before any event, since it subscribes the views and fills the frame's
 * offers, and it clears the audio journal, so sound counts begin there.
 */
#include "battle/ui/ability_select_popup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "battle/ui/ability_info_popup.h"
#include "battle/ui/advanced_ability_select_popup.h"
#include "platform/async/forget.h"
#include "platform/engine/audio/audio_journal.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene/scene_manager.h"
#include "shell/Manager/managers.h"
#include "shell/Manager/sound_manager.h"
#include "shell/shell_prefab_components.h"
#include "sim/assembly/battle_setup.h"
#include "sim/sections/section_components.h"
#include "sim/state/commands.h"
#include "tests/battle/views/view_stage.h"

namespace bc::battle {
namespace {

using fw::FP;
using testing::FrameKind;
using Offers = std::array<FP, 6>;

// Gold offers of the sample abilities (level-up) and platinum ones (boss clear).
constexpr std::array<int, 6> kGold = {2, 5, 8, 11, 14, 17};
// Four ids make two offers for each of two players; the tests fill the remaining two places of the
// six with -1.
constexpr std::array<int, 4> kPlatinum = {3, 6, 9, 12};

// Turns plain ids into the fixed-point numbers that events and frames carry; -1 passes through as
// the mark of an empty place.
Offers Six(std::array<int, 6> ids) {
  Offers offers{};
  for (std::size_t i = 0; i < ids.size(); ++i) offers[i] = FP(ids[i]);
  return offers;
}

// What the selection received, field by field.
struct SentCheck {
  // Counts from 1, unlike slots: a pick by slot 0 is recorded as player 1, one by slot 1 as player
  // 2.
  int player = 0;  // player number
  int index = 0;
  bool confirmed = false;
  int id = 0;
  // Lets a test compare the whole list of commands at once, so an extra or repeated command fails
  // as surely as a wrong field.
  bool operator==(const SentCheck&) const = default;
};
// GoogleTest finds this operator by argument-dependent lookup and prints readable fields when a
// comparison fails, so it has to stay in the namespace of SentCheck.
std::ostream& operator<<(std::ostream& out, const SentCheck& c) {
  return out << "{player " << c.player << ", index " << c.index << ", " << c.confirmed << ", id " << c.id << "}";
}

// The overrides count and do not call the base, so the real info popup neither opens nor hides
// during these tests.
class RecordingInfoPopup : public AbilityInfoPopup {
 public:
  int opened = 0;
  int hidden = 0;
  void OpenPopup() override { ++opened; }
  void HidePopup() override { ++hidden; }
};

// Counts since the journal was last cleared. "Play" also takes in PlayOneShot, so a test need not
// know which way a clip was started; "Stop" matches only itself.
int SoundCount(const std::string& operation, const std::string& clip) {
  const auto& entries = engine::AudioJournal::Entries();
  return static_cast<int>(std::count_if(entries.begin(), entries.end(), [&](const auto& entry) {
    return entry.clip == clip && (entry.operation == operation || (operation == "Play" && entry.operation == "PlayOneShot"));
  }));
}

// The authored battle scene on a local run, with the shell's sound manager,
// a recording info popup, mode 1 (15 s of choice time) and every command of
// the ability choice the run receives.
class AbilityChoiceTest : public ::testing::Test {
 protected:
  AbilityChoiceTest() {
    auto root = shell::LoadShellTemplate(shell::Managers::kTemplatePath);
    engine::SceneManager::GetActiveScene()->AddRootGameObject(root);
    auto* sound = dynamic_cast<shell::SoundManager*>(root->GetComponent<shell::Managers>()->sound);
    auto init = sound->OnInitialize();
    // 62 frames are just over a second at 60 a second, the time the sound manager is given to
    // finish its asynchronous start.
    stage.Frames(62);
    EXPECT_TRUE(init.IsCompletedSuccessfully());

    // The face of the info popup in the scene gives way to a recording one.
    auto* authored = stage.Scene().Get<AbilityInfoPopup>();
    engine::GameObject& holder = authored->gameObject();
    // The authored component goes before its replacement is added to the same object, and both
    // steps come before Awake, so the scene wakes up with the recording popup alone in that place.
    engine::SceneManager::DestroyImmediate(*authored);
    info = &holder.AddComponent<RecordingInfoPopup>();
    stage.Scene().Awake();
    popup = stage.Scene().Get<AbilitySelectPopup>();
    advanced = stage.Scene().Get<AdvancedAbilitySelectPopup>();

    // Commands are read from the frame, not from the popup, so an entry in the list shows that a
    // pick went all the way into the run. Commands of other kinds fail the cast and are passed
    // over.
    stage.Keep([this](sim::BattleFrame& f) {
      f.Globals().ModeId = 1;
      for (int slot = 0; slot < 2; ++slot) {
        for (const auto& command : f.GetPlayerCommands(slot)) {
          if (const auto* check = dynamic_cast<const sim::CommandCheckAbilityItem*>(command.get())) {
            sent.push_back({check->AbilityCheckedPlayer.Number, check->CheckItemIndex, check->IsConfirmed,
                            check->ConfirmedAbilityId});
          }
        }
      }
    });
  }

  // Starts the run with the views subscribed; from the next tick on the
  // run's frames hold `offers` and no pick, as the selection's start leaves them.
  void Start(const Offers& offers = Six(kGold)) {
    ASSERT_TRUE(stage.Start());
    stage.InitViews();
    stage.Edit([offers](sim::BattleFrame& f) {
      for (int i = 0; i < 6; ++i) f.Globals().ShowAbilityList[i] = offers[static_cast<std::size_t>(i)];
      // -1 means that the player has not picked. Index 0 is a real choice, so a zeroed field could
      // not stand for none.
      for (int slot = 0; slot < 2; ++slot) f.Globals().PlayerCheckIndex[slot] = FP::Minus_1;
    });
    stage.Frames(2);
    // Cleared last, so that sounds from the set-up do not enter the counts of a test.
    engine::AudioJournal::Clear();
  }

  // A level-up from the verified frame, then the opening's second.
  void LevelUp(const Offers& offers = Six(kGold), bool localDead = false, bool partnerDead = false) {
    // Dead flags are stored by slot, so local and partner are mapped from the seat this device
    // holds: with PlayerRef at slot 1, localDead lands in entry 1 and partnerDead in entry 0.
    const int local = stage.Scene().PlayerRef.Value().Slot();
    sim::event_fields::PlayDataPair play{};
    play[static_cast<std::size_t>(local)].IsDead = localDead;
    play[static_cast<std::size_t>(1 - local)].IsDead = partnerDead;
    stage.Raise(sim::EventCharacterLevelUp{play, offers, 2}, FrameKind::Verified);
  }
  // Opens the level-up choice and lets its slots finish their reveal.
  void OpenRevealed(const Offers& offers = Six(kGold)) {
    LevelUp(offers);
    // One second until the popup shows, one more until its slots take taps, and 0.1 s of margin.
    stage.Seconds(2.1);
  }
  // The two frames let the edit reach the run's frame and the views read it, so callers can check
  // right away.
  void EditFrame(std::function<void(sim::BattleFrame&)> edit) {
    stage.Edit(std::move(edit));
    stage.Frames(2);
  }

  // A slot without an ability yields 0, which keeps positions visible: a row of two offers in
  // three slots reads 11, 14, 0.
  static std::vector<int> Ids(const std::vector<engine::ObjectRef<UIAbilityItem>>& row) {
    std::vector<int> ids;
    for (const auto& slot : row) ids.push_back(slot->AbilityInfo != nullptr ? slot->AbilityInfo->Id : 0);
    return ids;
  }
  // Per slot: 'C' confirmed, 'D' dimmed, '.' neither.
  static std::string Marks(const std::vector<engine::ObjectRef<UIAbilityItem>>& row) {
    // Confirmed is tested first, so a slot with both objects active reads as 'C'. After a pick of
    // slot 2 in a row of three the result is "DDC".
    std::string marks;
    for (const auto& slot : row) {
      marks += slot->objSelect->activeSelf() ? 'C' : slot->objDimedGroup->activeSelf() ? 'D' : '.';
    }
    return marks;
  }
  // A false result means that the whole row is locked; a true one says no more than that at least
  // one slot is open.
  static bool AnyTouchable(const std::vector<engine::ObjectRef<UIAbilityItem>>& row) {
    return std::any_of(row.begin(), row.end(), [](const auto& slot) { return slot->btnAbility->interactable; });
  }

  testing::ViewStage stage;
  // These point at components that belong to scene objects; the constructor fills them in and
  // nothing here deletes them.
  RecordingInfoPopup* info = nullptr;
  AbilitySelectPopup* popup = nullptr;
  AdvancedAbilitySelectPopup* advanced = nullptr;
  std::vector<SentCheck> sent;
};

TEST(AbilityOfferSplit, EachPlayerTakesItsOwnPlacesAndSkipsEmptyOnesAndUnknownIds) {
  // SplitOffers turns ids into table rows, and this test runs without the stage, so it has to load
  // the tables itself.
  sim::BattleSetup::LoadTables(sim::BattleContent::Below(engine::Resources::Root()).Tables);
  struct Case {
    const char* name;
    std::array<int, 6> entries;
    int perPlayer;
    std::vector<int> first, second;
  };
  const Case cases[] = {
      {"level-up", {2, 5, 8, 11, 14, 17}, 3, {2, 5, 8}, {11, 14, 17}},
      {"boss clear", {3, 6, 9, 12, -1, -1}, 2, {3, 6}, {9, 12}},
      {"the first player short of one", {2, 5, -1, 11, 14, 17}, 3, {2, 5}, {11, 14, 17}},
      {"fewer offers than players", {2, -1, -1, -1, -1, -1}, 3, {2}, {}},
      {"an id without a row", {2, 999999, 8, 0, 14, 17}, 3, {2, 8}, {14, 17}},
  };
  for (const Case& c : cases) {
    // Places are fixed per player: with three each, the first owns places 0 to 2 and the second 3
    // to 5. An empty place is skipped but not filled from behind, so 2, 5, -1, 11, 14, 17 gives
    // the first player 2 and 5, and the second still starts at 11.
    const auto rows = BaseAbilitySelectPopup::SplitOffers(Six(c.entries), 2, c.perPlayer);
    std::vector<int> got[2];
    for (int p = 0; p < 2; ++p) {
      for (const auto& row : rows[static_cast<std::size_t>(p)]) got[p].push_back(row->Id);
    }
    EXPECT_EQ(got[0], c.first) << c.name;
    EXPECT_EQ(got[1], c.second) << c.name;
  }
}

TEST_F(AbilityChoiceTest, TheAuthoredPopupsHaveEveryReferenceAndStartHidden) {
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(advanced, nullptr);
  EXPECT_TRUE(advanced->objWaiting && advanced->objSelected);
  for (BaseAbilitySelectPopup* p : {static_cast<BaseAbilitySelectPopup*>(popup), static_cast<BaseAbilitySelectPopup*>(advanced)}) {
    // The level-up popup has three slots a row, the boss-clear popup two, matching the offers each
    // player gets.
    const std::size_t slots = p == popup ? 3 : 2;
    EXPECT_FALSE(p->gameObject().activeSelf());
    EXPECT_TRUE(p->objNonAlly && p->ropeSlider && p->leftTimeText && p->contents && p->hideButton && p->infoButton &&
                p->objOtherGroup);
    ASSERT_EQ(p->uIAbilityItems_Local.size(), slots);
    ASSERT_EQ(p->uIAbilityItems_Other.size(), slots);
    for (const auto* row : {&p->uIAbilityItems_Local, &p->uIAbilityItems_Other}) {
      for (const auto& slot : *row) {
        // Stops the test here because the next check dereferences the slot.
        ASSERT_TRUE(slot);
        EXPECT_TRUE(slot->anim && slot->icon && slot->typeIcon && slot->objSlotGroup && slot->textTitle &&
                    slot->textDesc && slot->objCheck && slot->objSelect && slot->btnAbility && slot->objDimedGroup &&
                    slot->objSilverEffect && slot->objGoldEffect);
      }
    }
  }
}

TEST_F(AbilityChoiceTest, ALevelUpShowsAfterASecondWithItsSoundsAndTheSlotsTakeTapsASecondLater) {
  Start();
  LevelUp();
  // 55 frames are about 0.92 s, just inside the opening's second; the ten frames after them cross
  // it.
  stage.Frames(55);
  EXPECT_FALSE(popup->gameObject().activeSelf());
  EXPECT_EQ(SoundCount("Play", "ingame_ui_augment_enter"), 0);
  stage.Frames(10);  // t0 + 1.08 s
  ASSERT_TRUE(popup->gameObject().activeSelf());
  EXPECT_EQ(SoundCount("Play", "ingame_ui_augment_enter"), 1);
  EXPECT_EQ(SoundCount("Play", "ingame_ui_augment_fire"), 1);
  EXPECT_TRUE(popup->objOtherGroup->activeSelf());
  EXPECT_FALSE(popup->objNonAlly->activeSelf());
  EXPECT_EQ(Ids(popup->uIAbilityItems_Local), (std::vector<int>{2, 5, 8}));
  EXPECT_EQ(Ids(popup->uIAbilityItems_Other), (std::vector<int>{11, 14, 17}));
  EXPECT_FALSE(AnyTouchable(popup->uIAbilityItems_Local));
  // Click reports whether the button accepted the tap, so false confirms that the locked state
  // really blocks input.
  EXPECT_FALSE(popup->uIAbilityItems_Local[0]->btnAbility->Click());
  EXPECT_FALSE(advanced->gameObject().activeSelf());

  stage.Frames(50);  // t0 + 1.92 s
  EXPECT_FALSE(AnyTouchable(popup->uIAbilityItems_Local));
  // Reaches 125 frames, about 2.08 s, just past the end of the reveal.
  stage.Frames(10);
  for (const auto& slot : popup->uIAbilityItems_Local) EXPECT_TRUE(slot->btnAbility->interactable);
  EXPECT_TRUE(sent.empty());
}

TEST_F(AbilityChoiceTest, ABossClearOffersTwoEachOnTheAdvancedPopupWithTheWaitingMarker) {
  Start();
  const Offers offers = Six({kPlatinum[0], kPlatinum[1], kPlatinum[2], kPlatinum[3], -1, -1});
  // The run's frame still holds the gold offers from Start, so seeing 3, 6 and 9, 12 proves that
  // the popup takes its offers from the event.
  stage.Raise(sim::EventCharacterBossClear{{}, offers, 2}, FrameKind::Verified);
  stage.Seconds(1.1);
  ASSERT_TRUE(advanced->gameObject().activeSelf());
  EXPECT_FALSE(popup->gameObject().activeSelf());
  EXPECT_EQ(Ids(advanced->uIAbilityItems_Local), (std::vector<int>{3, 6}));
  EXPECT_EQ(Ids(advanced->uIAbilityItems_Other), (std::vector<int>{9, 12}));
  EXPECT_TRUE(advanced->objWaiting->activeSelf());
  EXPECT_FALSE(advanced->objSelected->activeSelf());
}

TEST_F(AbilityChoiceTest, ASecondPlayerSeesTheLaterOffersAndSendsTheIndexWithinThem) {
  // Set before Start, so that the views are already on the second seat when they are initialised
  // and subscribed.
  stage.Scene().PlayerRef.SetValue(fw::PlayerRef::FromSlot(1));
  Start();
  OpenRevealed();
  EXPECT_EQ(Ids(popup->uIAbilityItems_Local), (std::vector<int>{11, 14, 17}));
  EXPECT_EQ(Ids(popup->uIAbilityItems_Other), (std::vector<int>{2, 5, 8}));
  EXPECT_TRUE(popup->uIAbilityItems_Local[1]->btnAbility->Click());
  stage.Frames(2);
  // The index counts within the player's own row: slot 1 is place 3 + 1 = 4 of the full list,
  // which holds 14. Sending 4 would name no slot of that row.
  EXPECT_EQ(sent, (std::vector<SentCheck>{{2, 1, true, 14}}));
}

TEST_F(AbilityChoiceTest, ATapIsTheFinalChoiceSentOnceAndLocksTheRow) {
  Start();
  OpenRevealed();
  const auto& local = popup->uIAbilityItems_Local;
  ASSERT_TRUE(local[2]->btnAbility->Click());
  EXPECT_EQ(SoundCount("Play", "ingame_ui_augment_select"), 1);
  EXPECT_EQ(popup->checkedIndex, 2);
  EXPECT_EQ(Marks(local), "DDC");
  EXPECT_TRUE(local[2]->objCheck->activeSelf());
  EXPECT_FALSE(AnyTouchable(local));
  // The size change is animated, so the scales are read after it has had time to settle: the
  // chosen slot ends larger, the others smaller.
  stage.Seconds(0.25);
  EXPECT_FLOAT_EQ(local[2]->gameObject().transform().localScale.x, 1.1f);
  EXPECT_FLOAT_EQ(local[0]->gameObject().transform().localScale.x, 0.95f);

  EXPECT_FALSE(local[2]->btnAbility->Click());
  EXPECT_FALSE(local[0]->btnAbility->Click());
  // Calls the handler directly, past the locked button, so the handler itself has to ignore a
  // second choice. The single command and single sound below confirm it.
  popup->OnClickAbilityItem(2);  // the same slot again
  stage.Frames(2);
  EXPECT_EQ(sent, (std::vector<SentCheck>{{1, 2, true, 8}}));
  EXPECT_EQ(SoundCount("Play", "ingame_ui_augment_select"), 1);
}

TEST_F(AbilityChoiceTest, ThePartnersPickShowsOnTheFrameAfterTheVerifiedFrameHoldsIt) {
  Start();
  OpenRevealed();
  const auto& other = popup->uIAbilityItems_Other;
  EXPECT_EQ(Marks(other), "...");
  // The partner sits in slot 1 and its index counts within its own row, so 1 marks the middle slot
  // and gives "DCD".
  stage.Edit([](sim::BattleFrame& f) { f.Globals().PlayerCheckIndex[1] = FP(1); });
  stage.Frames(1);
  EXPECT_EQ(Marks(other), "DCD");
  EXPECT_TRUE(other[1]->objCheck->activeSelf());
  EXPECT_TRUE(popup->OtherPlayerAbility);
  EXPECT_TRUE(sent.empty());
}

TEST_F(AbilityChoiceTest, APartnerIndexAtNoOfferOfThisOpeningMarksNothing) {
  // The partner was offered two: its third slot stays empty.
  const Offers offers = Six({2, 5, 8, 11, 14, -1});
  Start(offers);
  OpenRevealed(offers);
  EXPECT_EQ(Ids(popup->uIAbilityItems_Other), (std::vector<int>{11, 14, 0}));
  EXPECT_FALSE(popup->uIAbilityItems_Other[2]->objSlotGroup->activeSelf());
  // 5 and 3 lie outside slots 0 to 2, although both would be places in the full list of six; 2 is
  // a slot, but one without an offer this time.
  for (const int index : {5, 2, 3}) {
    EditFrame([index](sim::BattleFrame& f) { f.Globals().PlayerCheckIndex[1] = FP(index); });
    EXPECT_EQ(Marks(popup->uIAbilityItems_Other), "...") << index;
    EXPECT_FALSE(popup->OtherPlayerAbility) << index;
  }
}

TEST_F(AbilityChoiceTest, EveryoneChoseStopsTheLoopAtOnceAndHidesBothPopupsASecondLater) {
  Start();
  OpenRevealed();
  ASSERT_TRUE(popup->uIAbilityItems_Local[0]->btnAbility->Click());
  stage.Raise(sim::EventAllPlayerAbilitySelect{}, FrameKind::Verified);
  EXPECT_EQ(SoundCount("Stop", "ingame_ui_augment_fire"), 1);
  // The two steps bracket the closing delay: still open at 0.9 s, gone at 1.1 s.
  stage.Seconds(0.9);
  EXPECT_TRUE(popup->gameObject().activeSelf());
  EXPECT_EQ(info->hidden, 0);
  stage.Seconds(0.2);
  EXPECT_FALSE(popup->gameObject().activeSelf());
  EXPECT_EQ(info->hidden, 1);
  EXPECT_FALSE(popup->OtherPlayerAbility);
  // The hidden boss-clear popup had nothing to close.
  EXPECT_EQ(SoundCount("Stop", "ingame_ui_augment_fire"), 1);
}

TEST_F(AbilityChoiceTest, ATimeOutMarksBothFinalChoicesAndANegativeIndexDimsThatRow) {
  Start();
  OpenRevealed();
  // The event lists the final index by player slot: -1 for the local player dims that whole row,
  // and 2 for the partner confirms its third slot.
  stage.Raise(sim::EventSelectTimeOut{{FP::Minus_1, FP(2)}}, FrameKind::Verified);
  EXPECT_EQ(Marks(popup->uIAbilityItems_Local), "DDD");
  EXPECT_EQ(Marks(popup->uIAbilityItems_Other), "DDC");
  // Two rows are marked, yet the select sound plays once for the time-out as a whole.
  EXPECT_EQ(SoundCount("Play", "ingame_ui_augment_select"), 1);
  EXPECT_EQ(SoundCount("Stop", "ingame_ui_augment_fire"), 1);
  stage.Seconds(1.1);
  EXPECT_FALSE(popup->gameObject().activeSelf());
  EXPECT_TRUE(sent.empty());
}

// An index a peer could name beyond the slots, or at a place a shortage left
// empty, marks no choice: the whole row dims.
TEST_F(AbilityChoiceTest, ATimeOutIndexAtNoOfferDimsThatRow) {
  const Offers shortOfOne = Six({2, 5, 8, 11, 14, -1});
  Start(shortOfOne);
  const struct {
    const char* name;
    int first, second;
    const char* local;
    const char* other;
  } cases[] = {
      {"partner beyond the slots", 1, 5, "DCD", "DDD"},
      {"local beyond the slots", 7, 0, "DDD", "CDD"},
      {"partner at the empty place", 0, 2, "CDD", "DDD"},
  };
  // The cases share one running battle, so each has to open a new choice and see it closed before
  // the next begins; marks left from an earlier case would show up here.
  for (const auto& c : cases) {
    OpenRevealed(shortOfOne);
    ASSERT_TRUE(popup->gameObject().activeSelf()) << c.name;
    stage.Raise(sim::EventSelectTimeOut{{FP(c.first), FP(c.second)}}, FrameKind::Verified);
    EXPECT_EQ(Marks(popup->uIAbilityItems_Local), c.local) << c.name;
    EXPECT_EQ(Marks(popup->uIAbilityItems_Other), c.other) << c.name;
    stage.Seconds(1.1);
    EXPECT_FALSE(popup->gameObject().activeSelf()) << c.name;
  }
}

// A level-up left over after a time-out opens while the earlier choice is
// still closing: the earlier choice hides, and the new one shows and follows
// the partner's new pick.
TEST_F(AbilityChoiceTest, AChoiceOpeningWhileTheLastOneClosesShowsThePartnersNewPick) {
  Start();
  OpenRevealed();
  EditFrame([](sim::BattleFrame& f) { f.Globals().PlayerCheckIndex[1] = FP(1); });
  ASSERT_TRUE(popup->OtherPlayerAbility);
  stage.Raise(sim::EventSelectTimeOut{{FP::_0, FP(1)}}, FrameKind::Verified);
  stage.Seconds(0.5);
  // Clears the picks as a new selection would. With the partner's old index 1 left in the frame,
  // the new row could open already marked.
  EditFrame([](sim::BattleFrame& f) {
    for (int slot = 0; slot < 2; ++slot) f.Globals().PlayerCheckIndex[slot] = FP::Minus_1;
  });
  // Raised about half a second after the time-out, so the old choice is due to close half a second
  // from here and the new one to show after a full second. The checks at 0.6 s and 1.6 s fall on
  // either side of that opening.
  LevelUp();
  stage.Seconds(0.6);
  EXPECT_FALSE(popup->gameObject().activeSelf()) << "the earlier choice closed";
  EXPECT_FALSE(popup->OtherPlayerAbility);
  stage.Seconds(1.0);
  ASSERT_TRUE(popup->gameObject().activeSelf()) << "the new choice shows after its own second";
  EXPECT_EQ(Marks(popup->uIAbilityItems_Other), "...");
  EditFrame([](sim::BattleFrame& f) { f.Globals().PlayerCheckIndex[1] = FP(2); });
  EXPECT_EQ(Marks(popup->uIAbilityItems_Other), "DDC");
  // Closing has to work for the new choice too, so the hide left over from the earlier one must
  // not count as its own.
  stage.Raise(sim::EventAllPlayerAbilitySelect{}, FrameKind::Verified);
  stage.Seconds(1.1);
  EXPECT_FALSE(popup->gameObject().activeSelf()) << "and closes on its own selection's end";
}

TEST_F(AbilityChoiceTest, ADeadLocalPlayerNeverSeesTheChoiceAndADeadPartnerShowsTheNoAllyMarker) {
  Start();
  LevelUp(Six(kGold), /*localDead=*/true);
  // 2.5 s is beyond both the opening delay and the reveal, so a popup that was merely late would
  // be caught.
  stage.Seconds(2.5);
  EXPECT_FALSE(popup->gameObject().activeSelf());
  EXPECT_EQ(SoundCount("Play", "ingame_ui_augment_enter"), 0);
  EXPECT_EQ(SoundCount("Play", "ingame_ui_augment_fire"), 0);

  // Uses the same run again: a level-up skipped for a dead player must not keep the next one from
  // showing.
  LevelUp(Six(kGold), false, /*partnerDead=*/true);
  stage.Seconds(1.1);
  ASSERT_TRUE(popup->gameObject().activeSelf());
  EXPECT_TRUE(popup->objNonAlly->activeSelf());
  EXPECT_FALSE(popup->objOtherGroup->activeSelf());
}

TEST_F(AbilityChoiceTest, TheTimeLeftIsTheSectionsWholeSecondsAndTheRopeItsShareOfTheModesTime) {
  Start();
  OpenRevealed();
  popup->SetDefaultTimer();
  EXPECT_EQ(popup->leftTimeText->text, "15s");
  EXPECT_EQ(popup->ropeSlider->value(), 1);
  EditFrame([](sim::BattleFrame& f) {
    // The raw value has 16 fractional bits: 7 * 65536 + 32768 = 491520, which is 7.5. The label
    // drops the fraction and reads 7s, while the rope keeps it: 7.5 / 15 = 0.5, where whole
    // seconds would give about 0.47.
    f.Section<sim::SelectAbilitySectionComponent>().CurSelectTimer = FP::FromRaw(7 * 65536 + 32768);  // 7.5 s
  });
  EXPECT_EQ(popup->leftTimeText->text, "7s");
  EXPECT_FLOAT_EQ(popup->ropeSlider->value(), 0.5f);
}

TEST_F(AbilityChoiceTest, HoldingTheHideButtonHidesTheContentsAndTheInfoButtonOpensTheInfoPopup) {
  Start();
  OpenRevealed();
  ASSERT_TRUE(popup->hideButton->PointerDown());
  // Hiding works through the alpha of the contents and lasts as long as the button is held; the
  // release brings them back.
  EXPECT_EQ(popup->contents->alpha(), 0);
  ASSERT_TRUE(popup->hideButton->PointerUp());
  EXPECT_EQ(popup->contents->alpha(), 1);
  ASSERT_TRUE(popup->infoButton->Click());
  EXPECT_EQ(info->opened, 1);
}

TEST_F(AbilityChoiceTest, TheTestModePickConfirmsForTheSecondPlayerOnlyInTestMode) {
  Start();
  OpenRevealed();
  ASSERT_TRUE(popup->uIAbilityItems_Other[0]->btnAbility->Click());
  stage.Frames(2);
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(Marks(popup->uIAbilityItems_Other), "...");

  // Outside test mode the tap on the partner's row had no effect. The two frames after the switch
  // let the popup see the new flag before the next tap.
  stage.script.turn.IsTestMode = true;
  stage.Frames(2);
  ASSERT_TRUE(popup->uIAbilityItems_Other[1]->btnAbility->Click());
  stage.Frames(2);
  EXPECT_EQ(sent, (std::vector<SentCheck>{{2, 1, true, 14}}));
  EXPECT_EQ(Marks(popup->uIAbilityItems_Other), "DCD");
}

TEST_F(AbilityChoiceTest, AResyncInTheSelectionReopensTheLevelUpPopupAtOnceWithTheSectionsShare) {
  // After a resync no event brings the offers, so they have to be in the frame already.
  Start(Six({kPlatinum[0], kPlatinum[1], kPlatinum[2], kPlatinum[3], -1, -1}));
  stage.script.turn.TurnSection = sim::EGameTurnSection::SelectAbilitySection;
  EditFrame([](sim::BattleFrame& f) { f.Section<sim::SelectAbilitySectionComponent>().IsPlatinumAbility = true; });
  // The popup is checked straight after this call with no time stepped, so a resync must not go
  // through the opening's one-second delay.
  stage.Scene().CheckEnableUIForResync();
  ASSERT_TRUE(popup->gameObject().activeSelf());
  EXPECT_FALSE(advanced->gameObject().activeSelf());
  // The platinum section shares out two offers each, even though this popup has three slots.
  // Splitting by three would give the local player 3, 6 and 9, taking the partner's first offer.
  EXPECT_EQ(Ids(popup->uIAbilityItems_Local), (std::vector<int>{3, 6, 0}));
  EXPECT_EQ(Ids(popup->uIAbilityItems_Other), (std::vector<int>{9, 12, 0}));
  EXPECT_EQ(SoundCount("Play", "ingame_ui_augment_fire"), 1);
  // With the opening delay gone, just the reveal's second has to pass before a tap is accepted.
  stage.Seconds(1.1);
  EXPECT_TRUE(popup->uIAbilityItems_Local[0]->btnAbility->Click());
  stage.Frames(2);
  EXPECT_EQ(sent, (std::vector<SentCheck>{{1, 0, true, 3}}));
}

TEST_F(AbilityChoiceTest, ASlotRevealsByGradeAndLevelThenGlowsThenTakesTaps) {
  Start();
  struct Case {
    data::EAbilityGrade grade;
    int level;
    const char* trigger;  // empty: none
    const char* sound;    // empty: none
    bool silver, gold;
  };
  using G = data::EAbilityGrade;
  const Case cases[] = {
      {G::Bronze, 2, "BronzeSlot", "", false, false},
      {G::Gold, 1, "GoldSlot_Lv1", "", false, false},
      {G::Gold, 2, "GoldSlot_Lv2", "ingame_ui_augment_silver", true, false},
      {G::Gold, 3, "GoldSlot_Lv3", "ingame_ui_augment_gold", false, true},
      {G::Gold, 4, "", "", false, false},
      {G::Platinum, 1, "PlatinumSlot", "", false, true},
  };
  const char* const triggers[] = {"BronzeSlot", "GoldSlot_Lv1", "GoldSlot_Lv2", "GoldSlot_Lv3", "PlatinumSlot"};
  UIAbilityItem& slot = *popup->uIAbilityItems_Local[0].Get();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.trigger) + " level " + std::to_string(c.level));
    // The same slot serves all the cases, so triggers left set by one would be taken for the next
    // one's.
    for (const char* trigger : triggers) slot.anim->ResetTrigger(trigger);
    engine::AudioJournal::Clear();
    auto row = std::make_shared<data::AbilityTable>();
    row->Id = 2;
    row->Grade = c.grade;
    row->Level = c.level;
    // Locks the button first; otherwise it could still be open from the case before, and the last
    // check would not show that the reveal opens it.
    slot.SetTouchable(false);
    // The task is left to run by itself while the test steps time and looks in between; awaiting
    // it would skip the middle states.
    async::Forget(slot.SetInfo_Ability(row));
    for (const char* trigger : triggers) EXPECT_EQ(slot.anim->IsTriggerSet(trigger), std::string(trigger) == c.trigger) << trigger;
    for (const char* clip : {"ingame_ui_augment_silver", "ingame_ui_augment_gold"}) {
      EXPECT_EQ(SoundCount("Play", clip), std::string(clip) == c.sound ? 1 : 0) << clip;
    }
    EXPECT_TRUE(slot.objSlotGroup->activeSelf());
    // The checks fall at 0.45, 0.55 and 1.05 s: no glow yet, then the glow that fits grade and
    // level with the button still locked, then an open button.
    stage.Seconds(0.45);
    EXPECT_FALSE(slot.objSilverEffect->activeSelf() || slot.objGoldEffect->activeSelf());
    stage.Seconds(0.1);
    EXPECT_EQ(slot.objSilverEffect->activeSelf(), c.silver);
    EXPECT_EQ(slot.objGoldEffect->activeSelf(), c.gold);
    EXPECT_FALSE(slot.btnAbility->interactable);
    stage.Seconds(0.5);
    EXPECT_TRUE(slot.btnAbility->interactable);
  }
}

}  // namespace
}  // namespace bc::battle
