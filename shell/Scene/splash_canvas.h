#pragma once

#include <string_view>

#include "platform/engine/scene/scene.h"

namespace bc::shell {

// The logo clip the splash canvas plays, and its length in seconds.
inline constexpr std::string_view kSplashLogoClip = "VelmoraLogo";
inline constexpr double kSplashLogoSeconds = 2.0;

// Fills the splash scene: a camera, and the splash canvas carrying the logo
// player (with its canvas, logo template and clip) and the SplashScene
// behaviour that drives it.
void BuildSplashScene(engine::Scene& scene);

}  // namespace bc::shell
