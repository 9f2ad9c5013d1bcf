/*
 * Rebuilds the reward list on every SetInfo call: the old rows are destroyed, then the items
 * become rows instantiated from a JSON template, which are parented and filled from the item
 * table. The references in slots last until the next call, while the parsed template is kept
 * between calls.
 */
#include "shell/UI/Popup/got_reward_popup.h"

#include "data/tables/table_loader.h"
#include "platform/engine/log_console.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene/scene_manager.h"
#include "shell/UI/localization_text.h"

namespace bc::shell {

void GotRewardPopup::SetInfo(std::string_view title, const std::vector<DBItemInfo>& rewardItems) {
  if (engine::TextLabel* label = titleText.Get()) LocalizationText::SetFont(*label, title);
  for (const auto& slot : slots) {
    if (RewardSlot* old = slot.Get()) engine::SceneManager::Destroy(old->gameObject());
  }
  slots.clear();
  for (const DBItemInfo& item : rewardItems) {
    RewardSlot* slot = AddSlot();
    // Without a usable template no later item could get a row either, so the loop stops here,
    // while a missing table row skips just that item's filling.
    if (slot == nullptr) break;
    const auto row = data::TableLoader::GetTable<data::ItemTable>(item.Id);
    if (row == nullptr) {
      engine::LogConsole::LogError("GotRewardPopup : ItemTable Is Null " + std::to_string(item.Id));
      continue;
    }
    slot->SetInfo(*row, item.Count);
  }
  playedEffects.emplace_back(kRewardEffect);
}

RewardSlot* GotRewardPopup::AddSlot() {
  // Parsed on first use; a failed load leaves slotJson_ empty, so the next call tries again.
  if (!slotJson_) slotJson_ = engine::Resources::LoadJson(slotTemplate);
  if (!slotJson_) {
    engine::LogConsole::LogError("Wrong prefab path: " + slotTemplate);
    return nullptr;
  }
  auto made = InstantiateShellTemplate(*slotJson_);
  RewardSlot* slot = made->GetComponent<RewardSlot>();
  if (slot == nullptr) {
    engine::LogConsole::LogError("The reward row template " + slotTemplate + " has no RewardSlot.");
    return nullptr;
  }
  made->SetParent(slotParent ? slotParent.Get() : &gameObject());
  slots.emplace_back(slot);
  return slot;
}

}  // namespace bc::shell
