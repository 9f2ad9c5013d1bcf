/*
 * Registers a builder for each of the four room screen components, so that prefabs can name them.
 * A builder adds its component to the object and then fills the fields from the prefab's JSON; the
 * popups read their shared base fields first. The JSON keys are plain strings, so renaming a
 * member does not change them, and a changed key needs the same change in the prefab. The
 * registration has to run before a prefab with these components is built.
 */
#include "match/ui/room_screens_registration.h"

#include "match/ui/join_room_popup.h"
#include "match/ui/mode_select_popup.h"
#include "match/ui/mode_slot.h"
#include "match/ui/waiting_matching_popup.h"
#include "platform/engine/scene/prefab.h"
#include "shell/shell_prefab_components.h"

namespace bc::match {

using engine::GameObject;
using engine::PrefabComponents;

void RegisterRoomScreenComponents() {
  // One call thus covers the shell's components as well.
  shell::RegisterShellPrefabComponents();
  PrefabComponents::Register("JoinRoomPopup", [](GameObject& o, const core::Json& j) {
    auto& popup = o.AddComponent<JoinRoomPopup>();
    shell::ReadBasePopupFields(popup, j);
    popup.LinkField(j, "modeName", popup.modeName);
    popup.LinkField(j, "tmpRoomNumber", popup.tmpRoomNumber);
    popup.LinkField(j, "makeRoomBtn", popup.makeRoomBtn);
    popup.LinkField(j, "joinRoomBtn", popup.joinRoomBtn);
  });
  PrefabComponents::Register("ModeSelectPopup", [](GameObject& o, const core::Json& j) {
    auto& popup = o.AddComponent<ModeSelectPopup>();
    shell::ReadBasePopupFields(popup, j);
    // Read as plain text: it is the path from which the popup later loads its slot template.
    core::ReadField(j, "slot", popup.slot);
    popup.LinkObject(j, "contents", popup.contents);
  });
  PrefabComponents::Register("ModeSlot", [](GameObject& o, const core::Json& j) {
    auto& slot = o.AddComponent<ModeSlot>();
    slot.LinkField(j, "modeName", slot.modeName);
    // LinkObject serves members that refer to a whole GameObject, LinkField those that refer to a
    // component such as a label or button.
    slot.LinkObject(j, "nowPlaying", slot.nowPlaying);
    slot.LinkField(j, "button", slot.button);
    slot.LinkField(j, "image", slot.image);
    slot.LinkObject(j, "lockIcon", slot.lockIcon);
  });
  PrefabComponents::Register("WaitingMatchingPopup", [](GameObject& o, const core::Json& j) {
    auto& popup = o.AddComponent<WaitingMatchingPopup>();
    shell::ReadBasePopupFields(popup, j);
    popup.LinkField(j, "textCode", popup.textCode);
    popup.LinkField(j, "cancelBtn", popup.cancelBtn);
    popup.LinkField(j, "copyBtn", popup.copyBtn);
    popup.LinkObject(j, "waitingNotice", popup.waitingNotice);
    popup.LinkObject(j, "matchedNotice", popup.matchedNotice);
    popup.LinkObject(j, "waiting", popup.waiting);
    popup.LinkObject(j, "matched", popup.matched);
  });
}

}  // namespace bc::match
