#pragma once

#include "platform/core/errors.h"

namespace bc::support::user_agreement {

// The device has no network, so the consent SDK cannot start.
class NetworkNotConnectedException : public core::Exception {
 public:
  NetworkNotConnectedException() : core::Exception("Not Connected Network") {}
  std::string_view TypeName() const noexcept override { return "NetworkNotConnectedException"; }
};

}  // namespace bc::support::user_agreement
