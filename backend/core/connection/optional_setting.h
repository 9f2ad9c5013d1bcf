#pragma once

#include <memory>

#include "backend/core/connection/backend_connection.h"

namespace bc::backend {

// Keeps the connection's liveness check off for its lifetime; scopes nest,
// since the connection counts them.
class DisablePingPongScopeInstance {
 public:
  explicit DisablePingPongScopeInstance(std::shared_ptr<IBackendConnection> connection);
  ~DisablePingPongScopeInstance();
  DisablePingPongScopeInstance(const DisablePingPongScopeInstance&) = delete;
  DisablePingPongScopeInstance& operator=(const DisablePingPongScopeInstance&) = delete;

 private:
  std::shared_ptr<IBackendConnection> connection_;
};

// Connection tuning a backend client offers besides its calls.
class IOptionalSetting {
 public:
  virtual ~IOptionalSetting() = default;

  virtual std::unique_ptr<DisablePingPongScopeInstance> DisablePingPongScope() = 0;
  // Replaces the connection's four loop pauses; meant for tests.
  virtual void SetDelay_Test(ConnectionLoopDelays delays) = 0;
  // A socket is there and open.
  virtual bool IsConnected() const = 0;
  // Idle release on or off.
  virtual void ReleaseConnection(bool enable) = 0;
};

}  // namespace bc::backend
