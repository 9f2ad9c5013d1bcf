#pragma once

#include <memory>

#include "platform/async/task.h"

namespace bc::shell {

// What the client needs of the relay session before the match code exists.
class IMatchSession {
 public:
  virtual ~IMatchSession() = default;
  // Leaves the relay room and closes the relay connection.
  virtual async::Task<void> DisconnectAsync() = 0;
};

// The relay session in use; without one set, disconnecting completes at once.
class MatchSessionPort {
 public:
  static std::shared_ptr<IMatchSession> Get();
  // None restores the default.
  static void Set(std::shared_ptr<IMatchSession> session);
  static async::Task<void> DisconnectAsync();
};

}  // namespace bc::shell
