#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/errors.h"
#include "platform/engine/capture_sink.h"
#include "support/http/session_values.h"
#include "testsupport/http_test_server.h"
#include "testsupport/main_thread_pump.h"

namespace bc::support::http::testing_support {

// Awaits a call by pumping the main thread (bounded).
template <typename T>
T Await(const async::Task<T>& task) {
  EXPECT_TRUE(testsupport::PumpMainThreadUntilComplete(task)) << "the call did not finish in time";
  return task.Result();
}

// Session values set by the test; with `fail` set every read raises, as the
// session store does before start-up has published one.
class FakeSessionValues : public ISessionValues {
 public:
  std::string account_id;
  std::string session_id;
  std::string next_session_id;
  core::DateTimeOffset started_at;
  std::int64_t elapsed = 0;
  bool fail = false;

  std::string AccountId() override { return Read(account_id); }
  std::string SessionId() override { return Read(session_id); }
  std::string NextSessionId() override { return Read(next_session_id); }
  core::DateTimeOffset SessionStartedAt() override { return Read(started_at); }
  std::int64_t SessionElapsedMilliSeconds() override { return Read(elapsed); }

 private:
  template <typename T>
  T Read(const T& value) const {
    if (fail) throw core::InvalidOperationException("no session store yet");
    return value;
  }
};

}  // namespace bc::support::http::testing_support
