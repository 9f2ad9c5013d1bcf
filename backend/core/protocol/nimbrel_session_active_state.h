#pragma once

#include <cstdint>
#include <string>

#include "platform/core/date_time.h"
#include "platform/core/enum_names.h"

namespace bc::backend {

#define BC_SESSION_STATE(X) \
  X(Unknown, 0)             \
  X(Offline, 1)             \
  X(Online, 2)
BC_NAMED_ENUM(SessionState, std::int32_t, BC_SESSION_STATE)
#undef BC_SESSION_STATE

// Whether a session is active and when it last was.
struct NimbrelSessionActiveState {
  SessionState state = SessionState::Unknown;
  core::DateTime lastActiveTimeUtc;

  NimbrelSessionActiveState() = default;
  NimbrelSessionActiveState(SessionState state_, core::DateTime last_active_time_utc)
      : state(state_), lastActiveTimeUtc(last_active_time_utc) {}

  std::string ToString() const;
  friend bool operator==(const NimbrelSessionActiveState&, const NimbrelSessionActiveState&) = default;
};

}  // namespace bc::backend
