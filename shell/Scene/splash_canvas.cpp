/*
 * Assembles the splash scene in code: a camera, then one object carrying both the logo player and
 * the SplashScene behaviour that starts it. The logo canvas and template are built apart from the
 * scene and handed to the player.
 */
#include "shell/Scene/splash_canvas.h"

#include <memory>
#include <string>

#include "platform/engine/animation/animator.h"
#include "platform/engine/ui/camera.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/image.h"
#include "shell/Scene/splash_scene.h"
#include "support/splash/velmora_splash.h"
#include "support/splash/velmora_splash_player.h"

namespace bc::shell {
namespace {

std::shared_ptr<engine::GameObject> MakeLogoCanvas() {
  auto canvas = engine::GameObject::Create("SplashLogoCanvas");
  canvas->AddComponent<engine::Canvas>();
  canvas->AddComponent<engine::CanvasScaler>().referenceResolution = {1080, 1920};
  return canvas;
}

// The clip comes in from the caller because the animator's controller and the player must hold the
// same one.
std::shared_ptr<engine::GameObject> MakeLogoTemplate(const std::shared_ptr<engine::AnimationClip>& clip) {
  auto logo = engine::GameObject::Create("SplashLogo");
  auto controller = std::make_shared<engine::RuntimeAnimatorController>();
  controller->animationClips.push_back(clip);
  logo->AddComponent<engine::Animator>().runtimeAnimatorController = controller;
  auto& sub_logo = logo->AddChild("SubLogo");
  // The splash component refers to the image on the child just made, so the child has to exist
  // first.
  logo->AddComponent<support::splash::VelmoraSplash>().SubLogoImage =
      engine::ObjectRef<engine::Image>(&sub_logo.AddComponent<engine::Image>());
  return logo;
}

}  // namespace

void BuildSplashScene(engine::Scene& scene) {
  scene.CreateGameObject("Main Camera").AddComponent<engine::Camera>();

  auto& splash_canvas = scene.CreateGameObject("SplashCanvas");
  auto& player = splash_canvas.AddComponent<support::splash::VelmoraSplashPlayer>();
  // One shared clip, 2.0 seconds long, goes to the template's controller and to
  // customAnimationClip below.
  const auto clip = std::make_shared<engine::AnimationClip>(engine::AnimationClip{std::string(kSplashLogoClip), kSplashLogoSeconds});
  player.customCanvas = MakeLogoCanvas();
  player.customTemplate = MakeLogoTemplate(clip);
  player.customAnimationClip = clip;
  player.subLogoType = 0;  // no partner logo
  // Without this reference SplashScene's sequence throws before it plays or moves anywhere.
  splash_canvas.AddComponent<SplashScene>().splashPlayer =
      engine::ObjectRef<support::splash::VelmoraSplashPlayer>(&player);
}

}  // namespace bc::shell
