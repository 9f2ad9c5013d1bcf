/*
 * Checks the mode choice popup's slots against the highest mode, the selected mode and the stored
 * preferences. Each test writes data_ before the popup opens, since the slots take their look from
 * it, then presses or calls a slot. What follows is read back from the same data_, the
 * preferences, the lobby's refresh count and the popup manager.
 */
#include <gtest/gtest.h>

#include <vector>

#include "match/ui/mode_select_popup.h"
#include "match/ui/mode_slot.h"
#include "tests/match/room_screens_fixture.h"

namespace bc::match::test {
namespace {

class ModeSlotTest : public RoomScreensFixture {
 protected:
  // The mode choice opened through the popup manager, its slots in order.
  std::vector<ModeSlot*> OpenModeChoice() {
    auto* popup = root_->popup->ShowPopup<ModeSelectPopup>();
    EXPECT_NE(popup, nullptr);
    std::vector<ModeSlot*> slots;
    for (const auto& child : popup->contents->children()) slots.push_back(child->GetComponent<ModeSlot>());
    return slots;
  }
};

TEST_F(ModeSlotTest, LocksModesAboveTheHighestAndLetsOnlyAnotherUnlockedModeBePressed) {
  struct Case {
    int maxModeId;
    int selected;
    // For modes 1 and 2.
    bool locked[2];
    bool nowPlaying[2];
    bool pressable[2];
  };
  // With max 1 and mode 1 selected, mode 1 is already playing and mode 2 is locked, so neither
  // takes a press. With max 2, just the mode that is not selected does.
  for (const Case c : {Case{1, 1, {false, true}, {true, false}, {false, false}},
                       Case{2, 1, {false, false}, {true, false}, {false, true}},
                       Case{2, 2, {false, false}, {false, true}, {true, false}}}) {
    data_->user.MaxModeId = c.maxModeId;
    data_->local.SelectModeId = c.selected;
    // Opened again for every case: the old slots go before the new ones come.
    const auto slots = OpenModeChoice();
    ASSERT_EQ(slots.size(), 2u);
    for (int i = 0; i < 2; ++i) {
      SCOPED_TRACE(testing::Message() << "max " << c.maxModeId << ", selected " << c.selected << ", mode " << i + 1);
      ASSERT_NE(slots[i], nullptr);
      EXPECT_EQ(slots[i]->ModeId, i + 1);
      EXPECT_EQ(slots[i]->lockIcon->activeSelf(), c.locked[i]);
      EXPECT_EQ(slots[i]->nowPlaying->activeSelf(), c.nowPlaying[i]);
      EXPECT_EQ(slots[i]->button->interactable, c.pressable[i]);
      // Read before the press, as an accepted press does change the selection; the next case sets
      // it afresh.
      const int modeBefore = data_->local.SelectModeId;
      slots[i]->button->Click();
      if (!c.pressable[i]) {
        EXPECT_EQ(data_->local.SelectModeId, modeBefore) << "a press that cannot be taken changed the mode";
      }
    }
    EXPECT_EQ(slots[0]->modeName->text, Text("mode_easy"));
    EXPECT_EQ(slots[1]->modeName->text, Text("mode_normal"));
  }
}

TEST_F(ModeSlotTest, ChoosingAModeTurnsTheNewModeMarkOffForGood) {
  data_->user.MaxModeId = 2;
  data_->local.IsFirstOpenNormalMode = 1;
  const auto slots = OpenModeChoice();
  ASSERT_EQ(slots.size(), 2u);

  slots[1]->button->Click();

  EXPECT_EQ(data_->local.SelectModeId, 2);
  EXPECT_EQ(data_->local.IsFirstOpenNormalMode, 0);
  // The default of -1 tells a missing key from a stored 0.
  EXPECT_EQ(engine::Preferences::GetInt("IsFirstOpenNormalMode", -1), 0);
  EXPECT_EQ(engine::Preferences::GetInt("SelectModeId", -1), 2);
  EXPECT_GE(data_->refreshNoticeAllCalls, 1) << "the lobby's new-mode red dot was not refreshed";
  EXPECT_EQ(root_->popup->GetOpenPopup<ModeSelectPopup>(), nullptr);
  EXPECT_EQ(lobby_->RefreshCount(), 1);

  // A later start of the game reads the stored choice back.
  data_->local = shell::DBLocal{};
  // Set to 1 again so that the 0 below can only come from the stored value.
  data_->local.IsFirstOpenNormalMode = 1;
  data_->LoadCacheData();
  EXPECT_EQ(data_->local.IsFirstOpenNormalMode, 0);
  EXPECT_EQ(data_->local.SelectModeId, 2);
}

TEST_F(ModeSlotTest, TheModeZeroSlotChangesNothing) {
  data_->local.SelectModeId = 1;
  auto* slot = OpenModeChoice().front();
  // The popup gives its slots the ids 1 and 2, so 0 is set by hand. ChangeMode is called directly
  // because the button of the selected mode takes no press.
  slot->ModeId = 0;
  slot->ChangeMode();
  EXPECT_EQ(data_->local.SelectModeId, 1);
  EXPECT_EQ(lobby_->RefreshCount(), 0);
  EXPECT_NE(root_->popup->GetOpenPopup<ModeSelectPopup>(), nullptr);
}

}  // namespace
}  // namespace bc::match::test
