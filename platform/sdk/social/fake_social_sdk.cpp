/*
 * Stands in for the social SDK: Init answers at once or is held until the driver completes it, and
 * the driver replays visibility changes through the last callback given.
 */
#include "platform/sdk/social/fake_social_sdk.h"

#include <utility>

#include "platform/core/statics.h"

namespace bc::sdk::social {

namespace {

std::shared_ptr<ISocialSdk>& Slot() {
  static std::shared_ptr<ISocialSdk> sdk;
  return sdk;
}

const core::StaticReset reset_sdk{"sdk.social", [] { Slot().reset(); }};

}  // namespace

void FakeSocialSdk::Init(std::function<void()> on_init, std::function<void(bool is_game_shown)> on_visibility) {
  ++init_calls;
  // The latest Init replaces the visibility callback, even when on_init is empty.
  on_visibility_ = std::move(on_visibility);
  if (!on_init) return;
  if (!script.init_answers_at_once) {
    pending_init_.push_back(std::move(on_init));
    return;
  }
  // Set before the callback runs, so that IsInitialized already gives the outcome inside it.
  script.initialized = script.init_succeeds;
  on_init();
}

void SocialSdkDriver::CompleteInit(bool initialized) {
  sdk_.script.initialized = initialized;
  // A callback may start the SDK again: answer a snapshot.
  auto held = std::move(sdk_.pending_init_);
  sdk_.pending_init_.clear();
  for (auto& callback : held) callback();
}

void SocialSdkDriver::ChangeVisibility(bool is_game_shown) {
  // Calls a copy, since the callback may call Init and replace the stored function while it is
  // running.
  if (auto callback = sdk_.on_visibility_) callback(is_game_shown);
}

std::shared_ptr<ISocialSdk> SocialSdk::Get() {
  auto& sdk = Slot();
  if (sdk == nullptr) sdk = std::make_shared<FakeSocialSdk>();
  return sdk;
}

void SocialSdk::Set(std::shared_ptr<ISocialSdk> sdk) { Slot() = std::move(sdk); }

}  // namespace bc::sdk::social
