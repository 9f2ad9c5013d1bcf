// The attempts of one reconnect on a manual clock: the cached token first,
// then reissues with their 2 s bound and 2 s retry pauses.
#include "backend/core/connection/reconnect_attempts.h"

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/async/cancellation_token_source.h"
#include "platform/async/manual_clock.h"
#include "platform/engine/capture_sink.h"
#include "support/log/vlog_impl.h"
#include "testsupport/scripted_auth_token_provider.h"

namespace bc::backend {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view kRetryWarning = "Failed to Reissue AuthToken, retrying...";

// What one attempt does with its token.
enum class Login { Accepted, Refused, Raises };

// Attempts that log in by the script, in order, recording each token.
struct ScriptedAttempts {
  std::deque<Login> script;
  std::vector<std::string> tokens;

  ReconnectAttempt Attempt() {
    return [this](std::string id_token) -> async::Task<bool> {
      tokens.push_back(std::move(id_token));
      const Login login = script.empty() ? Login::Refused : script.front();
      if (!script.empty()) script.pop_front();
      if (login == Login::Raises) throw std::runtime_error("socket gone");
      co_return login == Login::Accepted;
    };
  }
};

struct AttemptsRun {
  async::ManualClock clock;
  testsupport::ScriptedAuthTokenProvider auth;
  ScriptedAttempts attempts;
  async::CancellationTokenSource close;
  engine::LogCapture capture;
  std::string cached = "cached";

  async::Task<ReconnectOutcome> Start(std::int32_t retry_count) {
    return RunReconnectAttemptsAsync(TimeoutOption{retry_count, 5}, cached, auth, clock, attempts.Attempt(),
                                     close.Token());
  }

