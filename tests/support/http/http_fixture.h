#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "auth/session/auth_session_storage.h"
#include "platform/engine/capture_sink.h"
#include "testsupport/http_test_server.h"
#include "testsupport/main_thread_pump.h"

namespace bc::support::http::testing_support {

// Awaits a call by pumping the main thread (bounded).
template <typename T>
T Await(const async::Task<T>& task) {
  EXPECT_TRUE(testsupport::PumpMainThreadUntilComplete(task)) << "the call did not finish in time";
  return task.Result();
}

class FixedTimeProvider : public auth::ITimeProvider {
 public:
  core::DateTime now = core::DateTime::Create(2025, 6, 1, 12, 0, 0, 0, core::DateTimeKind::Utc);
  core::DateTime UtcNow() override { return now; }
  bool IsServerTime() override { return false; }
  core::DateTime DeviceUtcNow() override { return now; }
};

}  // namespace bc::support::http::testing_support
