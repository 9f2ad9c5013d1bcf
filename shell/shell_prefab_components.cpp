/*
 * Teaches the prefab reader to build the shell's components and wires their references in two
 * steps. Registered callbacks add a component and read its plain values at once, while LinkField
 * and LinkObject only queue a path and a binder through Remember. After InstantiatePrefab has
 * built the tree, InstantiateShellTemplate visits its components, and ResolveLinks turns each
 * queued path into a node with FindPath and runs the binder. A reference can therefore name a node
 * that is created later than the component holding it.
 */
#include "shell/shell_prefab_components.h"

#include <utility>

#include "platform/core/errors.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene/prefab.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/input_field.h"
#include "platform/engine/ui/text_label.h"
#include "shell/Etc/etc_prefab_components.h"
#include "shell/Manager/managers.h"
#include "shell/Manager/null_managers.h"
#include "shell/Manager/sound_manager_registration.h"
#include "shell/UI/base_press_button.h"
#include "shell/UI/Popup/got_reward_popup.h"
#include "shell/UI/Popup/loading_popup.h"
#include "shell/UI/Popup/loading_scene_popup.h"
#include "shell/UI/Popup/system_popup.h"
#include "shell/UI/Popup/tutorial_popup.h"

namespace bc::shell {

using engine::GameObject;
using engine::PrefabComponents;

namespace {

// Walks down one path segment at a time and returns nullptr at the first segment without a match.
// "Canvas/PopupPanel" looks for "Canvas" among the root's children, then for "PopupPanel" among
// the children of that node. Names must match exactly, and among siblings of the same name the
// first one wins.
engine::GameObject* FindPath(GameObject& root, std::string_view path) {
  GameObject* node = &root;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    GameObject* next = nullptr;
    for (const auto& child : node->children()) {
      if (child->name() == name) {
        next = child.get();
        break;
      }
    }
    if (next == nullptr) return nullptr;
    node = next;
    // The last segment needs its own case: npos + 1 wraps to 0, so substr would return the same
    // segment again and the walk would look for it one level too deep.
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return node;
}

// For components that take nothing from the template: the callback ignores the JSON node.
template <typename T>
void RegisterPlain(std::string type) {
  PrefabComponents::Register(std::move(type), [](GameObject& o, const core::Json&) { o.AddComponent<T>(); });
}

// Stand-ins and engine widgets yield to a registration made elsewhere.
template <typename T>
void RegisterPlainIfAbsent(std::string type) {
  // The check is made at the moment of this call, so a type that is to take precedence here has to
  // be registered before it.
  if (!PrefabComponents::IsRegistered(type)) RegisterPlain<T>(std::move(type));
}

void ReadPopup(BasePopup& popup, const core::Json& j) { ReadBasePopupFields(popup, j); }

// T must derive from BasePopup, since the new component is handed to ReadPopup. This form reads
// the shared popup fields only; popups with fields of their own, such as SystemPopup, register a
// callback that calls ReadPopup and then links the rest.
template <typename T>
void RegisterPopup(std::string type) {
  PrefabComponents::Register(std::move(type),
                             [](GameObject& o, const core::Json& j) { ReadPopup(o.AddComponent<T>(), j); });
}

// Each widget is registered only while its name is free. The values are read straight into the
// component just added, as they refer to no other node and need no ResolveLinks pass.
void RegisterEngineWidgets() {
  if (!PrefabComponents::IsRegistered("Button")) {
    PrefabComponents::Register("Button", [](GameObject& o, const core::Json& j) {
      core::ReadField(j, "interactable", o.AddComponent<engine::Button>().interactable);
    });
  }
  if (!PrefabComponents::IsRegistered("TextLabel")) {
    PrefabComponents::Register("TextLabel", [](GameObject& o, const core::Json& j) {
      core::ReadField(j, "text", o.AddComponent<engine::TextLabel>().text);
    });
  }
  RegisterPlainIfAbsent<engine::Image>("Image");
  RegisterPlainIfAbsent<engine::InputField>("InputField");
  if (!PrefabComponents::IsRegistered("BasePressButton")) {
    PrefabComponents::Register("BasePressButton", [](GameObject& o, const core::Json& j) {
      core::ReadField(j, "interactable", o.AddComponent<BasePressButton>().interactable);
    });
  }
  // The opening and closing animation; its own library registers the tweened form.
}

// The managers built here are registered unconditionally, the Null ones only for names nobody has
// taken yet.
void RegisterManagers() {
  RegisterPlain<Managers>("Managers");
  PrefabComponents::Register("PopupManager", [](GameObject& o, const core::Json& j) {
    auto& popups = o.AddComponent<PopupManager>();
    // PopupBack is bound to a component on the named node, PopupPanel to the node itself, hence
    // the two different link calls.
    popups.LinkField(j, "PopupBack", popups.PopupBack);
    popups.LinkObject(j, "PopupPanel", popups.PopupPanel);
  });
  PrefabComponents::Register("ToastManager", [](GameObject& o, const core::Json& j) {
    auto& toasts = o.AddComponent<ToastManager>();
    toasts.LinkField(j, "toast", toasts.toast);
    toasts.LinkField(j, "masteryToast", toasts.masteryToast);
  });
  PrefabComponents::Register("ScatterManager", [](GameObject& o, const core::Json& j) {
    auto& scatter = o.AddComponent<ScatterManager>();
    // Only scatterObject waits for ResolveLinks; the count, distance and durations are final as
    // soon as this callback returns.
    scatter.LinkField(j, "scatterObject", scatter.scatterObject);
    core::ReadField(j, "maxCount", scatter.maxCount);
    core::ReadField(j, "spreadDistance", scatter.spreadDistance);
    core::ReadField(j, "scatterDuration", scatter.scatterDuration);
    core::ReadField(j, "gatherDuration", scatter.gatherDuration);
  });
  RegisterPlainIfAbsent<NullNimbrelManager>("NimbrelManager");
  RegisterPlainIfAbsent<NullLoginManager>("LoginManager");
  RegisterPlainIfAbsent<NullJoinGameManager>("JoinGameManager");
  RegisterPlainIfAbsent<NullSoundManager>("SoundManager");
  RegisterPlainIfAbsent<NullDataManager>("DataManager");
  RegisterPlainIfAbsent<NullShopManager>("ShopManager");
  RegisterPlainIfAbsent<NullAdPlayManager>("AdPlayManager");
  RegisterPlainIfAbsent<NullUserManager>("UserManager");
  RegisterPlainIfAbsent<NullEventLogManager>("EventLogManager");
}

void RegisterPopupWidgets() {
  PrefabComponents::Register("BackPopup", [](GameObject& o, const core::Json& j) {
    auto& dim = o.AddComponent<BackPopup>();
    dim.LinkField(j, "button", dim.button);
  });
  PrefabComponents::Register("BaseToast", [](GameObject& o, const core::Json& j) {
    auto& toast = o.AddComponent<BaseToast>();
    toast.LinkField(j, "text", toast.text);
    toast.LinkField(j, "masteryText", toast.masteryText);
    toast.LinkField(j, "tween", toast.tween);
  });
  RegisterPopup<LoadingPopup>("LoadingPopup");
  RegisterPopup<LoadingScenePopup>("LoadingScenePopup");
  RegisterPopup<TutorialPopup>("TutorialPopup");
  PrefabComponents::Register("SystemPopup", [](GameObject& o, const core::Json& j) {
    auto& popup = o.AddComponent<SystemPopup>();
    ReadPopup(popup, j);
    popup.LinkField(j, "titleText", popup.titleText);
    popup.LinkField(j, "messageText", popup.messageText);
    popup.LinkField(j, "confirmButton", popup.confirmButton);
    popup.LinkField(j, "confirmText", popup.confirmText);
    popup.LinkField(j, "cancelButton", popup.cancelButton);
    popup.LinkField(j, "cancelText", popup.cancelText);
  });
  PrefabComponents::Register("GotRewardPopup", [](GameObject& o, const core::Json& j) {
    auto& popup = o.AddComponent<GotRewardPopup>();
    ReadPopup(popup, j);
    popup.LinkField(j, "titleText", popup.titleText);
    popup.LinkObject(j, "slotParent", popup.slotParent);
    // Read as a plain value, not as a link, so ResolveLinks never looks for it in the tree.
    core::ReadField(j, "slotTemplate", popup.slotTemplate);
  });
  PrefabComponents::Register("RewardSlot", [](GameObject& o, const core::Json& j) {
    auto& slot = o.AddComponent<RewardSlot>();
    slot.LinkField(j, "icon", slot.icon);
    slot.LinkField(j, "countText", slot.countText);
  });
  PrefabComponents::Register("ScatterObject", [](GameObject& o, const core::Json& j) {
    auto& icon = o.AddComponent<ScatterObject>();
    icon.LinkField(j, "icon", icon.icon);
  });
}

}  // namespace

// The binder captures `target` by reference, so the component that owns the field must stay alive
// at the same address until ResolveLinks has run.
void TemplateLinked::LinkObject(const core::Json& fields, std::string_view key,
                                engine::ObjectRef<engine::GameObject>& target) {
  Remember(fields, key, [&target](GameObject& node) { target = engine::ObjectRef<GameObject>(&node); });
}

// Queues one reference without looking at the tree, which may still be incomplete. Fields that are
// absent or null queue nothing, while a value of another type, such as a number, throws here,
// before any binding.
void TemplateLinked::Remember(const core::Json& fields, std::string_view key, Bind bind) {
  if (!fields.is_object()) return;
  const auto it = fields.find(std::string(key));
  if (it == fields.end() || it->is_null()) return;
  if (!it->is_string()) {
    throw core::FormatException("Template field '" + std::string(key) + "' must name a node by its path.");
  }
  // Key and path are stored as owned strings, because the error messages in ResolveLinks need them
  // after the JSON and the caller's view may be gone.
  pending_.push_back({std::string(key), it->get<std::string>(), std::move(bind)});
}

void TemplateLinked::ResolveLinks(GameObject& root) {
  // Taking the list out first leaves nothing pending in the component, so a second call binds
  // nothing, even when the first one threw half way.
  auto pending = std::move(pending_);
  pending_.clear();
  for (auto& link : pending) {
    GameObject* node = FindPath(root, link.path);
    if (node == nullptr) {
      throw core::FormatException("Template '" + root.name() + "': field '" + link.key + "' names '" + link.path +
                                  "', which is not in the template.");
    }
    link.bind(*node);
  }
}

// Called from LinkField's binder, so a node without the component is reported during ResolveLinks
// and not while the JSON is read.
void TemplateLinked::ThrowMissing(const std::string& key, const std::string& node) {
  throw core::FormatException("Template field '" + key + "' names '" + node + "', which lacks the component it needs.");
}

void ReadBasePopupFields(BasePopup& popup, const core::Json& j) {
  popup.LinkField(j, "hideButton", popup.hideButton);
  popup.LinkField(j, "backGroundBtn", popup.backGroundBtn);
  core::ReadField(j, "usePopupBack", popup.usePopupBack);
  popup.LinkField(j, "onEnableTween", popup.onEnableTween);
  popup.LinkField(j, "onDisableTween", popup.onDisableTween);
}

void RegisterShellPrefabComponents() {
  if (PrefabComponents::IsRegistered("Managers")) return;
  RegisterEngineWidgets();
  RegisterEtcPrefabComponents();
  RegisterSoundManagerComponent();
  RegisterManagers();
  RegisterPopupWidgets();
}

// Registration comes first so that the component types are known when the prefab is built.
std::shared_ptr<GameObject> InstantiateShellTemplate(const core::Json& node) {
  RegisterShellPrefabComponents();
  auto root = engine::InstantiatePrefab(node);
  root->VisitHierarchy(true, [&root](const GameObject& object) {
    for (const auto& component : object.components()) {
      // TemplateLinked is a separate base class, so the cast yields nullptr for components without
      // links and they are passed over. Paths are resolved from the template's root, not from the
      // node that carries the component.
      if (auto* linked = dynamic_cast<TemplateLinked*>(component.get())) linked->ResolveLinks(*root);
    }
  });
  return root;
}

std::shared_ptr<GameObject> LoadShellTemplate(std::string_view path) {
  const auto json = engine::Resources::LoadJson(path);
  // A missing resource gives nullptr, whereas a bad reference inside a loaded template throws
  // FormatException.
  if (!json) return nullptr;
  return InstantiateShellTemplate(*json);
}

}  // namespace bc::shell
