#pragma once

#include <functional>
#include <vector>

#include "platform/sdk/social/social_sdk.h"

namespace bc::sdk::social {

// The headless stand-in of the SDK: its answers are scripted, its requests journaled.
class FakeSocialSdk : public ISocialSdk {
 public:
  struct Script {
    bool initialized = false;
    bool init_answers_at_once = true;  // else Init waits for the driver
    bool init_succeeds = true;         // what an answered Init leaves in `initialized`
  };

  Script script;

  bool IsInitialized() const override { return script.initialized; }
  void Init(std::function<void()> on_init, std::function<void(bool is_game_shown)> on_visibility) override;
  void ActivateApp() override { ++activate_app_calls; }

  // Journal.
  int init_calls = 0;
  int activate_app_calls = 0;

 private:
  friend class SocialSdkDriver;
  std::vector<std::function<void()>> pending_init_;
  std::function<void(bool)> on_visibility_;
};

// What tests do to the stand-in: answer its held start and change the game's visibility.
class SocialSdkDriver {
 public:
  explicit SocialSdkDriver(FakeSocialSdk& sdk) : sdk_(sdk) {}

  std::size_t PendingInitCount() const { return sdk_.pending_init_.size(); }
  // Answers every held Init, leaving the SDK initialised or not.
  void CompleteInit(bool initialized);
  // The SDK's screens hid (false) or showed (true) the game.
  void ChangeVisibility(bool is_game_shown);

 private:
  FakeSocialSdk& sdk_;
};

}  // namespace bc::sdk::social
