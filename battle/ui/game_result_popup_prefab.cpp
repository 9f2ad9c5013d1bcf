/*
 * Teaches the template reader to build a GameResultPopup: the registered callback adds the
 * component to the template's object, then ties its references and its one resource path to keys
 * of the JSON.
 */
#include "battle/ui/game_result_popup.h"
#include "platform/core/json.h"
#include "platform/engine/scene/prefab.h"
#include "platform/engine/ui/widget_prefab_components.h"

namespace bc::battle {
namespace {

void ReadGameResultPopup(engine::GameObject& o, const core::Json& j) {
  auto& popup = o.AddComponent<GameResultPopup>();
  popup.LinkField(j, "titleText", popup.titleText);
  popup.LinkField(j, "curWaveText", popup.curWaveText);
  popup.LinkObject(j, "overIcon", popup.overIcon);
  popup.LinkObject(j, "clearIcon", popup.clearIcon);
  popup.LinkField(j, "p1NickNameText", popup.p1NickNameText);
  popup.LinkField(j, "p1DamageText", popup.p1DamageText);
  popup.LinkField(j, "p1KillText", popup.p1KillText);
  popup.LinkField(j, "p1Image", popup.p1Image);
  popup.LinkField(j, "lobbyBtn", popup.lobbyBtn);
  popup.LinkField(j, "spectateMessage", popup.spectateMessage);
  popup.LinkObject(j, "rewardContents", popup.rewardContents);
  // A resource path and not a reference to a child, so it is read as a plain string; without the
  // key the path is empty.
  popup.rewardSlot = j.value("rewardSlot", std::string());
}

}  // namespace

void RegisterGameResultPopupComponents() {
  engine::RegisterWidgetPrefabComponents();
  engine::PrefabComponents::Register("GameResultPopup", ReadGameResultPopup);
}

}  // namespace bc::battle
