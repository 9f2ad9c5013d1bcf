#pragma once

#include <functional>

#include "platform/core/event.h"

namespace bc::support::connectivity {
class VelmoraInternet;
}

namespace bc::analytics {

// Whether the device counts as online, and word when it comes back.
class IInternetConnectivity {
 public:
  virtual ~IInternetConnectivity() = default;
  virtual bool IsConnected() const = 0;
  virtual core::HandlerId AddConnected(std::function<void()> handler) = 0;
  virtual bool RemoveConnected(core::HandlerId id) = 0;
};

// Connectivity of the shared checker: making one (re)starts its checking loop
// every 4000 ms at the checker's default address; until a check says
// otherwise the device counts as online.
class InternetConnectivity final : public IInternetConnectivity {
 public:
  static constexpr int kCheckingIntervalMilliSeconds = 4000;

  // Over the process's shared checker.
  InternetConnectivity();
  explicit InternetConnectivity(support::connectivity::VelmoraInternet& internet);

  bool IsConnected() const override;
  core::HandlerId AddConnected(std::function<void()> handler) override;
  bool RemoveConnected(core::HandlerId id) override;

 private:
  support::connectivity::VelmoraInternet& internet_;
};

}  // namespace bc::analytics
