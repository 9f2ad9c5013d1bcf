/*
 * Exercises cancellation sources and the tokens they hand out, from direct Cancel() calls through
 * linked sources to countdowns on a clock. A source passes its cancellation to registered
 * callbacks and to sources linked to its token. The timed tests run on a ManualClock, so time
 * moves only in Advance() and a countdown fires inside that call. Several tests end a source or
 * registration with an inner block to show what its destructor withdraws.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/async/cancellation_token_source.h"
#include "platform/async/manual_clock.h"
#include "platform/core/errors.h"

namespace bc::async {
namespace {

using namespace std::chrono_literals;

TEST(Cancellation, CancelRunsCallbacksLatestFirstAndOnlyOnce) {
  CancellationTokenSource source;
  CancellationToken token = source.Token();
  std::vector<int> order;
  auto first = token.Register([&] { order.push_back(1); });
  auto second = token.Register([&] { order.push_back(2); });
  auto removed = token.Register([&] { order.push_back(3); });
  // Returns true because the callback had not run yet and was really taken out; that is why 3 is
  // absent from the order below.
  EXPECT_TRUE(removed.Dispose());
  EXPECT_FALSE(token.IsCancellationRequested());
  source.Cancel();
  // A second Cancel() is accepted and does nothing: had it run the callbacks again, the order
  // would hold more than {2, 1}.
  source.Cancel();
  EXPECT_TRUE(token.IsCancellationRequested());
  EXPECT_EQ(order, (std::vector<int>{2, 1}));
  EXPECT_FALSE(first.Dispose()) << "a callback that ran cannot be removed";
}

TEST(Cancellation, RegisteringOnACanceledTokenRunsAtOnce) {
  CancellationTokenSource source;
  source.Cancel();
  bool ran = false;
  auto registration = source.Token().Register([&] { ran = true; });
  EXPECT_TRUE(ran);
}

TEST(Cancellation, DroppingTheRegistrationUnregisters) {
  CancellationTokenSource source;
  bool ran = false;
  { auto registration = source.Token().Register([&] { ran = true; }); }
  source.Cancel();
  EXPECT_FALSE(ran);
}

TEST(Cancellation, ThrowIfCancellationRequestedRaisesOperationCanceled) {
  CancellationTokenSource source;
  EXPECT_NO_THROW(source.Token().ThrowIfCancellationRequested());
  source.Cancel();
  // A try block is used instead of EXPECT_THROW because the message is checked too; FAIL() covers
  // the path where nothing is thrown.
  try {
    source.Token().ThrowIfCancellationRequested();
    FAIL();
  } catch (const core::OperationCanceledException& e) {
    EXPECT_STREQ(e.what(), "The operation was canceled.");
  }
}

TEST(Cancellation, NoneIsNeverCanceled) {
  CancellationToken none = CancellationToken::None();
  EXPECT_FALSE(none.CanBeCanceled());
  EXPECT_FALSE(none.IsCancellationRequested());
  bool ran = false;
  // Registering on the empty token is allowed and gives back a registration, but the callback is
  // not run, unlike on a token that is already canceled.
  auto registration = none.Register([&] { ran = true; });
  EXPECT_FALSE(ran);
}

TEST(Cancellation, CallbackErrorsSurfaceAfterEveryCallbackRan) {
  CancellationTokenSource source;
  bool other_ran = false;
  auto ok = source.Token().Register([&] { other_ran = true; });
  // Registered last and therefore run first, so other_ran can only become true if Cancel() goes on
  // after the exception and rethrows it at the end.
  auto failing = source.Token().Register([] { throw std::runtime_error("callback failed"); });
  EXPECT_THROW(source.Cancel(), std::runtime_error);
  EXPECT_TRUE(other_ran);
  EXPECT_TRUE(source.IsCancellationRequested());
}

TEST(Cancellation, ACallbackMayDestroyItsOwnSourceAndTheTokenItHeld) {
  // The owner of a wait drops both the source and the last token from the
  // callback; the remaining callbacks still run.
  auto source = std::make_unique<CancellationTokenSource>();
  auto token = std::make_unique<CancellationToken>(source->Token());
  int ran = 0;
  auto later = source->Token().Register([&ran] { ++ran; });
  // Registered after `later`, so it runs first and frees the source while Cancel() is still on the
  // stack. `later` must still be reached, which makes ran 2.
  auto first = token->Register([&] {
    ++ran;
    token.reset();
    source.reset();
  });
  // The callback resets the unique_ptr during the call, so the pointer is taken beforehand. It
  // dangles once Cancel() returns and must not be used after that.
  CancellationTokenSource* raw = source.get();
  raw->Cancel();
  EXPECT_EQ(ran, 2);
  EXPECT_EQ(source, nullptr);
}

TEST(Cancellation, LinkedSourceFollowsAnyParentButNotTheOtherWay) {
  CancellationTokenSource a;
  CancellationTokenSource b;
  CancellationTokenSource linked = CancellationTokenSource::CreateLinkedTokenSource({a.Token(), b.Token()});
  linked.Cancel();
  EXPECT_FALSE(a.IsCancellationRequested());

  // A new linked source is needed here, as the first one is already canceled and could not show
  // the effect of b.
  CancellationTokenSource linked2 = CancellationTokenSource::CreateLinkedTokenSource({a.Token(), b.Token()});
  b.Cancel();
  EXPECT_TRUE(linked2.IsCancellationRequested());
  EXPECT_FALSE(a.IsCancellationRequested());

  // b was canceled above, so the new source is canceled on creation, without waiting for a further
  // event.
  CancellationTokenSource born_canceled = CancellationTokenSource::CreateLinkedTokenSource({b.Token()});
  EXPECT_TRUE(born_canceled.IsCancellationRequested());
}

TEST(Cancellation, DisposedLinkedSourceNoLongerFollowsItsParent) {
  CancellationTokenSource parent;
  // Declared outside the block because the token is read after its source is gone; it then keeps
  // reporting the state the source ended with.
  CancellationToken child_token;
  {
    CancellationTokenSource child = CancellationTokenSource::CreateLinkedTokenSource({parent.Token()});
    child_token = child.Token();
  }
  parent.Cancel();
  EXPECT_FALSE(child_token.IsCancellationRequested());
}

TEST(Cancellation, DisposedSourceRefusesUse) {
  CancellationTokenSource source;
  source.Dispose();
  EXPECT_THROW(source.Cancel(), core::ObjectDisposedException);
  EXPECT_THROW((void)source.Token(), core::ObjectDisposedException);
}

TEST(CancelAfter, CancelsWhenTheManualClockReachesTheDelay) {
  ManualClock clock;
  CancellationTokenSource source;
  source.CancelAfter(2s, clock);
  // 1999 ms leaves the countdown 1 ms short of 2 s; the next step reaches 2000 ms exactly, which
  // is enough to fire.
  clock.Advance(1999ms);
  EXPECT_FALSE(source.IsCancellationRequested());
  clock.Advance(1ms);
  EXPECT_TRUE(source.IsCancellationRequested());
}

TEST(CancelAfter, RestartingReplacesTheEarlierCountdown) {
  ManualClock clock;
  CancellationTokenSource source(1s, clock);
  // The constructor's countdown would have fired at 1 s. At 2 s nothing has happened, and at 2 + 1
  // = 3 s the new one fires. The final count of 0 shows that the replaced timer does not linger on
  // the clock.
  source.CancelAfter(3s, clock);
  clock.Advance(2s);
  EXPECT_FALSE(source.IsCancellationRequested());
  clock.Advance(1s);
  EXPECT_TRUE(source.IsCancellationRequested());
  EXPECT_EQ(clock.PendingCount(), 0u);
}

TEST(CancelAfter, DisposingStopsTheCountdownAndNegativeDelaysAreRejected) {
  ManualClock clock;
  CancellationToken token;
  {
    CancellationTokenSource source(1s, clock);
    token = source.Token();
    // Leaving the block right after this destroys the source, which has to take its 1 s timer off
    // the clock. Advancing by 5 s therefore finds nothing to fire and the token stays uncanceled.
    EXPECT_THROW(source.CancelAfter(-1ms, clock), core::ArgumentOutOfRangeException);
  }
  EXPECT_EQ(clock.PendingCount(), 0u);
  clock.Advance(5s);
  EXPECT_FALSE(token.IsCancellationRequested());
}

TEST(CancelAfter, ALinkedSourceCancelsWhenItsTimedParentDoes) {
  ManualClock clock;
  CancellationTokenSource timed(500ms, clock);
  CancellationTokenSource other;
  // The timed parent is second in the list, so the link has to cover more than the first token.
  // One Advance() fires the countdown, cancels `timed` and through it `linked`.
  CancellationTokenSource linked = CancellationTokenSource::CreateLinkedTokenSource({other.Token(), timed.Token()});
  clock.Advance(500ms);
  EXPECT_TRUE(linked.IsCancellationRequested());
}

}  // namespace
}  // namespace bc::async
