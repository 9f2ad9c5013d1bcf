/*
 * Drives the confirmation step that comes before downloads, from the question to its end by an
 * answer, a failure, a timeout action or a cancellation. The fixture holds a manual clock, a
 * cancellation source and a completion source for the answer, so a test decides when each of them
 * acts. StartConfirm builds a context and asks, Pass or Settle then runs the queued work, and the
 * returned task is checked after that. The last test needs none of this and checks handler
 * validation from a table.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "backend/core/connection/nimbrel_callback.h"
#include "backend/services/resource/download_confirm_handler.h"
#include "backend/services/resource/download_context.h"
#include "platform/async/cancellation_token_source.h"
#include "platform/async/main_thread_context.h"
#include "platform/async/manual_clock.h"
#include "platform/async/task_completion_source.h"
#include "platform/core/errors.h"
#include "testsupport/recording_log_writer.h"

namespace bc::backend {
namespace {

using namespace std::chrono_literals;
using Handler = DownloadConfirmHandler;

constexpr const char* kBlocked = "DownloadConfirmHandler is blocked";

// Size and hash are derived from the arguments, so equal arguments give equal targets:
// Target("Audio", 3) has Size 103 and Hash "hash-Audio". Tests can therefore compare against
// targets built anew.
LoadTarget Target(std::string category, std::int64_t version) {
  LoadTarget target;
  target.Version = version;
  target.Size = 100 + version;
  // Has to come before the move below, which leaves `category` without a usable value.
  target.Hash = "hash-" + category;
  target.Category = std::move(category);
  return target;
}

// A confirmation step asked on the main thread (the test thread) with a
// manual clock; the delegate's answer is given by hand.
class ConfirmationTest : public ::testing::Test {
 protected:
  ConfirmationTest() {
    // Each test installs its own clock before any confirmation starts, so the pending waits it
    // counts are not those of an earlier test.
    async::TimerService::SetDefault(clock_);
    NimbrelCallback::Init();
  }

  // A handler whose delegate records its context and answers through `answer_`.
  std::shared_ptr<Handler> MakeHandler(std::optional<Handler::ConfirmTimeoutPolicy> policy) {
    auto handler = std::make_shared<Handler>();
    handler->TimeoutPolicy = std::move(policy);
    // The lambda reads `answer_` when the question is asked, not when the handler is made. A test
    // that replaces `answer_` has to do so before StartConfirm. The captured `this` means the
    // handler must not be asked once the fixture is gone.
    handler->Delegate = [this](const Handler::ConfirmContext& context) {
      asked_.push_back(context);
      return answer_.GetTask();
    };
    return handler;
  }

  async::Task<void> StartConfirm(std::shared_ptr<Handler> handler) {
    // The context is also kept in the fixture, so that tests can compare it with the one the
    // delegate received. Its token comes from `run_`, which makes run_.Cancel() cancel this run.
    context_ = DownloadContextInternal::Create({.Name = "Check(Gate.src:12)",
                                                .Targets = {Target("Tables", 8), Target("Audio", 3)},
                                                .ConfirmHandler = std::move(handler),
                                                .CancellationToken = run_.Token()});
    return context_->Confirm({Target("Audio", 3), Target("Tables", 8)});
  }

  // Moves the clock and runs what became due on the main thread.
  void Pass(async::Duration step) {
    clock_->Advance(step);
    Settle();
  }
  static void Settle() {
    // Work that runs can queue more work, so one drain is not enough; the loop ends when a pass
    // runs nothing. The limit of 100 passes keeps work that requeues itself forever from hanging
    // the test.
    for (int i = 0; i < 100 && async::MainThreadContext::Instance().Drain() > 0; ++i) {
    }
  }

  std::size_t Warnings() const {
    std::size_t count = 0;
    // Only an exact match counts, so other log lines do not disturb the number.
    for (const auto& message : log_.Messages()) count += message == kBlocked ? 1 : 0;
    return count;
  }

  std::shared_ptr<async::ManualClock> clock_ = std::make_shared<async::ManualClock>();
  testsupport::RecordingRootLogger log_;
  async::CancellationTokenSource run_;
  async::TaskCompletionSource<bool> answer_;
  std::vector<Handler::ConfirmContext> asked_;
  std::shared_ptr<DownloadContextInternal> context_;
};

template <typename T>
std::string ErrorMessage(const async::Task<T>& task) {
  try {
    // Rethrowing is the way to reach the message inside an exception_ptr. The task must have ended
    // with an error, because rethrowing a null pointer is undefined. Canceled tasks work too: a
    // denied confirmation carries its message this way.
    std::rethrow_exception(task.Error());
  } catch (const std::exception& e) {
    return e.what();
  }
}

TEST_F(ConfirmationTest, TheDelegateIsAskedOnceWithTheTargetsAndTheRunningContext) {
  const auto step = StartConfirm(MakeHandler(std::nullopt));
  // The delegate has already run when StartConfirm returns; no Settle is needed for the question
  // itself.
  ASSERT_EQ(asked_.size(), 1u);
  // The order is the one given to Confirm, Audio before Tables, and not the order given to Create.
  EXPECT_EQ(asked_[0].DownloadTargets, (std::vector{Target("Audio", 3), Target("Tables", 8)}));
  EXPECT_EQ(asked_[0].DownloadContext, context_);
  EXPECT_EQ(asked_[0].DownloadContext->Name(), "Check(Gate.src:12)");
  EXPECT_FALSE(step.IsCompleted());
}

TEST_F(ConfirmationTest, TheAnswerDecidesWhenNothingElseEndsFirst) {
  struct Case {
    const char* name;
    std::function<void(const async::TaskCompletionSource<bool>&)> answer;
    async::TaskStatus status;
    const char* message;
  };
  // An answer of false ends the step as canceled, not as failed, and still carries a message. An
  // error from the delegate's task passes through with its own text.
  const std::vector<Case> cases = {
      {"true", [](const auto& a) { a.TrySetResult(true); }, async::TaskStatus::Succeeded, ""},
      {"false", [](const auto& a) { a.TrySetResult(false); }, async::TaskStatus::Canceled,
       "denied by DownloadConfirmHandler"},
      {"delegate fails", [](const auto& a) { a.TrySetException(core::IOException("popup broke")); },
       async::TaskStatus::Faulted, "popup broke"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A completion source takes a single result, so each case needs a new one, put in place before
    // the delegate fetches its task.
    answer_ = {};
    // Without a policy nothing happens however long the answer takes.
    const auto step = StartConfirm(MakeHandler(std::nullopt));
    Pass(1h);
    EXPECT_FALSE(step.IsCompleted());
    c.answer(answer_);
    Settle();
    ASSERT_TRUE(step.IsCompleted());
    EXPECT_EQ(step.Status(), c.status);
    // A step that succeeded has no error to rethrow, so the message is read for the other outcomes
    // only.
    if (c.status != async::TaskStatus::Succeeded) {
      EXPECT_EQ(ErrorMessage(step), c.message);
    }
  }
  EXPECT_EQ(Warnings(), 0u);
}

TEST_F(ConfirmationTest, ADelegateThatThrowsAtOnceFailsTheStep) {
  auto handler = MakeHandler(std::nullopt);
  // Throws before there is any task to return. The exception must end up in the step's task and
  // not escape from Confirm to its caller.
  handler->Delegate = [](const Handler::ConfirmContext&) -> async::Task<bool> {
    throw core::InvalidOperationException("no popup");
  };
  const auto step = StartConfirm(handler);
  ASSERT_TRUE(step.IsFaulted());
  EXPECT_EQ(ErrorMessage(step), "no popup");
}

TEST_F(ConfirmationTest, TheDefaultPolicyWarnsAfterOneMinuteThenEveryTenSeconds) {
  const Handler defaults;
  ASSERT_TRUE(defaults.TimeoutPolicy.has_value());
  // The expected policy holds a newly made PrintWarningLog, so this equality compares what the
  // actions contain and not their addresses.
  EXPECT_EQ(*defaults.TimeoutPolicy, (Handler::ConfirmTimeoutPolicy{
                                         core::TimeSpan::FromMinutes(1),
                                         std::make_shared<Handler::ITimeoutThen::PrintWarningLog>(core::TimeSpan::FromSeconds(10))}));
  EXPECT_EQ(defaults.TimeoutPolicy->ToString(),
            "ConfirmTimeoutPolicy { Threshold = 00:01:00, Then = PrintWarningLog { Interval = 00:00:10 } }");

  // Warnings are due at 60 s and then at 70 s: none after 59 s, one after one more second, two
  // after another ten.
  const auto step = StartConfirm(MakeHandler(Handler::ConfirmTimeoutPolicy{}));
  Pass(59s);
  EXPECT_EQ(Warnings(), 0u);
  Pass(1s);
  EXPECT_EQ(Warnings(), 1u);
  Pass(10s);
  EXPECT_EQ(Warnings(), 2u);
  EXPECT_FALSE(step.IsCompleted()) << "warnings never end the confirmation";
}

TEST_F(ConfirmationTest, ThresholdZeroWarnsAtOnceThenEveryIntervalUntilTheAnswer) {
  const auto step = StartConfirm(MakeHandler(Handler::ConfirmTimeoutPolicy{core::TimeSpan::Zero()}));
  // No clock step is needed, as a zero threshold is already due. Later warnings follow at 10 s and
  // 20 s, so the total at 9 s is still one.
  Settle();
  EXPECT_EQ(Warnings(), 1u);
  Pass(9s);
  EXPECT_EQ(Warnings(), 1u);
  Pass(1s);
  EXPECT_EQ(Warnings(), 2u);
  Pass(10s);
  EXPECT_EQ(Warnings(), 3u);

  answer_.TrySetResult(true);
  Settle();
  EXPECT_TRUE(step.IsCompletedSuccessfully());
  // The loop ends at its next wake-up without another line.
  Pass(1min);
  EXPECT_EQ(Warnings(), 3u);
  // No wait stays behind on the clock once the loop has noticed the answer.
  EXPECT_EQ(clock_->PendingCount(), 0u);
}

TEST_F(ConfirmationTest, ThrowTimeoutExceptionFailsAtTheThresholdAndALateAnswerChangesNothing) {
  const auto step = StartConfirm(MakeHandler(Handler::ConfirmTimeoutPolicy{
      core::TimeSpan::FromSeconds(5), std::make_shared<Handler::ITimeoutThen::ThrowTimeoutException>()}));
  // With a threshold of 5 s the step is still open at 4 s and fails at exactly 5 s.
  Pass(4s);
  EXPECT_FALSE(step.IsCompleted());
  Pass(1s);
  ASSERT_TRUE(step.IsFaulted());
  EXPECT_EQ(ErrorMessage(step), "resource download confirm timeout");
  EXPECT_THROW(step.Result(), core::TimeoutException);

  // The first outcome is final: an answer that comes after the timeout can neither complete the
  // step nor change its message.
  answer_.TrySetResult(true);
  Settle();
  EXPECT_TRUE(step.IsFaulted());
  EXPECT_EQ(ErrorMessage(step), "resource download confirm timeout");
}

TEST_F(ConfirmationTest, AnAnswerBeforeTheThresholdStopsTheTimeOut) {
  const auto step = StartConfirm(MakeHandler(Handler::ConfirmTimeoutPolicy{
      core::TimeSpan::FromSeconds(5), std::make_shared<Handler::ITimeoutThen::ThrowTimeoutException>()}));
  Pass(2s);
  answer_.TrySetResult(true);
  Settle();
  EXPECT_TRUE(step.IsCompletedSuccessfully());
  // The threshold wait is gone right after the answer, at 2 s, without the clock having to reach 5
  // s. The warning loop is different: it ends at its next wake-up.
  EXPECT_EQ(clock_->PendingCount(), 0u) << "the threshold wait was left running";
}

// Ends at once, remembering what it was given and where it ran.
class EndAtOnce final : public Handler::ITimeoutThen {
 public:
  async::Task<void> Do(Handler::TimeoutContext context) override {
    calls.push_back(context);
    threads.push_back(std::this_thread::get_id());
    // Has to be read during the call, because the same token is canceled once the step has ended.
    canceledWhenCalled = context.ConfirmToken.IsCancellationRequested();
    // A completed task tells the step that the action is over, and the step then succeeds without
    // an answer.
    return async::CompletedTask();
  }
  std::vector<Handler::TimeoutContext> calls;
  std::vector<std::thread::id> threads;
  // Starts as true so that the check for false can only pass if Do has really run.
  bool canceledWhenCalled = true;
};

TEST_F(ConfirmationTest, ACustomActionThatEndsLetsTheDownloadsStartWithoutTheAnswer) {
  auto action = std::make_shared<EndAtOnce>();
  const auto step = StartConfirm(MakeHandler(Handler::ConfirmTimeoutPolicy{core::TimeSpan::FromSeconds(3), action}));
  Pass(2s);
  EXPECT_TRUE(action->calls.empty());
  Pass(1s);
  ASSERT_EQ(action->calls.size(), 1u);
  EXPECT_EQ(action->threads[0], std::this_thread::get_id()) << "not called on the main thread";
  // The action receives the same question the delegate was asked, inside its timeout context.
  EXPECT_EQ(action->calls[0].ConfirmContext, asked_.at(0));
  EXPECT_FALSE(action->canceledWhenCalled);
  EXPECT_TRUE(step.IsCompletedSuccessfully());

  // The step gave up on the answer: its token says so, and a late false is ignored.
  EXPECT_TRUE(action->calls[0].ConfirmToken.IsCancellationRequested());
  answer_.TrySetResult(false);
  Settle();
  EXPECT_TRUE(step.IsCompletedSuccessfully());
  // The kept contexts reach the run, which holds this action: let go of them.
  action->calls.clear();
}

TEST_F(ConfirmationTest, CancelingTheRunWhileConfirmingEndsTheStepAndItsWarnings) {
  const auto step = StartConfirm(MakeHandler(Handler::ConfirmTimeoutPolicy{core::TimeSpan::Zero()}));
  Settle();
  // Proves that the warnings were running before the cancellation; otherwise their absence later
  // would show nothing.
  ASSERT_EQ(Warnings(), 1u);
  run_.Cancel();
  Settle();
  ASSERT_TRUE(step.IsCanceled());
  EXPECT_THROW(step.Result(), core::OperationCanceledException);

  // One minute covers six warning intervals, and none of them may add a line.
  Pass(1min);
  EXPECT_EQ(Warnings(), 1u) << "warned about a run that had ended";
  answer_.TrySetResult(true);
  Settle();
  EXPECT_TRUE(step.IsCanceled());
}

TEST_F(ConfirmationTest, ARunCanceledBeforeTheQuestionStillAsksButEndsCanceled) {
  run_.Cancel();
  const auto step = StartConfirm(MakeHandler(std::nullopt));
  // Cancellation does not hold back the question. It only decides how the step ends, and here no
  // answer is ever given.
  EXPECT_EQ(asked_.size(), 1u);
  Settle();
  EXPECT_TRUE(step.IsCanceled());
}

TEST(DownloadConfirmHandlerValidation, RefusesWhatTheRunCouldNotUseInOrder) {
  struct Case {
    const char* name;
    std::function<void(DownloadConfirmHandler&)> change;
    const char* type;  // null = valid
    const char* message;
  };
  const auto ok = [](const DownloadConfirmHandler::ConfirmContext&) { return async::Task<bool>::FromResult(true); };
  // Each row starts from a valid handler and changes it. The rows with two faults fix the order of
  // the checks: the delegate first, then the threshold, then the action. Zero is a valid
  // threshold, while a single negative tick is refused.
  const std::vector<Case> cases = {
      {"defaults with a delegate", [](auto&) {}, nullptr, ""},
      {"no policy", [](auto& h) { h.TimeoutPolicy.reset(); }, nullptr, ""},
      {"threshold zero", [](auto& h) { h.TimeoutPolicy->Threshold = core::TimeSpan::Zero(); }, nullptr, ""},
      {"no delegate", [](auto& h) { h.Delegate = nullptr; }, "ArgumentNullException",
       "invalid DownloadConfirmHandler.  (Parameter 'Delegate')"},
      {"no delegate comes before a bad policy",
       [](auto& h) {
         h.Delegate = nullptr;
         h.TimeoutPolicy->Threshold = core::TimeSpan::FromTicks(-1);
       },
       "ArgumentNullException", "invalid DownloadConfirmHandler.  (Parameter 'Delegate')"},
      {"negative threshold", [](auto& h) { h.TimeoutPolicy->Threshold = core::TimeSpan::FromTicks(-1); },
       "ArgumentOutOfRangeException",
       "invalid DownloadConfirmHandler. not allowed negative value (Parameter 'TimeoutPolicy.Threshold')"},
      {"negative threshold comes before a missing action",
       [](auto& h) {
         h.TimeoutPolicy->Threshold = core::TimeSpan::FromSeconds(-1);
         h.TimeoutPolicy->Then = nullptr;
       },
       "ArgumentOutOfRangeException",
       "invalid DownloadConfirmHandler. not allowed negative value (Parameter 'TimeoutPolicy.Threshold')"},
      {"no action", [](auto& h) { h.TimeoutPolicy->Then = nullptr; }, "ArgumentNullException",
       "invalid DownloadConfirmHandler.  (Parameter 'TimeoutPolicy.Then')"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DownloadConfirmHandler handler;
    handler.Delegate = ok;
    c.change(handler);
    // The valid rows stop here, since they have no type or message to compare.
    if (c.type == nullptr) {
      EXPECT_NO_THROW(DownloadContextInternal::ValidateDownloadConfirmHandler(handler));
      continue;
    }
    try {
      DownloadContextInternal::ValidateDownloadConfirmHandler(handler);
      ADD_FAILURE() << "accepted";
    } catch (const core::ArgumentException& e) {
      // The catch takes the common base type, so the type name is what tells a missing value from
      // one out of range.
      EXPECT_EQ(e.TypeName(), c.type);
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

}  // namespace
}  // namespace bc::backend
