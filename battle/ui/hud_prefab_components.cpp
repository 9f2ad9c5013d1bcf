#include "battle/ui/hud_prefab_components.h"

#include <string>
#include <string_view>

#include "battle/ui/battle_alerts.h"
#include "battle/ui/boss_health_bar.h"
#include "battle/ui/main_ui.h"
#include "platform/core/errors.h"
#include "platform/core/json.h"
#include "platform/engine/scene/prefab.h"
#include "platform/engine/ui/widget_prefab_components.h"

namespace bc::battle {
namespace {

using engine::GameObject;
using engine::PrefabComponents;

void ReadBossBars(MainUI& hud, const core::Json& fields) {
  constexpr std::string_view kKey = "bossHpBarList";
  const auto it = fields.find(std::string(kKey));
  if (it == fields.end() || it->is_null()) return;
  if (!it->is_array()) throw core::FormatException("The field 'bossHpBarList' must be a list of node paths.");
  hud.bossHpBarList.resize(it->size());  // no growth after this: the links bind into the elements
  for (std::size_t i = 0; i < it->size(); ++i) {
    hud.LinkField(core::Json{{std::string(kKey), (*it)[i]}}, kKey, hud.bossHpBarList[i]);
  }
}

void ReadMainUI(GameObject& o, const core::Json& j) {
  auto& hud = o.AddComponent<MainUI>();
  hud.LinkField(j, "mainUICanvasGroup", hud.mainUICanvasGroup);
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
  ReadBossBars(hud, j);
  hud.LinkField(j, "timeOutAlert", hud.timeOutAlert);
  hud.LinkField(j, "hitCountAlert", hud.hitCountAlert);
  hud.LinkField(j, "playerTurnAlert", hud.playerTurnAlert);
  hud.LinkField(j, "abilityAlert", hud.abilityAlert);
  hud.LinkField(j, "bossAlert", hud.bossAlert);
  hud.LinkObject(j, "noTimeAlert", hud.noTimeAlert);
}

template <typename T>
void RegisterAlert(const char* type) {
  if (PrefabComponents::IsRegistered(type)) return;
  PrefabComponents::Register(type, [](GameObject& o, const core::Json&) { o.AddComponent<T>(); });
}

}  // namespace

void RegisterHudPrefabComponents() {
  engine::RegisterWidgetPrefabComponents();
  PrefabComponents::Register("MainUI", ReadMainUI);
  if (!PrefabComponents::IsRegistered("BossHealthBar")) {
    PrefabComponents::Register("BossHealthBar", [](GameObject& o, const core::Json& j) {
      auto& bar = o.AddComponent<BossHealthBar>();
      bar.LinkField(j, "hpImage", bar.hpImage);
      bar.LinkField(j, "bossTitle", bar.bossTitle);
    });
  }
  RegisterAlert<TimeOutAlert>("TimeOutAlert");
  RegisterAlert<HitAlert>("HitAlert");
  RegisterAlert<PlayerTurnAlert>("PlayerTurnAlert");
  RegisterAlert<AbilityAlert>("AbilityAlert");
  RegisterAlert<BossAlert>("BossAlert");
}

}  // namespace bc::battle
