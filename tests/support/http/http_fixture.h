#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "auth/session/auth_session_storage.h"
#include "support/http/http_log.h"
#include "support/package_log/package_log.h"
#include "testsupport/http_test_server.h"
#include "testsupport/main_thread_pump.h"

namespace bc::support::http::testing_support {

// Awaits a call by pumping the main thread (bounded).
template <typename T>
T Await(const async::Task<T>& task) {
  EXPECT_TRUE(testsupport::PumpMainThreadUntilComplete(task)) << "the call did not finish in time";
  return task.Result();
}

struct LogLine {
  std::string package;
  package_log::Level level;
  std::string message;
  std::string member;
};

struct CapturedLog {
  std::vector<LogLine> lines;
  CapturedLog() {
    package_log::SetSink([this](std::string_view package, package_log::Level level, std::string_view message,
                                std::string_view member) {
      lines.push_back({std::string(package), level, std::string(message), std::string(member)});
    });
  }
  ~CapturedLog() { package_log::SetSink({}); }
};

class FixedTimeProvider : public auth::ITimeProvider {
 public:
  core::DateTime now = core::DateTime::Create(2025, 6, 1, 12, 0, 0, 0, core::DateTimeKind::Utc);
  core::DateTime UtcNow() override { return now; }
  bool IsServerTime() override { return false; }
  core::DateTime DeviceUtcNow() override { return now; }
};

}  // namespace bc::support::http::testing_support
