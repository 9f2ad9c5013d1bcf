/*
 * Fills the popup with one slot per row of the mode table, on every opening and refresh. The old
 * slots are destroyed first, then each row gets an instance of the slot template, which is placed
 * under the parent and given its mode id. A missing parent or template is logged and ends the
 * rebuild.
 */
#include "match/ui/mode_select_popup.h"

#include <memory>
#include <vector>

#include "data/tables/table_loader.h"
#include "match/ui/mode_slot.h"
#include "platform/engine/log_console.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene/scene_manager.h"

namespace bc::match {

void ModeSelectPopup::Show() {
  BasePopup::Show();
  RefreshUI();
}

void ModeSelectPopup::RefreshUI() {
  RebuildSlots();
  BasePopup::RefreshUI();
}

void ModeSelectPopup::RebuildSlots() {
  engine::GameObject* parent = contents.Get();
  if (parent == nullptr) {
    engine::LogConsole::LogError("ModeSelectPopup has no contents to hold the mode slots.");
    return;
  }
  // At once, not at the frame's end: the new slots must be the only children.
  const std::vector<std::shared_ptr<engine::GameObject>> old = parent->children();
  // Walks a copy, because destroying a child changes the parent's own list.
  for (const auto& child : old) engine::SceneManager::DestroyImmediate(*child);

  // Loaded once and kept; after a failed load it stays empty, so the next refresh tries again.
  if (!slotJson_) slotJson_ = engine::Resources::LoadJson(slot);
  if (!slotJson_) {
    engine::LogConsole::LogError("Wrong prefab path: " + slot);
    return;
  }
  const auto rows = data::TableLoader::GetTableList<data::ModeTable>();
  if (!rows) return;
  for (const auto& row : *rows) {
    auto made = shell::InstantiateShellTemplate(*slotJson_);
    ModeSlot* modeSlot = made->GetComponent<ModeSlot>();
    // All slots come from one template, so the first failure would repeat for every row.
    if (modeSlot == nullptr) {
      engine::LogConsole::LogError("The mode slot template " + slot + " has no ModeSlot.");
      return;
    }
    made->SetParent(parent);
    modeSlot->SetInfo(row->Id);
  }
}

}  // namespace bc::match
