#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "battle/scene/base_view.h"
#include "battle/ui/ui_ability_item.h"
#include "data/tables/rows/ability_rows.h"
#include "platform/async/forget.h"
#include "platform/async/task.h"
#include "platform/engine/scene/object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/text_label.h"
#include "platform/sim_framework/ecs/entity_ref.h"
#include "platform/sim_framework/ecs/frame.h"
#include "platform/sim_runner/session_events.h"
#include "shell/UI/base_press_button.h"
#include "shell/shell_prefab_components.h"
#include "sim/state/events.h"

namespace bc::battle {

// What the two ability choices share: the local player's offers as tappable
// slots and the partner's as a read-only row, the choice time the
// simulation keeps, the partner's pick as soon as the verified frame holds
// it, and the closing once every player has chosen or the time ran out.
class BaseAbilitySelectPopup : public BaseView, public shell::TemplateLinked {
 public:
  using Rows = std::vector<std::shared_ptr<const data::AbilityTable>>;

  // Offers per player after a level-up and after a boss clear.
  static constexpr int kLevelUpOffers = 3;
  static constexpr int kBossClearOffers = 2;

  std::int32_t checkedIndex = -1;
  engine::ObjectRef<engine::GameObject> objNonAlly;
  std::vector<engine::ObjectRef<UIAbilityItem>> uIAbilityItems_Local;
  std::vector<engine::ObjectRef<UIAbilityItem>> uIAbilityItems_Other;
  engine::ObjectRef<engine::Slider> ropeSlider;
  engine::ObjectRef<engine::TextLabel> leftTimeText;
  engine::ObjectRef<engine::CanvasGroup> contents;
  engine::ObjectRef<shell::BasePressButton> hideButton;
  engine::ObjectRef<engine::Button> infoButton;
  engine::ObjectRef<engine::GameObject> objOtherGroup;
  bool OtherPlayerAbility = false;

  // Each player's rows of the offer list: player p's offers stand at
  // entries [p * perPlayer, p * perPlayer + perPlayer); entries not above 0
  // and ids without an AbilityTable row are skipped. Two rows, the first
  // player's first; a player count below two leaves the second empty.
  static std::array<Rows, 2> SplitOffers(std::span<const fw::FP> offers, int playerCount, int perPlayer);

  // The hide button and the info button get their handlers, the slot
  // buttons theirs by position (local slot i picks offer i, partner slot i
  // is the test-mode pick i), and the contents show.
  void Init() override;
  // The time left and the partner's pick, once per rendered frame.
  void LateUpdate() override;

  // The re-opening after a resynchronisation, from the verified frame and
  // without the opening's wait; runs on unawaited.
  void Rejoin();

  void OnClickAbilityItem(int index);
  void Cheat_OnClickConfirmItem(int index);
  void ConfirmAbility();
  // Resets every slot and fills the local and partner rows.
  void SetInfo_Ability(const Rows& first, const Rows& second);
  void SetDefaultTimer();
  void SetOtherPlayerInfo();
  // Marks the final choice of each player (slot index, negative for none)
  // and closes.
  void Select_CheckedItem(int first, int second);
  void SetTouchableItems(bool touchable);
  // Stops the loop at once, then hides the info popup and this popup a
  // second later (game time); runs on unawaited.
  async::Task<void> ClosePopup();

  // The local player this opening was made for.
  fw::PlayerRef LocalPlayer() const { return localPlayer_; }

 protected:
  // The offers per player this popup's event carries.
  virtual int OffersPerPlayer() const = 0;
  // At the start of an opening (not of a re-opening).
  virtual void OnOpeningStart() {}
  // When the popup shows, with whether the partner is alive; `rejoin` for
  // the re-opening.
  virtual void OnShown(bool /*partnerAlive*/, bool /*rejoin*/) {}

  // Subscribes `handler` of this popup to the opening event E, and the
  // closing events, for the popup's life.
  template <typename E>
  void EnRollOpening() {
    fw::SessionEvents::Subscribe<E>(*this, [this](const fw::Frame&, const E& e) {
      async::Forget(Open(e.PlayData, e.ShowAbilityList, e.PlayerCount));
    });
    EnRollClosing();
  }

 private:
  void EnRollClosing();
  async::Task<void> Open(sim::event_fields::PlayDataPair play, sim::event_fields::FpSix offers, int playerCount);
  // Shows the popup with its loop, the partner's state and the rows.
  void Present(const sim::event_fields::PlayDataPair& play, const std::array<Rows, 2>& rows, bool rejoin);
  // The slot of row `index` when it holds an offer of this opening; none
  // for any other index.
  static UIAbilityItem* OfferedSlot(const std::vector<engine::ObjectRef<UIAbilityItem>>& row, int index);
  static void MarkFinal(const std::vector<engine::ObjectRef<UIAbilityItem>>& row, int index);

  fw::PlayerRef localPlayer_{};
  // From the opening's start until the closing ends: only the open popup
  // answers the selection's end.
  bool isOpen_ = false;
  // Counts the openings, so a closing leaves a later opening alone.
  int openings_ = 0;
  // The opening now on screen, so a closing leaves a later one that
  // already shows alone.
  int shownOpening_ = 0;
};

}  // namespace bc::battle
