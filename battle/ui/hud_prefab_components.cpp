/*
 * Registers the template readers for the battle HUD. MainUI gets its own reader, which adds the
 * component and links its fields by key; the bars and alerts it points to are left to two further
 * registration calls, so one call here covers the whole HUD.
 */
#include "battle/ui/hud_prefab_components.h"

#include "battle/ui/alerts_prefab_components.h"
#include "battle/ui/battle_alerts.h"
#include "battle/ui/hud_widget_prefab_components.h"
#include "battle/ui/main_ui.h"
#include "battle/views/template_list_links.h"
#include "platform/core/json.h"
#include "platform/engine/scene/prefab.h"
#include "platform/engine/ui/widget_prefab_components.h"

namespace bc::battle {
namespace {

using engine::GameObject;
using engine::PrefabComponents;

void ReadMainUI(GameObject& o, const core::Json& j) {
  auto& hud = o.AddComponent<MainUI>();
  hud.LinkField(j, "mainUICanvasGroup", hud.mainUICanvasGroup);
  // LinkObject serves the fields that hold a bare GameObject; those that hold a component go
  // through LinkField.
  hud.LinkObject(j, "objLeftStageTurn", hud.objLeftStageTurn);
  hud.LinkField(j, "textLeftStageTurn", hud.textLeftStageTurn);
  hud.LinkObject(j, "objExpGroup", hud.objExpGroup);
  hud.LinkField(j, "characterExpBar_L", hud.characterExpBar_L);
  hud.LinkField(j, "characterExpBar_R", hud.characterExpBar_R);
  hud.LinkField(j, "textCharacterLevel", hud.textCharacterLevel);
  hud.LinkField(j, "player1NickName", hud.player1NickName);
  hud.LinkField(j, "player1Btn", hud.player1Btn);
  hud.LinkField(j, "player2NickName", hud.player2NickName);
  hud.LinkField(j, "player2Btn", hud.player2Btn);
  hud.LinkField(j, "lobbyBtn", hud.lobbyBtn);
  // The template's list decides how many boss bars the HUD has; no count is fixed here.
  LinkList(hud, j, "bossHpBarList", hud.bossHpBarList);
  hud.LinkField(j, "timeOutAlert", hud.timeOutAlert);
  hud.LinkField(j, "hitCountAlert", hud.hitCountAlert);
  hud.LinkField(j, "playerTurnAlert", hud.playerTurnAlert);
  hud.LinkField(j, "abilityAlert", hud.abilityAlert);
  hud.LinkField(j, "bossAlert", hud.bossAlert);
  hud.LinkObject(j, "noTimeAlert", hud.noTimeAlert);
}

}  // namespace

void RegisterHudPrefabComponents() {
  engine::RegisterWidgetPrefabComponents();
  // Registered on every call without a check, unlike the widget readers below, which return early
  // once they are in place.
  PrefabComponents::Register("MainUI", ReadMainUI);
  RegisterHudWidgetPrefabComponents();
  RegisterAlertPrefabComponents();
}

}  // namespace bc::battle
