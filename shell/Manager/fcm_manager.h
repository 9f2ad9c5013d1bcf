#pragma once

#include <string>
#include <string_view>

#include "shell/Manager/base_manager.h"

namespace bc::shell {

// The push-topic manager. It subscribes to nothing: starting it only marks
// it started. The root does not hold one.
class FCMManager : public BaseManager {
 public:
  static constexpr std::string_view SubscribeTopicKey = "user:fcm_subscribe_topic_key";

  bool isInitialized = false;
  std::string _token;

  async::Task<void> OnInitialize() override;
};

}  // namespace bc::shell
