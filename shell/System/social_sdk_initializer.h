#pragma once

namespace bc::shell {

// Starts the social SDK once the first scene has loaded (see
// system_start_up.h): an SDK that is up already hears of the app's
// activation; otherwise it is started, and the activation follows when it
// reports itself initialised.
class SocialSdkInitializer {
 public:
  static void Run();
};

}  // namespace bc::shell
