/*
 * Loads popups from their templates, caches them by type name and keeps the dim in step with the
 * ones that are open. ShowPopup in the header prepares the dim, gets the instance through GetPopup
 * and shows it; the popup then reports itself through AddOpenPopup and RemoveOpenPopup. Both
 * containers hold ObjectRefs that turn empty when a popup is destroyed, so dead entries are
 * dropped before a list is used.
 */
#include "shell/Manager/popup_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>

#include "backend/core/log/logger_scope.h"
#include "platform/async/frame_waits.h"
#include "platform/core/json.h"
#include "platform/engine/log_console.h"
#include "platform/engine/scene/scene_manager.h"
#include "shell/UI/Popup/got_reward_popup.h"
#include "shell/UI/Popup/sibling_order.h"
#include "shell/UI/Popup/system_popup.h"
#include "shell/UI/Popup/tutorial_popup.h"
#include "shell/UI/localization_text.h"

namespace bc::shell {

async::Task<void> PopupManager::OnInitialize() {
  co_await BaseManager::OnInitialize();
  if (BackPopup* dim = PopupBack.Get()) dim->gameObject().SetActive(false);
}

// Serves the cached instance or loads one. isWanted is the type test of the template overload,
// whose static_cast is valid only because a popup that failed the test is never returned.
BasePopup* PopupManager::GetPopup(std::string_view key, const std::function<bool(BasePopup&)>& isWanted) {
  auto entry = popupDic.find(key);
  if (entry == popupDic.end()) {
    entry = popupDic.emplace(std::string(key), std::vector<engine::ObjectRef<BasePopup>>{}).first;
  }
  auto& instances = entry->second;
  // A destroyed instance leaves the cache; kept at the front it would make
  // every later request load yet another copy.
  std::erase_if(instances, [](const auto& instance) { return !instance; });
  if (!instances.empty() && isWanted(*instances.front().Get())) return instances.front().Get();

  const std::string path = std::string(kPopupFolder) + std::string(key);
  const auto made = LoadShellTemplate(path);
  if (made == nullptr) {
    engine::LogConsole::LogError("Wrong prefab path: " + path);
    return nullptr;
  }
  BasePopup* popup = nullptr;
  // The loaded object can carry several BasePopup components, so the first one of the requested
  // type is taken.
  for (BasePopup* candidate : made->GetComponents<BasePopup>()) {
    if (isWanted(*candidate)) {
      popup = candidate;
      break;
    }
  }
  if (popup == nullptr) {
    engine::LogConsole::LogError("The popup template " + path + " has no " + std::string(key) + ".");
    return nullptr;
  }
  made->set_name(std::string(key));
  made->transform().localPosition = {};
  made->SetParent(PopupPanel ? PopupPanel.Get() : &gameObject());
  made->SetActive(false);
  instances.emplace_back(popup);
  return popup;
}

void PopupManager::BeginShowingPopup() {
  SetPopupBackClickable(false);
  if (BackPopup* dim = PopupBack.Get()) dim->Show();
}

// Undoes BeginShowingPopup. If another popup is still open, HidePopupBack leaves the dim up and it
// only gets its taps back.
void PopupManager::AbandonShowingPopup() {
  HidePopupBack();
  SetPopupBackClickable(true);
}

// Must run before a loop that follows the references, because a popup can be destroyed without
// passing through RemoveOpenPopup.
void PopupManager::DropDestroyedOpenPopups() {
  std::erase_if(openPopupList, [](const auto& open) { return !open; });
}

void PopupManager::AddOpenPopup(BasePopup& popup) {
  DropDestroyedOpenPopups();
  const bool open = std::any_of(openPopupList.begin(), openPopupList.end(),
                                [&popup](const auto& entry) { return entry.Get() == &popup; });
  // A popup that is already listed keeps its place and is not moved to the front again.
  if (open) return;
  openPopupList.emplace_back(&popup);
  SetAsLastSibling(popup.gameObject());
}

void PopupManager::RemoveOpenPopup(BasePopup& popup) {
  // The entry goes first, because HidePopupBack hides the dim only when the list is empty.
  std::erase_if(openPopupList, [&popup](const auto& entry) { return entry.Get() == &popup; });
  HidePopupBack();
}

void PopupManager::SetPopupBackClickable(bool active) {
  if (BackPopup* dim = PopupBack.Get()) dim->SetIsClickable(active);
}

void PopupManager::HidePopupBack() {
  DropDestroyedOpenPopups();
  BackPopup* dim = PopupBack.Get();
  if (openPopupList.empty() && dim != nullptr && dim->gameObject().activeSelf()) dim->Hide();
}

void PopupManager::ClickPopupBack() {
  DropDestroyedOpenPopups();
  BasePopup* top = nullptr;
  std::size_t topIndex = 0;
  // Drawing order decides, not opening order: with open popups at sibling indices 4 and 2, the one
  // at 4 is closed even if the other was opened later.
  for (const auto& open : openPopupList) {
    const std::size_t index = GetSiblingIndex(open->gameObject());
    if (top == nullptr || index > topIndex) {
      top = open.Get();
      topIndex = index;
    }
  }
  if (top != nullptr) top->ClickHide();
}

void PopupManager::SetPopupBackSiblingIndex() {
  BackPopup* dim = PopupBack.Get();
  if (dim == nullptr) return;
  DropDestroyedOpenPopups();
  // Starting at 1 keeps the unsigned top - 1 from wrapping below zero. Open popups at 2 and 4 give
  // the dim index 3; a single popup at 0, or none, gives index 0.
  std::size_t top = 1;
  for (const auto& open : openPopupList) top = std::max(top, GetSiblingIndex(open->gameObject()));
  if (GetSiblingIndex(dim->gameObject()) != top - 1) SetSiblingIndex(dim->gameObject(), top - 1);
}

void PopupManager::EveryPopupHide() {
  for (auto& [key, instances] : popupDic) {
    for (auto it = instances.rbegin(); it != instances.rend(); ++it) {
      if (BasePopup* popup = it->Get()) engine::SceneManager::DestroyImmediate(popup->gameObject());
    }
  }
  popupDic.clear();
  // Cleared before HidePopupBack, which would otherwise have to find the destroyed entries itself.
  openPopupList.clear();
  HidePopupBack();
}

async::Task<bool> PopupManager::ShowSystemPopup(std::string title, std::string message, std::string confirm,
                                                std::string cancel) {
  HidePopup<TutorialPopup>();
  SystemPopup* shown = GetPopup<SystemPopup>();
  if (shown == nullptr) co_return false;
  shown->SetPopup(title, message, confirm, cancel);
  ShowPopup<SystemPopup>();
  // The wait spans frames in which the popup may be destroyed, so the raw pointer is not used
  // after this point.
  const engine::ObjectRef<SystemPopup> popup(shown);
  // A popup closed or hidden without a press (or destroyed) answers "not
  // confirmed" rather than leaving its caller waiting behind nothing.
  // Named: GCC 12 destroys a capturing lambda made inside the awaited expression twice.
  std::function<bool()> answered = [popup] { return !popup || popup->IsClick || !popup->gameObject().activeSelf(); };
  co_await async::WaitUntil(std::move(answered));
  // The wait also ends when the popup is gone or inactive, so only a real press goes on to read
  // Result.
  if (!popup || !popup->IsClick) co_return false;
  popup->Hide();
  co_return popup->Result;
}

void PopupManager::ShowShopRewardPopup(const std::vector<DBItemInfo>& rewardItems) {
  core::Json items = core::Json::array();
  for (const auto& item : rewardItems) items.push_back({{"Id", item.Id}, {"Count", item.Count}});
  backend::LoggerScope::Current()->Debug(fmt::format("ShowShopRewardPopup : {0}, {1}", rewardItems.size(), items.dump()));
  ShowRewardList("RewardShop", rewardItems);
}

void PopupManager::ShowRewardPopup(const std::vector<DBItemInfo>& rewardItems) {
  ShowRewardList("Reward", rewardItems);
}

void PopupManager::ShowRewardList(std::string_view titleKey, const std::vector<DBItemInfo>& rewardItems) {
  GotRewardPopup* popup = GetPopup<GotRewardPopup>();
  // Leaving before ShowPopup means a missing template does not touch the dim.
  if (popup == nullptr) return;
  popup->SetInfo(LocalizationText::GetLocalText(titleKey), rewardItems);
  ShowPopup<GotRewardPopup>();
}

}  // namespace bc::shell
