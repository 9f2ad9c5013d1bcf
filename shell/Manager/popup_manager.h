#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/async/task.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/object.h"
#include "shell/Common/db_item_info.h"
#include "shell/Manager/base_manager.h"
#include "shell/UI/Popup/back_popup.h"
#include "shell/UI/Popup/base_popup.h"
#include "shell/shell_prefab_components.h"

namespace bc::shell {

// A popup type: a BasePopup that names its template.
template <typename T>
concept PopupType = std::derived_from<T, BasePopup> && requires {
  { T::kPopupName } -> std::convertible_to<std::string_view>;
};

// Opens and closes the client's popups. Each popup type has one instance,
// made inactive under the popup panel from its template on first use. The
// dim behind the open popups closes the topmost one when tapped.
class PopupManager : public BaseManager, public TemplateLinked {
 public:
  static constexpr std::string_view kPopupFolder = "Prefab/UI/PopUp/";

  engine::ObjectRef<BackPopup> PopupBack;
  engine::ObjectRef<engine::GameObject> PopupPanel;  // the manager's own object when the template names none
  // Open popups in the order they were opened, each once.
  std::vector<engine::ObjectRef<BasePopup>> openPopupList;
  // Instances by popup type name; the first of a list is the one served.
  std::map<std::string, std::vector<engine::ObjectRef<BasePopup>>, std::less<>> popupDic;

  // Hides the dim.
  async::Task<void> OnInitialize() override;

  // The instance of T, made when needed; none (and an error log) without a template.
  template <PopupType T>
  T* GetPopup() {
    return static_cast<T*>(GetPopup(T::kPopupName, [](BasePopup& p) { return dynamic_cast<T*>(&p) != nullptr; }));
  }
  // Shows the dim (not taking taps until the popup has opened) and the popup.
  // Without a template the dim goes back as it was and none is returned.
  template <PopupType T>
  T* ShowPopup() {
    BeginShowingPopup();
    T* popup = GetPopup<T>();
    if (popup == nullptr) {
      AbandonShowingPopup();
      return nullptr;
    }
    popup->Show();
    return popup;
  }
  template <PopupType T>
  T* HidePopup() {
    T* popup = GetPopup<T>();
    if (popup != nullptr) popup->Hide();
    return popup;
  }
  // The first open popup that is a T, or none.
  template <PopupType T>
  T* GetOpenPopup() const {
    for (const auto& open : openPopupList) {
      if (auto* popup = dynamic_cast<T*>(open.Get())) return popup;
    }
    return nullptr;
  }

  // Called by every popup's Show and final hide.
  void AddOpenPopup(BasePopup& popup);
  void RemoveOpenPopup(BasePopup& popup);

  void SetPopupBackClickable(bool active);
  // Hides the dim when no popup is open.
  void HidePopupBack();
  // The dim's tap: the open popup drawn on top gets ClickHide.
  void ClickPopupBack();
  // Puts the dim directly below the topmost open popup.
  void SetPopupBackSiblingIndex();
  // Destroys every popup instance; nothing is loaded or open afterwards.
  void EveryPopupHide();

  // Shows the system message and waits for the answer: true only when the
  // player confirmed. An empty `cancel` shows the confirm button alone. Two
  // callers waiting at once share the popup and get the same answer; a popup
  // destroyed while waited for answers false.
  async::Task<bool> ShowSystemPopup(std::string title, std::string message, std::string confirm, std::string cancel);

  // The reward list after a purchase, titled "RewardShop", and after any
  // other reward, titled "Reward".
  void ShowShopRewardPopup(const std::vector<DBItemInfo>& rewardItems);
  void ShowRewardPopup(const std::vector<DBItemInfo>& rewardItems);

 private:
  BasePopup* GetPopup(std::string_view key, const std::function<bool(BasePopup&)>& isWanted);
  void BeginShowingPopup();
  void AbandonShowingPopup();
  void ShowRewardList(std::string_view titleKey, const std::vector<DBItemInfo>& rewardItems);
  void DropDestroyedOpenPopups();
};

}  // namespace bc::shell
