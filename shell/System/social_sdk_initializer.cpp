/*
 * Activates the social SDK at once if it is already up; otherwise initializes it and activates it
 * from the completion callback.
 */
#include "shell/System/social_sdk_initializer.h"

#include <fmt/format.h>

#include <memory>

#include "platform/engine/log_console.h"
#include "platform/sdk/social/social_sdk.h"

namespace bc::shell {

void SocialSdkInitializer::Run() {
  const auto sdk = sdk::social::SocialSdk::Get();
  if (sdk->IsInitialized()) {
    sdk->ActivateApp();
    return;
  }
  // The SDK keeps its callbacks: a weak reference keeps it from owning itself.
  const std::weak_ptr<sdk::social::ISocialSdk> weak = sdk;
  sdk->Init(
      [weak] {
        const auto started = weak.lock();
        // The SDK may be gone by the time the callback runs; then there is nothing to activate.
        if (!started) return;
        const bool initialized = started->IsInitialized();
        // The callback can also arrive after a failed start, so the state is checked before
        // activating.
        if (initialized) started->ActivateApp();
        engine::LogConsole::Log(fmt::format("Social SDK initialized: {}", initialized));
      },
      [](bool is_game_shown) { engine::LogConsole::Log(fmt::format("Social SDK game shown: {}", is_game_shown)); });
}

}  // namespace bc::shell
