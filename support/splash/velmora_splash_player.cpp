/*
 * Runs the logo splash from configured templates. Awake prepares the logo template, Start
 * optionally begins playback, and both Start and Play hand the work to PlayAsync. That coroutine
 * checks its wiring, waits briefly, builds the canvas and logo, plays the clip and finally
 * notifies listeners and removes the canvas. The playing_ flag spans the run and refuses a second
 * one meanwhile.
 */
#include "support/splash/velmora_splash_player.h"

#include "platform/async/frame_waits.h"
#include "platform/async/forget.h"
#include "platform/core/errors.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/engine/ui/camera.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/cloneable.h"
#include "platform/engine/ui/screen.h"
#include "support/log/package_loggers.h"
#include "support/splash/velmora_splash.h"

namespace bc::support::splash {

namespace {

async::Task<void> WaitSeconds(double seconds) {
  return async::Delay(async::FromSeconds(seconds), async::DelayType::DeltaTime);
}

// The editor is judged by its screen size, where a square counts as portrait; elsewhere the
// reported device orientation decides.
bool IsLandscape() {
  if (engine::Application::IsEditor()) return engine::Screen::width() > engine::Screen::height();
  const auto orientation = engine::Screen::orientation();
  return orientation == engine::DeviceOrientation::LandscapeLeft ||
         orientation == engine::DeviceOrientation::LandscapeRight;
}

}  // namespace

// With a target of 60 and a last frame of 0.02 s this gives about 0.037 s. A target of -1 means
// none is set, and without a running engine the last frame's duration is left out.
double VelmoraSplashPlayer::GetWaitFrameSeconds() {
  const engine::Engine* engine = engine::Engine::Current();
  if (engine == nullptr) return 1.0 / engine::EngineTime::kDefaultFrameRate;
  const int target = engine->Time().TargetFrameRate();
  const int rate = target == -1 ? engine::EngineTime::kDefaultFrameRate : target;
  return 1.0 / rate + engine->Time().DeltaTime();
}

// Changes the template itself, not a copy, so the logo that PlayAsync instantiates later already
// carries the sprite and the hidden state. Missing wiring is passed over here; PlayAsync is what
// reports it.
void VelmoraSplashPlayer::Awake() {
  if (!customTemplate) return;
  auto* splash = customTemplate->GetComponentInChildren<VelmoraSplash>(true);
  if (splash == nullptr) return;
  auto* image = splash->SubLogoImage.Get();
  if (image == nullptr) return;
  if (subLogoSprite) image->sprite = subLogoSprite;
  if (subLogoType == 0) image->gameObject().SetActive(false);
}

void VelmoraSplashPlayer::Start() {
  if (PlayAutomatically) async::Forget(PlayAsync());
}

void VelmoraSplashPlayer::Play() {
  const async::Task<void> play = PlayAsync();
  // Errors raised before the first wait are already in the task here and reach the caller. Later
  // ones go to Forget.
  if (play.IsFaulted()) std::rethrow_exception(play.Error());
  async::Forget(play);
}

async::Task<void> VelmoraSplashPlayer::PlayAsync() {
  if (playing_) throw Logger::Throw(core::InvalidOperationException("이미 로고를 실행하고 있습니다."));
  if (!customCanvas) throw Logger::Throw(NullReferenceException("설정된 Custom Canvas 값이 존재하지 않습니다."));
  if (!customTemplate) throw Logger::Throw(NullReferenceException("설정된 Custom Template 값이 존재하지 않습니다."));
  if (!customAnimationClip) {
    throw Logger::Throw(NullReferenceException("설정된 Custom Animation Clip 값이 존재하지 않습니다."));
  }
  engine::Camera* camera = engine::Camera::FindInActiveScene();
  if (camera == nullptr) {
    throw Logger::Throw(core::InvalidOperationException("활성화된 장면에 Camera객체가 존재하지 않습니다."));
  }

  // Set only after the checks, so a refused start leaves the player free to be started again.
  playing_ = true;
  co_await WaitSeconds(GetWaitFrameSeconds());

  engine::GameObject& canvas = engine::Instantiate(*customCanvas);
  if (auto* component = canvas.GetComponent<engine::Canvas>()) {
    // A camera already chosen on the canvas is kept.
    if (!component->worldCamera) component->worldCamera = engine::ObjectRef<engine::Camera>(camera);
  }
  if (IsLandscape()) {
    if (auto* scaler = canvas.GetComponent<engine::CanvasScaler>()) {
      // Swaps width and height, so a portrait reference of 1080 by 1920 becomes 1920 by 1080 on a
      // landscape screen.
      scaler->referenceResolution = {scaler->referenceResolution.y, scaler->referenceResolution.x};
    }
  }

  engine::GameObject& logo = engine::Instantiate(*customTemplate, &canvas);
  auto* animator = logo.GetComponentInChildren<engine::Animator>(true);
  if (animator == nullptr) throw Logger::Throw(NullReferenceException("The logo template has no Animator."));
  const std::string& clip_name = customAnimationClip->name;
  animator->Play(clip_name);
  const auto clip =
      animator->runtimeAnimatorController ? animator->runtimeAnimatorController->FindClip(clip_name) : nullptr;
  if (!clip) throw Logger::Throw(NullReferenceException("The animator has no clip named '" + clip_name + "'."));
  // The extra time lets the clip's last frame be shown before the canvas goes.
  co_await WaitSeconds(clip->length + GetWaitFrameSeconds());

  // Cleared before the event, so listeners see IsPlaying as false while the canvas still exists.
  playing_ = false;
  OnFinishedSplashEvent();
  // The logo was instantiated under the canvas and goes with it.
  engine::SceneManager::Destroy(canvas);
}

}  // namespace bc::support::splash