  int RetryWarnings() const {
    int count = 0;
    for (const engine::LogEntry& entry : capture.Entries()) {
      if (entry.message.find(kRetryWarning) == std::string::npos) continue;
      EXPECT_EQ(entry.severity, engine::LogSeverity::Warning);
      EXPECT_EQ(support::CallerMemberName(entry.location), "ReconnectAsync");
      ++count;
    }
    return count;
  }
};

TEST(RunReconnectAttempts, FollowsTheScriptOfLoginsAndReissues) {
  // Reissue script: a token, "fail" or "hang" (answers only when cut off).
  struct Case {
    const char* name;
    std::int32_t retry_count;
    std::vector<std::string> reissue_script;
    std::deque<Login> logins;
    ReconnectOutcome outcome;
    std::vector<std::string> tokens_tried;
    std::string cached_after;
    int reissues;
    int warnings;
  };
  const std::vector<Case> cases{
      {"cached token accepted", 1, {"new"}, {Login::Accepted}, ReconnectOutcome::Connected, {"cached"}, "cached", 0, 0},
      {"refused, then the reissued token", 1, {"new"}, {Login::Refused, Login::Accepted}, ReconnectOutcome::Connected,
       {"cached", "new"}, "new", 1, 0},
      {"failed reissues retried", 3, {"fail", "fail", "new"}, {Login::Refused, Login::Accepted},
       ReconnectOutcome::Connected, {"cached", "new"}, "new", 3, 2},
      {"a raising attempt counts as failed", 2, {"a", "b"}, {Login::Raises, Login::Raises, Login::Accepted},
       ReconnectOutcome::Connected, {"cached", "a", "b"}, "b", 2, 0},
      {"every login refused", 2, {"a", "b"}, {}, ReconnectOutcome::GaveUp, {"cached", "a", "b"}, "b", 2, 0},
      {"the last reissue fails without a warning", 2, {"fail", "fail"}, {}, ReconnectOutcome::GaveUp, {"cached"},
       "cached", 2, 1},
      {"a hanging reissue is cut off", 1, {"hang"}, {}, ReconnectOutcome::GaveUp, {"cached"}, "cached", 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AttemptsRun run;
    for (const std::string& reissue : c.reissue_script) {
      if (reissue == "fail") {
        run.auth.QueueFailedReissue();
      } else if (reissue == "hang") {
        run.auth.QueueHangingReissue();
      } else {
        run.auth.QueueReissuedToken(reissue);
      }
    }
    run.attempts.script = c.logins;
    const auto outcome = run.Start(c.retry_count);
    for (int step = 0; step < 20 && !outcome.IsCompleted(); ++step) run.clock.Advance(500ms);
    ASSERT_TRUE(outcome.IsCompleted());
    EXPECT_EQ(outcome.Result(), c.outcome);
    EXPECT_EQ(run.attempts.tokens, c.tokens_tried);
    EXPECT_EQ(run.cached, c.cached_after);
    EXPECT_EQ(run.auth.Reissues(), c.reissues);
    EXPECT_EQ(run.RetryWarnings(), c.warnings);
  }
}

TEST(RunReconnectAttempts, AFailedReissueWaitsTwoSecondsAndAHangingOneTwoAtMost) {
  struct Case {
    const char* first_reissue;
    std::chrono::milliseconds second_reissue_at;
  };
  // "fail" answers at once, then the pause; "hang" is cut off at 2 s and the
  // pause follows it.
  for (const Case& c : {Case{"fail", 2000ms}, Case{"hang", 4000ms}}) {
    SCOPED_TRACE(c.first_reissue);
    AttemptsRun run;
    if (std::string(c.first_reissue) == "fail") {
      run.auth.QueueFailedReissue();
    } else {
      run.auth.QueueHangingReissue();
    }
    run.auth.QueueReissuedToken("new");
    run.attempts.script = {Login::Refused, Login::Accepted};
    const auto outcome = run.Start(2);
    EXPECT_EQ(run.auth.Reissues(), 1);
    run.clock.Advance(c.second_reissue_at - 1ms);
    EXPECT_EQ(run.auth.Reissues(), 1);
    EXPECT_FALSE(outcome.IsCompleted());
    run.clock.Advance(1ms);
    EXPECT_EQ(run.auth.Reissues(), 2);
    ASSERT_TRUE(outcome.IsCompleted());
    EXPECT_EQ(outcome.Result(), ReconnectOutcome::Connected);
  }
}

TEST(RunReconnectAttempts, TheCloseEndsTheAttemptsWithCancelled) {
  {
    SCOPED_TRACE("closed before the first attempt");
    AttemptsRun run;
    run.close.Cancel();
    const auto outcome = run.Start(1);
    ASSERT_TRUE(outcome.IsCompleted());
    EXPECT_EQ(outcome.Result(), ReconnectOutcome::Cancelled);
    EXPECT_TRUE(run.attempts.tokens.empty());
  }
  {
    SCOPED_TRACE("closed during the retry pause");
    AttemptsRun run;
    run.auth.QueueFailedReissue();
    run.auth.QueueReissuedToken("new");
    const auto outcome = run.Start(3);
    run.clock.Advance(500ms);
    EXPECT_FALSE(outcome.IsCompleted());
    run.close.Cancel();
    ASSERT_TRUE(outcome.IsCompleted());
    EXPECT_EQ(outcome.Result(), ReconnectOutcome::Cancelled);
    EXPECT_EQ(run.auth.Reissues(), 1);
    EXPECT_EQ(run.attempts.tokens, std::vector<std::string>{"cached"});
  }
  {
    SCOPED_TRACE("closed during a hanging reissue");
    AttemptsRun run;
    run.auth.QueueHangingReissue();
    run.auth.QueueReissuedToken("new");
    const auto outcome = run.Start(3);
    run.close.Cancel();
    ASSERT_TRUE(outcome.IsCompleted());
    EXPECT_EQ(outcome.Result(), ReconnectOutcome::Cancelled);
    EXPECT_EQ(run.auth.Reissues(), 1);
    EXPECT_EQ(run.cached, "cached");
  }
}

}  // namespace
}  // namespace bc::backend
