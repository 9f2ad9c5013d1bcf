#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/scene/game_object.h"

namespace bc::auth::apple {

// The stored object the package instantiates before the first scene.
inline constexpr std::string_view kVelmoraAppleAuthManagerObject = "VelmoraAppleAuthManager";

// The manager on a canvas holding the web view (its area and background,
// both hidden until it opens) and the loading indicator with its spinner.
std::shared_ptr<engine::GameObject> BuildVelmoraAppleAuthManagerTemplate();

}  // namespace bc::auth::apple
