/*
 * Draws one game mode and, when pressed, makes it the selected one. SetInfo stores the mode id and
 * draws; RefreshUI takes the lock and the mark from the player's data at that moment, so it has to
 * run again when they change. ChangeMode updates the shared local data before it saves, closes the
 * popup and redraws the lobby, which then sees the new choice.
 */
#include "match/ui/mode_slot.h"

#include "data/tables/table_loader.h"
#include "match/ui/mode_select_popup.h"
#include "platform/engine/preferences.h"
#include "shell/Manager/managers.h"
#include "shell/Scene/lobby_scene.h"
#include "shell/UI/localization_text.h"

namespace bc::match {

namespace {

shell::IDataManager* DataManager() {
  shell::Managers* root = shell::Managers::I();
  return root != nullptr ? root->data : nullptr;
}

void SetActive(const engine::ObjectRef<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

void ModeSlot::Awake() {
  if (engine::Button* b = button.Get()) b->onClick.Add([this] { ChangeMode(); });
}

void ModeSlot::SetInfo(std::int32_t modeId) {
  ModeId = modeId;
  RefreshUI();
}

void ModeSlot::RefreshUI() {
  shell::IDataManager* data = DataManager();
  if (data == nullptr) return;
  const auto row = data::TableLoader::GetTable<data::ModeTable>(ModeId);
  if (row != nullptr && modeName) shell::LocalizationText::SetLocal(*modeName.Get(), row->ModeName);
  // Modes open in id order: with MaxModeId 3, modes 1 to 3 are open and 4 is locked.
  const bool locked = data->User().MaxModeId < ModeId;
  const bool selected = ModeId == data->Local().SelectModeId;
  SetActive(lockIcon, locked);
  SetActive(nowPlaying, selected);
  if (engine::Button* b = button.Get()) b->interactable = !locked && !selected;
  if (row != nullptr && image) image->sprite = row->GetSprite();
}

void ModeSlot::ChangeMode() {
  // 0 is the id of a slot that SetInfo has not filled.
  if (ModeId == 0) return;
  shell::IDataManager* data = DataManager();
  if (data == nullptr) return;
  shell::DBLocal& local = data->Local();
  local.SelectModeId = ModeId;
  // Later selections find 0 here and skip the notice refresh.
  if (local.IsFirstOpenNormalMode == 1) {
    local.IsFirstOpenNormalMode = 0;
    engine::Preferences::SetInt("IsFirstOpenNormalMode", 0);
    data->RefreshNoticeAll();
  }
  // Saved before the load, which could otherwise bring back the earlier selection.
  data->SaveCacheData();
  data->LoadCacheData();
  if (shell::Managers* root = shell::Managers::I(); root != nullptr && root->popup != nullptr) {
    root->popup->HidePopup<ModeSelectPopup>();
  }
  if (shell::LobbyScene* scene = shell::LobbyScene::Instance(); scene != nullptr && scene->lobby) {
    scene->lobby->RefreshUI();
  }
}

}  // namespace bc::match
