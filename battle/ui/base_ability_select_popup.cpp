/*
 * Runs an ability choice from its opening to its close for two players. An opening event or a
 * rejoin splits the flat offer list into one row per player, and the popup then fills the local
 * and partner slots from those rows. While it is up, each late update copies the timer from the
 * verified frame and polls it for the partner's pick, while a local tap is marked at once and sent
 * as a command. Closing waits a moment before hiding, so openings are numbered to tell an old
 * close from a newer choice.
 */
#include "battle/ui/base_ability_select_popup.h"

#include <optional>
#include <string>
#include <utility>

#include "battle/scene/fixed_point_conversion.h"
#include "battle/scene/game_scene.h"
#include "battle/scene/scene_support.h"
#include "battle/scene/sound_controller.h"
#include "battle/ui/ability_info_popup.h"
#include "data/tables/rows/stage_rows.h"
#include "data/tables/table_loader.h"
#include "platform/async/frame_waits.h"
#include "platform/core/composite_format.h"
#include "platform/engine/log_console.h"
#include "platform/engine/tween/tweens.h"
#include "shell/Manager/sound_manager.h"
#include "sim/sections/section_components.h"
#include "sim/state/battle_frame.h"
#include "sim/state/commands.h"

namespace bc::battle {
namespace {

constexpr double kOpeningSeconds = 1;
constexpr double kClosingSeconds = 1;
constexpr double kPickScaleSeconds = 0.2;
constexpr float kPickedScale = 1.1f;
constexpr float kUnpickedScale = 0.95f;
constexpr const char* kEnterSound = "ingame_ui_augment_enter";
constexpr const char* kLoopSound = "ingame_ui_augment_fire";
constexpr const char* kSelectSound = "ingame_ui_augment_select";

using Slots = std::vector<engine::ObjectRef<UIAbilityItem>>;

void SetShown(const engine::ObjectRef<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void PlaySound(const char* clip) {
  if (shell::SoundManager* sound = BattleSoundManager()) sound->PlayEffect(clip);
}

const sim::BattleFrame* VerifiedBattleFrame() {
  const fw::Frame* frame = scene_support::DefaultVerifiedFrame();
  return frame != nullptr ? &sim::BattleFrame::Of(*frame) : nullptr;
}

// Guards indexing of the two-player arrays; a reference to no player must be turned away here
// before its slot is used as an index.
bool IsPlayerSlot(int slot) { return slot == 0 || slot == 1; }

// Maps 0 to 1 and 1 to 0; meaningful only for a slot that passes IsPlayerSlot.
int PartnerSlot(int slot) { return (slot + 1) % 2; }

// The mode's choice time; none without a row.
std::optional<float> MaxSelectTime(const sim::BattleFrame& frame) {
  const auto mode = data::TableLoader::GetTable<data::ModeTable>(frame.Globals().ModeId);
  if (mode == nullptr) return std::nullopt;
  return mode->AbilitySelectMaxTime;
}

void SendCheck(fw::PlayerRef player, int index, const UIAbilityItem& slot) {
  fw::Game* game = scene_support::DefaultGame();
  // A slot without an offer has no ability id to confirm, so nothing is sent for it.
  if (game == nullptr || slot.AbilityInfo == nullptr) return;
  sim::CommandCheckAbilityItem command;
  command.AbilityCheckedPlayer = player;
  command.CheckItemIndex = index;
  command.IsConfirmed = true;
  command.ConfirmedAbilityId = slot.AbilityInfo->Id;
  game->SendCommand(command);
}

}  // namespace

// The offers lie player after player: with three each, player 1 owns places 3 to 5, with two each,
// places 2 and 3. Places past the end, ids of zero or less and ids without a table row are
// skipped, so a row can be shorter than perPlayer, or empty.
std::array<BaseAbilitySelectPopup::Rows, 2> BaseAbilitySelectPopup::SplitOffers(std::span<const fw::FP> offers,
                                                                               int playerCount, int perPlayer) {
  std::array<Rows, 2> rows;
  if (perPlayer <= 0) return rows;
  for (int p = 0; p < 2 && p < playerCount; ++p) {
    for (int j = 0; j < perPlayer; ++j) {
      const std::size_t at = static_cast<std::size_t>(p * perPlayer + j);
      if (at >= offers.size() || offers[at] <= fw::FP::_0) continue;
      if (auto row = data::TableLoader::GetTable<data::AbilityTable>(offers[at].AsInt())) rows[p].push_back(std::move(row));
    }
  }
  return rows;
}

void BaseAbilitySelectPopup::Init() {
  BaseView::Init();
  // Holding the hide button shows the battlefield behind the popup.
  if (hideButton) {
    hideButton->onPointerDown.Add([this] {
      // Only the opacity changes, so the popup stays active and keeps its picks while the button
      // is held.
      if (contents) contents->set_alpha(0);
    });
    hideButton->onPointerUp.Add([this] {
      if (contents) contents->set_alpha(1);
    });
  }
  if (infoButton) {
    infoButton->onClick.Add([] {
      GameScene* scene = GameScene::Instance();
      if (auto* info = scene != nullptr ? scene->Get<AbilityInfoPopup>() : nullptr) info->OpenPopup();
    });
  }
  for (std::size_t i = 0; i < uIAbilityItems_Local.size(); ++i) {
    const auto& slot = uIAbilityItems_Local[i];
    // The index is captured by value, so each button keeps its own place after the loop has moved
    // on.
    if (slot && slot->btnAbility) slot->btnAbility->onClick.Add([this, i] { OnClickAbilityItem(static_cast<int>(i)); });
  }
  for (std::size_t i = 0; i < uIAbilityItems_Other.size(); ++i) {
    const auto& slot = uIAbilityItems_Other[i];
    if (slot && slot->btnAbility) {
      slot->btnAbility->onClick.Add([this, i] { Cheat_OnClickConfirmItem(static_cast<int>(i)); });
    }
  }
  if (contents) contents->set_alpha(1);
}

// Both handlers test isOpen_, so a player who is not taking part, such as a dead one, ignores the
// closing events.
void BaseAbilitySelectPopup::EnRollClosing() {
  fw::SessionEvents::Subscribe<sim::EventAllPlayerAbilitySelect>(
      *this, [this](const fw::Frame&, const sim::EventAllPlayerAbilitySelect&) {
        if (isOpen_) async::Forget(ClosePopup());
      });
  fw::SessionEvents::Subscribe<sim::EventSelectTimeOut>(*this, [this](const fw::Frame&, const sim::EventSelectTimeOut& e) {
    if (isOpen_) Select_CheckedItem(e.PlayerCheckIndex[0].AsInt(), e.PlayerCheckIndex[1].AsInt());
  });
}

async::Task<void> BaseAbilitySelectPopup::Open(sim::event_fields::PlayDataPair play, sim::event_fields::FpSix offers,
                                               int playerCount) {
  // Set before the wait rather than when the popup appears, so that a closing event arriving
  // during the wait is still acted on.
  isOpen_ = true;
  ++openings_;
  if (contents) contents->set_alpha(1);
  OnOpeningStart();
  GameScene* scene = GameScene::Instance();
  localPlayer_ = scene != nullptr ? scene->PlayerRef.Value() : fw::PlayerRef{};
  const auto rows = SplitOffers(offers, playerCount, OffersPerPlayer());
  SetTouchableItems(false);

  // The popup can be destroyed during the wait. The reference is tested before any member is
  // touched again.
  const engine::ObjectRef<BaseAbilitySelectPopup> self(this);
  co_await async::Delay(async::FromSeconds(kOpeningSeconds), async::DelayType::DeltaTime,
                        GetCancellationTokenOnDestroy());
  if (!self) co_return;
  // Without a local player there is nothing to choose for; a dead one never sees the choice.
  const int local = localPlayer_.Slot();
  // The slot test comes first because it protects the array access after it.
  if (!IsPlayerSlot(local) || play[static_cast<std::size_t>(local)].IsDead) {
    isOpen_ = false;
    co_return;
  }
  Present(play, rows, false);
}

// Unlike Open, this has no opening delay and does not call OnOpeningStart; the choice is already
// under way, so it is presented at once from the frame's globals.
void BaseAbilitySelectPopup::Rejoin() {
  const sim::BattleFrame* frame = VerifiedBattleFrame();
  GameScene* scene = GameScene::Instance();
  if (frame == nullptr || scene == nullptr) return;
  if (contents) contents->set_alpha(1);
  const sim::_globals_& g = frame->Globals();
  // The pending choice's kind is the section's: platinum offers come two per player.
  const auto* section = frame->TryGet<sim::SelectAbilitySectionComponent>(g.SectionEntity);
  // This count decides where player 1's offers begin, at place 2 for platinum and 3 otherwise.
  // Without a section the level-up count is used.
  const int perPlayer = section != nullptr && section->IsPlatinumAbility ? kBossClearOffers : kLevelUpOffers;
  std::array<fw::FP, 6> offers{};
  for (std::size_t i = 0; i < offers.size(); ++i) offers[i] = g.ShowAbilityList[static_cast<int>(i)];
  const auto rows = SplitOffers(offers, g.Players.Length, perPlayer);
  SetTouchableItems(false);
  localPlayer_ = scene->PlayerRef.Value();
  const int local = localPlayer_.Slot();
  // Returns before isOpen_ and the opening number change, so a rejoin with nothing to show leaves
  // no trace of an opening.
  if (!IsPlayerSlot(local) || g.PlayData[local].IsDead) return;
  isOpen_ = true;
  ++openings_;
  Present({g.PlayData[0], g.PlayData[1]}, rows, true);
}

void BaseAbilitySelectPopup::Present(const sim::event_fields::PlayDataPair& play, const std::array<Rows, 2>& rows,
                                     bool rejoin) {
  // Records which opening is on screen; ClosePopup compares it with the opening it was started
  // for. Callers have already made sure that the local slot is 0 or 1, which the partner lookup
  // below relies on.
  shownOpening_ = openings_;
  gameObject().SetActive(true);
  PlaySound(kEnterSound);
  if (shell::SoundManager* sound = BattleSoundManager()) sound->PlayEffectLoop(kLoopSound);
  const bool partnerAlive = !play[static_cast<std::size_t>(PartnerSlot(localPlayer_.Slot()))].IsDead;
  SetShown(objNonAlly, !partnerAlive);
  SetShown(objOtherGroup, partnerAlive);
  OnShown(partnerAlive, rejoin);
  SetInfo_Ability(rows[0], rows[1]);
}

// Works in two passes: first each slot loses the marks of the previous choice, then the slots are
// filled with the new offers. The rows arrive in player order, not as local and partner.
void BaseAbilitySelectPopup::SetInfo_Ability(const Rows& first, const Rows& second) {
  checkedIndex = -1;
  for (std::size_t k = 0; k < uIAbilityItems_Local.size(); ++k) {
    for (const Slots* row : {&uIAbilityItems_Local, &uIAbilityItems_Other}) {
      if (k >= row->size() || !(*row)[k]) continue;
      UIAbilityItem& slot = *(*row)[k].Get();
      slot.SetCheck(false);
      if (slot.objSelect) slot.objSelect->SetActive(false);
      slot.SetDimed(false);
      // Unchecking made the slot tappable; it waits for its reveal.
      slot.SetTouchable(false);
    }
    // Undoes the scaling that a pick in an earlier choice left behind, 1.1 on the picked slot and
    // 0.95 on the others.
    if (uIAbilityItems_Local[k]) uIAbilityItems_Local[k]->gameObject().transform().localScale = {1, 1, 1};
  }
  // The local player's offers go to the local slots whichever player that is: for slot 1, the
  // second row is local and the first is the partner's.
  const bool localFirst = localPlayer_.Slot() != 1;
  const Rows& local = localFirst ? first : second;
  const Rows& partner = localFirst ? second : first;
  for (const auto& [slots, offered] : {std::pair{&uIAbilityItems_Local, &local}, std::pair{&uIAbilityItems_Other, &partner}}) {
    for (std::size_t j = 0; j < slots->size(); ++j) {
      if (!(*slots)[j]) continue;
      if (j < offered->size()) {
        // Not awaited, so one slot's reveal does not hold up the filling of the next.
        async::Forget((*slots)[j]->SetInfo_Ability((*offered)[j]));
      } else {
        (*slots)[j]->SetEmpty();
      }
    }
  }
  SetDefaultTimer();
}

// Shows the full time and a full bar as a starting state; LateUpdate replaces both once the frame
// has a choice section.
void BaseAbilitySelectPopup::SetDefaultTimer() {
  const sim::BattleFrame* frame = VerifiedBattleFrame();
  const std::optional<float> max = frame != nullptr ? MaxSelectTime(*frame) : std::nullopt;
  if (leftTimeText && max) leftTimeText->text = core::FormatArg(*max).ToString() + "s";
  if (ropeSlider) ropeSlider->set_value(1);
}

void BaseAbilitySelectPopup::LateUpdate() {
  const sim::BattleFrame* frame = VerifiedBattleFrame();
  if (frame == nullptr) return;
  const sim::_globals_& g = frame->Globals();
  if (const auto* section = frame->TryGet<sim::SelectAbilitySectionComponent>(g.SectionEntity)) {
    if (leftTimeText) leftTimeText->text = std::to_string(section->CurSelectTimer.AsInt()) + "s";
    const std::optional<float> max = MaxSelectTime(*frame);
    // The bar shows the timer as a share of the mode's time: 6 of 15 seconds gives 0.4. The test
    // for a positive maximum prevents a division by zero.
    if (ropeSlider && max && *max > 0) ropeSlider->set_value(ToFloat(section->CurSelectTimer) / *max);
  }
  const int local = localPlayer_.Slot();
  // Polls only until a valid partner pick has been found; ClosePopup clears the flag so that the
  // next choice polls again.
  if (!OtherPlayerAbility && IsPlayerSlot(local) && !g.PlayData[local].IsDead) SetOtherPlayerInfo();
}

// The common gate for every index that names a pick. Null covers a negative index such as the -1
// for no pick, an index past the end, an unset slot and a slot without an offer.
UIAbilityItem* BaseAbilitySelectPopup::OfferedSlot(const Slots& row, int index) {
  if (index < 0 || index >= static_cast<int>(row.size())) return nullptr;
  UIAbilityItem* slot = row[static_cast<std::size_t>(index)].Get();
  return slot != nullptr && slot->AbilityInfo != nullptr ? slot : nullptr;
}

void BaseAbilitySelectPopup::SetOtherPlayerInfo() {
  const sim::BattleFrame* frame = VerifiedBattleFrame();
  const int local = localPlayer_.Slot();
  if (frame == nullptr || !IsPlayerSlot(local)) return;
  // A peer may name any place; one that holds no offer now is no pick.
  const int picked = frame->Globals().PlayerCheckIndex[PartnerSlot(local)].AsInt();
  UIAbilityItem* chosen = OfferedSlot(uIAbilityItems_Other, picked);
  if (chosen == nullptr) {
    // OtherPlayerAbility stays false on this path, so the next late update tries again.
    for (const auto& slot : uIAbilityItems_Other) {
      if (slot) slot->SetCheck(false);
    }
    return;
  }
  chosen->SetCheck(true);
  MarkFinal(uIAbilityItems_Other, picked);
  OtherPlayerAbility = true;
}

// Confirms the chosen slot and dims the rest. An index that names no offer, such as -1, matches no
// slot, so the whole row is dimmed.
void BaseAbilitySelectPopup::MarkFinal(const Slots& row, int index) {
  const UIAbilityItem* chosen = OfferedSlot(row, index);
  for (const auto& slot : row) {
    if (!slot) continue;
    if (slot.Get() == chosen) {
      slot->SetConfirm(true);
    } else {
      slot->SetDimed(true);
    }
  }
}

void BaseAbilitySelectPopup::OnClickAbilityItem(int index) {
  // Tapping the slot that is already picked does nothing, so it neither replays the sound nor
  // sends a second command.
  if (index == checkedIndex || OfferedSlot(uIAbilityItems_Local, index) == nullptr) return;
  for (std::size_t k = 0; k < uIAbilityItems_Local.size(); ++k) {
    const auto& slot = uIAbilityItems_Local[k];
    if (!slot) continue;
    const bool picked = static_cast<int>(k) == index;
    slot->SetCheck(picked);
    const float scale = picked ? kPickedScale : kUnpickedScale;
    engine::tween::ScaleTo(slot->gameObject(), {scale, scale, 1}, kPickScaleSeconds)->SetEase(engine::tween::Ease::Linear);
  }
  // Has to be set before ConfirmAbility, which reads the pick from here instead of taking it as an
  // argument.
  checkedIndex = index;
  PlaySound(kSelectSound);
  ConfirmAbility();
}

void BaseAbilitySelectPopup::ConfirmAbility() {
  const UIAbilityItem* chosen = OfferedSlot(uIAbilityItems_Local, checkedIndex);
  if (chosen == nullptr) {
    engine::LogConsole::Log("ConfirmAbility: no ability is picked");
    return;
  }
  MarkFinal(uIAbilityItems_Local, checkedIndex);
  SendCheck(localPlayer_, checkedIndex, *chosen);
}

void BaseAbilitySelectPopup::Cheat_OnClickConfirmItem(int index) {
  const sim::BattleFrame* frame = VerifiedBattleFrame();
  // Taps on the partner's slots have an effect only while the verified globals are in test mode.
  if (frame == nullptr || !frame->Globals().IsTestMode) return;
  const UIAbilityItem* chosen = OfferedSlot(uIAbilityItems_Other, index);
  if (chosen == nullptr) return;
  MarkFinal(uIAbilityItems_Other, index);
  SendCheck(fw::PlayerRef::FromSlot(1), index, *chosen);
}

// Applies the picks the simulation settled on at the timeout, given in player order. With the
// local player in slot 1, picks 0 and 2 confirm local slot 2 and partner slot 0. No command is
// sent, since the result comes from the simulation.
void BaseAbilitySelectPopup::Select_CheckedItem(int first, int second) {
  const bool localFirst = localPlayer_.Slot() != 1;
  MarkFinal(uIAbilityItems_Local, localFirst ? first : second);
  MarkFinal(uIAbilityItems_Other, localFirst ? second : first);
  PlaySound(kSelectSound);
  async::Forget(ClosePopup());
}

void BaseAbilitySelectPopup::SetTouchableItems(bool touchable) {
  for (const Slots* row : {&uIAbilityItems_Local, &uIAbilityItems_Other}) {
    for (const auto& slot : *row) {
      if (slot) slot->SetTouchable(touchable);
    }
  }
}

// The loop sound stops at once, but the popup stays visible for the closing delay so that the
// final marks can be seen.
async::Task<void> BaseAbilitySelectPopup::ClosePopup() {
  if (shell::SoundManager* sound = BattleSoundManager()) sound->StopEffectLoop(kLoopSound);
  const engine::ObjectRef<BaseAbilitySelectPopup> self(this);
  // Remembered before the wait, because openings_ may have moved on by the time it ends.
  const int opening = openings_;
  co_await async::Delay(async::FromSeconds(kClosingSeconds), async::DelayType::DeltaTime,
                        GetCancellationTokenOnDestroy());
  // A choice that opened meanwhile shows itself when its own wait ends and
  // must poll the partner afresh; only one already on screen is left alone.
  if (!self || shownOpening_ > opening) co_return;
  GameScene* scene = GameScene::Instance();
  if (auto* info = scene != nullptr ? scene->Get<AbilityInfoPopup>() : nullptr) info->HidePopup();
  OtherPlayerAbility = false;
  // If opening 4 starts while the close of opening 3 waits, and is not yet shown, the popup is
  // hidden but isOpen_ stays true for opening 4. Had opening 4 been shown already, 4 > 3 would
  // have ended this close above.
  if (opening == openings_) isOpen_ = false;
  gameObject().SetActive(false);
}

}  // namespace bc::battle
