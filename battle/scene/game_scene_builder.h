#pragma once

#include <string_view>

#include "platform/engine/scene/scene.h"

namespace bc::battle {

// The battle scene as authored: one object tree (the scene controller, the
// camera rig with its moves, the map, the sound, the effect pools, the
// entity views and the interface views).
inline constexpr std::string_view kGameSceneTemplatePath = "battle/GameScene";

// Lets templates carry the battle scene's components: those of the
// battle's own registrations (pooled effects, weapon visuals, camera, map,
// sound, character figures), the camera moves' pieces, and readers for the
// scene controller, the input and tutorial controllers, the entity view
// updater (resolving views with ViewResolver), the camera ("orthographic",
// "orthographicSize", "pixelsPerUnit") and the interface views. Safe to
// call again.
void RegisterBattleSceneComponents();

// Builds the battle scene's objects into `scene` from its template. A
// missing or malformed template raises FormatException: a battle without
// its controller would leave the player under the loading popup.
void BuildGameScene(engine::Scene& scene);

// Makes "GameScene" load through BuildGameScene, in place of any builder
// registered under that name before.
void RegisterGameSceneBuilder();

}  // namespace bc::battle
