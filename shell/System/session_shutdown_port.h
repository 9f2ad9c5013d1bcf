#pragma once

#include <memory>

#include "platform/async/task.h"

namespace bc::shell {

// What the client needs of the simulation sessions before the runner exists.
class ISessionShutdown {
 public:
  virtual ~ISessionShutdown() = default;
  // Stops every running simulation session.
  virtual async::Task<void> ShutdownAll() = 0;
};

// The session runner in use; without one set, the shutdown completes at once.
class SessionShutdownPort {
 public:
  static std::shared_ptr<ISessionShutdown> Get();
  // None restores the default.
  static void Set(std::shared_ptr<ISessionShutdown> runner);
  static async::Task<void> ShutdownAll();
};

}  // namespace bc::shell
