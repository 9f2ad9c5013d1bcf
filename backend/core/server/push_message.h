#pragma once

#include <map>
#include <string>

#include "platform/async/task.h"

namespace bc::backend {

// One push notification for one device token.
struct PushMessage {
  struct Notification {
    std::string title;
    std::string body;
    friend bool operator==(const Notification&, const Notification&) = default;
  };

  std::string token;
  Notification notification;
  std::map<std::string, std::string> data;

  friend bool operator==(const PushMessage&, const PushMessage&) = default;
};

// A sender of push notifications; servers supply the implementation.
class IPush {
 public:
  virtual ~IPush() = default;
  // Whether the push service accepted the message.
  virtual async::Task<bool> SendAsync(PushMessage message) = 0;
};

// Envelopes of the push services' HTTP interfaces.
struct Factory {
  // {"message":{"token":...,"notification":{"title":...,"body":...},"data":{...}}}
  // as compact JSON.
  static std::string FcmFormat(const PushMessage& message);
};

}  // namespace bc::backend
