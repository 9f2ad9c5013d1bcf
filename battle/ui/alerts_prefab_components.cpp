/*
 * Registers the readers that build the five battle alerts from a template's JSON. Each reader adds
 * its alert to the object and links the widgets it draws with. The hit alert also takes a table of
 * digit pictures, whose keys are checked strictly, and the boss alert takes whole lists of images.
 */
#include "battle/ui/alerts_prefab_components.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "battle/ui/battle_alerts.h"
#include "battle/views/template_list_links.h"
#include "platform/core/json.h"
#include "platform/engine/animation/animation_prefab_components.h"
#include "platform/engine/scene/prefab.h"
#include "platform/engine/scene/prefab_fields.h"
#include "platform/engine/ui/widget_fields.h"
#include "platform/engine/ui/widget_prefab_components.h"

namespace bc::battle {
namespace {

using engine::GameObject;
using engine::PrefabComponents;

// {"0": "picture", ..., "9": "picture"}; a key that is not one digit is an error.
void ReadDigitSprites(const core::Json& j, std::map<std::int32_t, engine::SpriteHandle>& out) {
  constexpr const char* kKey = "hitCountSpritesDict";
  const core::Json* map = engine::FindPrefabField(j, kKey);
  // An absent table is accepted and leaves the map as it was; only a table of the wrong shape is
  // an error.
  if (map == nullptr) return;
  if (!map->is_object()) engine::ThrowMalformedPrefabField(kKey, "an object from digits to pictures' names");
  for (const auto& [key, value] : map->items()) {
    // This test keeps the subtraction below within 0 to 9: "10" fails on its length and "a" on its
    // range.
    if (key.size() != 1 || key[0] < '0' || key[0] > '9') {
      engine::ThrowMalformedPrefabField(kKey, "keyed by the digits \"0\" to \"9\"");
    }
    engine::SpriteHandle sprite;
    // The sprite reader looks a field up by name inside an object, so each entry is wrapped in an
    // object of its own that holds just that key.
    engine::ReadSpriteField(core::Json{{key, value}}, key, sprite);
    // The character becomes its number, so the entry "7" is stored under 7, not under the
    // character code.
    out[key[0] - '0'] = std::move(sprite);
  }
}

void ReadPlayerTurnAlert(GameObject& o, const core::Json& j) {
  auto& alert = o.AddComponent<PlayerTurnAlert>();
  alert.LinkField(j, "headerMyTurn", alert.headerMyTurn);
  alert.LinkField(j, "headerYourTurn", alert.headerYourTurn);
  alert.LinkField(j, "imgPlayerTurnAlert", alert.imgPlayerTurnAlert);
  alert.LinkField(j, "textPlayerNickName", alert.textPlayerNickName);
}

void ReadTimeOutAlert(GameObject& o, const core::Json& j) {
  auto& alert = o.AddComponent<TimeOutAlert>();
  alert.LinkField(j, "imgPlayerTurnAlert", alert.imgPlayerTurnAlert);
  alert.LinkField(j, "textHeader", alert.textHeader);
  alert.LinkField(j, "textPenaltyDesc", alert.textPenaltyDesc);
}

void ReadHitAlert(GameObject& o, const core::Json& j) {
  auto& alert = o.AddComponent<HitAlert>();
  alert.LinkField(j, "img_1_Digit", alert.img_1_Digit);
  alert.LinkField(j, "img_10_Digit", alert.img_10_Digit);
  alert.LinkField(j, "img_100_Digit", alert.img_100_Digit);
  // The digit pictures are data rather than child references, so they are read straight into the
  // map instead of being linked.
  ReadDigitSprites(j, alert.hitCountSpritesDict);
}

void ReadAbilityAlert(GameObject& o, const core::Json& j) {
  auto& alert = o.AddComponent<AbilityAlert>();
  alert.LinkField(j, "icon", alert.icon);
  alert.LinkField(j, "desc", alert.desc);
}

void ReadBossAlert(GameObject& o, const core::Json& j) {
  auto& alert = o.AddComponent<BossAlert>();
  alert.LinkField(j, "animator", alert.animator);
  alert.LinkField(j, "image", alert.image);
  alert.LinkObject(j, "bossContainer", alert.bossContainer);
  alert.LinkField(j, "bossText", alert.bossText);
  // Each of the three enemy groups is linked together with its own image list; a group and its
  // list share the same number.
  alert.LinkObject(j, "enemy1", alert.enemy1);
  LinkList(alert, j, "imagesCount1", alert.imagesCount1);
  alert.LinkObject(j, "enemy2", alert.enemy2);
  LinkList(alert, j, "imagesCount2", alert.imagesCount2);
  alert.LinkObject(j, "enemy3", alert.enemy3);
  LinkList(alert, j, "imagesCount3", alert.imagesCount3);
}

}  // namespace

// The alerts refer to widgets and an animator, so the readers for those are registered here too
// and a caller needs no separate calls for them.
void RegisterAlertPrefabComponents() {
  engine::RegisterWidgetPrefabComponents();
  engine::RegisterAnimationPrefabComponents();
  PrefabComponents::Register("PlayerTurnAlert", ReadPlayerTurnAlert);
  PrefabComponents::Register("TimeOutAlert", ReadTimeOutAlert);
  PrefabComponents::Register("HitAlert", ReadHitAlert);
  PrefabComponents::Register("AbilityAlert", ReadAbilityAlert);
  PrefabComponents::Register("BossAlert", ReadBossAlert);
}

}  // namespace bc::battle
