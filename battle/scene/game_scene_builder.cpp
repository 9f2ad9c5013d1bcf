/*
 * Teaches the template reader the battle's component names and builds the battle scene from one
 * JSON template. RegisterGameSceneBuilder only ties the builder to the scene's name; when the
 * scene manager calls BuildGameScene, the component readers are registered first, then the
 * template is loaded, instantiated and handed to the scene. The readers have to come first because
 * instantiation looks components up by their names. Most readers live beside their components,
 * while plain ones, the camera and the entity view updater are defined here.
 */
#include "battle/scene/game_scene_builder.h"

#include <string>
#include <utility>

#include "battle/effects/effect_prefab_components.h"
#include "battle/scene/camera_controller.h"
#include "battle/scene/character_tutorial_controller.h"
#include "battle/scene/character_dead_controller.h"
#include "battle/scene/character_hide_controller.h"
#include "battle/scene/follow_camera.h"
#include "battle/scene/game_scene.h"
#include "battle/scene/input_controller.h"
#include "battle/scene/map_controller.h"
#include "battle/scene/sound_controller.h"
#include "battle/scene/tutorial_controller.h"
#include "battle/ui/ability_info_popup.h"
#include "battle/ui/ability_select_prefab_components.h"
#include "battle/ui/game_result_popup.h"
#include "battle/ui/hud_prefab_components.h"
#include "battle/ui/hud_widget_prefab_components.h"
#include "battle/ui/main_ui.h"
#include "battle/ui/ui_joystick.h"
#include "battle/ui/weapon_info_popup.h"
#include "battle/views/character_prefab_components.h"
#include "battle/views/enemies/enemy_kind_view_components.h"
#include "battle/views/enemy_prefab_components.h"
#include "battle/views/minion_area_prefab_components.h"
#include "battle/views/range_prefab_components.h"
#include "battle/views/view_resolver.h"
#include "battle/views/weapon_prefab_components.h"
#include "data/tables/scene_names.h"
#include "platform/core/errors.h"
#include "platform/core/json.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene/prefab.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/engine/tween/object_target.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/camera.h"
#include "platform/engine/ui/text_label.h"
#include "platform/sim_view/entity_view_updater.h"
#include "shell/Etc/etc_prefab_components.h"
#include "shell/shell_prefab_components.h"

namespace bc::battle {
namespace {

using engine::GameObject;
using engine::PrefabComponents;

// A component read from no fields.
template <typename T>
void RegisterPlain(const char* type) {
  // The JSON node is ignored, so such a component starts with its defaults and finds what it needs
  // at run time, as GameScene does in Awake.
  PrefabComponents::Register(type, [](GameObject& o, const core::Json&) { o.AddComponent<T>(); });
}

// The check below also makes repeated calls harmless: the second time, the reader registered here
// is the one found, and it stays.
void RegisterCamera() {
  // The engine's own reader, when one is registered, knows the camera best.
  if (PrefabComponents::IsRegistered("Camera")) return;
  PrefabComponents::Register("Camera", [](GameObject& o, const core::Json& j) {
    auto& camera = o.AddComponent<engine::Camera>();
    core::ReadField(j, "orthographic", camera.orthographic);
    core::ReadField(j, "orthographicSize", camera.orthographicSize);
    core::ReadField(j, "pixelsPerUnit", camera.pixelsPerUnit);
  });
}

}  // namespace

// Runs on each build of the scene, so whatever is added here has to tolerate being registered
// again under the same name. A component type used in the template needs its reader in this list
// or registered elsewhere beforehand.
void RegisterBattleSceneComponents() {
  shell::RegisterEtcPrefabComponents();
  RegisterCamera();
  RegisterCameraControllerComponent();
  RegisterFollowCameraComponent();
  RegisterMapControllerComponent();
  RegisterSoundControllerComponent();
  RegisterCharacterDeadControllerComponent();
  RegisterCharacterHideControllerComponent();
  RegisterEffectPrefabComponents();
  RegisterWeaponPrefabComponents();
  RegisterHudWidgetPrefabComponents();
  RegisterRangePrefabComponents();
  RegisterJoystickPrefabComponents();
  RegisterCharacterPrefabComponents();
  RegisterEnemyPrefabComponents();
  RegisterEnemyKindViewComponents();
  RegisterMinionAndAreaPrefabComponents();
  PrefabComponents::Register("EntityViewUpdater", [](GameObject& o, const core::Json&) {
    // The resolver is attached as the updater is created, so it is in place before the updater has
    // any entity to show.
    o.AddComponent<fw::EntityViewUpdater>().SetResolver(&ViewResolver::Resolve);
  });
  RegisterPlain<GameScene>("GameScene");
  RegisterInputControllerComponent();
  RegisterTutorialControllerComponent();
  RegisterCharacterTutorialControllerComponent();
  RegisterHudPrefabComponents();
  RegisterPlain<AbilityInfoPopup>("AbilityInfoPopup");
  RegisterPlain<WeaponInfoPopup>("WeaponInfoPopup");
  RegisterAbilitySelectPrefabComponents();
  RegisterGameResultPopupComponents();
  RegisterPlain<UIJoyStick>("UIJoyStick");
}

void BuildGameScene(engine::Scene& scene) {
  RegisterBattleSceneComponents();
  const auto node = engine::Resources::LoadJson(kGameSceneTemplatePath);
  // Thrown before anything is added, so a missing template leaves the scene as it was.
  if (!node) throw core::FormatException("The battle scene template " + std::string(kGameSceneTemplatePath) + " is missing.");
  auto root = shell::InstantiateShellTemplate(*node);
  // The scene takes over ownership of the whole tree; root is empty afterwards.
  scene.AddRootGameObject(std::move(root));
}

void RegisterGameSceneBuilder() {
  // Stores just the function: no template is read and no component registered until the scene is
  // loaded.
  engine::SceneManager::RegisterSceneBuilder(std::string(data::Strings::Scene_Ingame), BuildGameScene);
}

}  // namespace bc::battle
