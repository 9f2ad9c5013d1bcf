#pragma once

#include <functional>
#include <memory>

namespace bc::sdk::social {

// The social network's SDK, which reports app activations. Callbacks come on
// the main thread.
class ISocialSdk {
 public:
  virtual ~ISocialSdk() = default;

  virtual bool IsInitialized() const = 0;
  // Starts the SDK: `on_init` once it has started (IsInitialized tells
  // whether it succeeded); `on_visibility` whenever the SDK's own screens
  // hide the game (false) or show it again (true).
  virtual void Init(std::function<void()> on_init, std::function<void(bool is_game_shown)> on_visibility) = 0;
  // Reports that the application was opened.
  virtual void ActivateApp() = 0;
};

// The SDK in use: a FakeSocialSdk that starts at once unless replaced.
class SocialSdk {
 public:
  static std::shared_ptr<ISocialSdk> Get();
  // None restores a fresh stand-in.
  static void Set(std::shared_ptr<ISocialSdk> sdk);
};

}  // namespace bc::sdk::social
