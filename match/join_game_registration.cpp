/*
 * Connects the join manager and the matching popup to the prefab system by name, then publishes
 * the popup to the session code through a port. The registered functions run later, when a
 * template with one of these components is built, so this must be called before such a template is
 * instantiated.
 */
#include "match/join_game_registration.h"

#include <memory>

#include "match/join_game_manager.h"
#include "match/ports/game_service_ports.h"
#include "match/ui/matching_popup.h"
#include "match/ui/matching_popup_adapter.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/prefab.h"
#include "shell/shell_prefab_components.h"

namespace bc::match {

void InstallJoinGame() {
  engine::PrefabComponents::Register("JoinGameManager",
                                     [](engine::GameObject& o, const core::Json&) { o.AddComponent<JoinGameManager>(); });
  engine::PrefabComponents::Register("MatchingPopup", [](engine::GameObject& o, const core::Json& j) {
    auto& popup = o.AddComponent<MatchingPopup>();
    shell::ReadBasePopupFields(popup, j);
    popup.LinkField(j, "btnBack", popup.btnBack);
    popup.LinkField(j, "modeName", popup.modeName);
    popup.LinkField(j, "message", popup.message);
    popup.LinkField(j, "timeText", popup.timeText);
  });
  // The session callbacks change the cancel button through this port and need no popup manager of
  // their own.
  MatchingPopupPort::Set(std::make_shared<PopupManagerMatchingPopup>());
}

}  // namespace bc::match
