/*
 * Checks the pull protocol of AsyncGenerator: a consumer awaits MoveNextAsync, reads Current, and
 * the producer's body runs just as far as its next yield. Gates completed by hand decide when a
 * producer may pass an await, and a shared log records the order of producing, consuming and
 * releasing. The tests cover normal ends, errors on both sides, early destruction, long sequences
 * and overlapping steps.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/async/async_generator.h"
#include "platform/async/task_completion_source.h"
#include "platform/core/errors.h"

namespace bc::async {
namespace {

// Notes when the producer's locals are released.
struct Releases {
  // Held by reference, so the log must outlive the producer's frame; the tests declare it before
  // the sequence.
  std::vector<std::string>& log;
  ~Releases() { log.push_back("released"); }
};

AsyncGenerator<int> Numbers(std::vector<Task<void>> gates, std::vector<std::string>& log) {
  Releases releases{log};
  int n = 0;
  for (const Task<void>& gate : gates) {
    co_await gate;
    log.push_back("produce " + std::to_string(n));
    const int produced = n++;
    co_yield produced;
  }
}

// Throws after `stop_after` items. The default of -1 never matches, as `seen` counts up from 1.
Task<void> Consume(AsyncGenerator<int>& items, std::vector<std::string>& log, int stop_after = -1) {
  int seen = 0;
  while (co_await items.MoveNextAsync()) {
    log.push_back("consume " + std::to_string(items.Current()));
    if (++seen == stop_after) throw std::runtime_error("consumer stopped");
  }
  log.push_back("end");
}

TEST(AsyncGenerator, ProducesOnDemandAcrossAwaits) {
  TaskCompletionSource<> first;
  TaskCompletionSource<> second;
  std::vector<std::string> log;
  AsyncGenerator<int> items = Numbers({first.GetTask(), second.GetTask()}, log);
  EXPECT_TRUE(log.empty()) << "nothing runs before the first MoveNextAsync";
  Task<void> consumer = Consume(items, log);
  EXPECT_TRUE(log.empty());
  first.TrySetResult();
  EXPECT_EQ(log, (std::vector<std::string>{"produce 0", "consume 0"}));
  second.TrySetResult();
  // "released" comes before "end": the producer's body finishes, locals included, before the
  // consumer is told that there are no more items.
  const std::vector<std::string> expected{"produce 0", "consume 0", "produce 1", "consume 1", "released",
                                          "end"};
  EXPECT_EQ(log, expected);
  EXPECT_TRUE(consumer.IsCompletedSuccessfully());
  EXPECT_FALSE(items.MoveNextAsync().Result()) << "an ended sequence stays ended";
}

TEST(AsyncGenerator, AConsumerErrorReleasesTheProducerWithTheSequence) {
  std::vector<std::string> log;
  Task<void> consumer;
  {
    AsyncGenerator<int> items = Numbers({CompletedTask(), CompletedTask(), CompletedTask()}, log);
    // The gates are already complete, so the consumer runs to its error inside this call and no
    // longer uses `items` when the scope ends.
    consumer = Consume(items, log, 1);
  }
  EXPECT_TRUE(consumer.IsFaulted());
  EXPECT_EQ(log, (std::vector<std::string>{"produce 0", "consume 0", "released"}));
}

TEST(AsyncGenerator, AProducerSuspendedInAnAwaitIsReleasedWhenItGoesOn) {
  TaskCompletionSource<> gate;
  std::vector<std::string> log;
  Task<bool> step;
  {
    AsyncGenerator<int> items = Numbers({gate.GetTask()}, log);
    step = items.MoveNextAsync();
  }
  // Destroying the sequence does not free a producer that is waiting on a gate; its locals live
  // until the gate opens.
  EXPECT_TRUE(log.empty());
  gate.TrySetResult();
  EXPECT_EQ(log, (std::vector<std::string>{"produce 0", "released"}));
}

AsyncGenerator<std::string> FailsAfterOne() {
  co_yield std::string("one");
  throw core::IOException("read failed");
}

TEST(AsyncGenerator, AProducerErrorFailsThatStep) {
  AsyncGenerator<std::string> items = FailsAfterOne();
  EXPECT_TRUE(items.MoveNextAsync().Result());
  EXPECT_EQ(items.Current(), "one");
  Task<bool> failing = items.MoveNextAsync();
  // The producer's exception is kept in the step's task and thrown on reading the result; after it
  // there is no current item.
  EXPECT_THROW((void)failing.Result(), core::IOException);
  EXPECT_THROW((void)items.Current(), core::InvalidOperationException);
}

AsyncGenerator<int> Count(int n) {
  for (int i = 0; i < n; ++i) co_yield i;
}

// Takes the sequence by value, so the coroutine owns it while it runs.
Task<long> Sum(AsyncGenerator<int> items) {
  long sum = 0;
  while (co_await items.MoveNextAsync()) sum += items.Current();
  co_return sum;
}

TEST(AsyncGenerator, LongSynchronousSequencesDoNotGrowTheStack) {
  // Each of the 200000 steps finishes at once; if every step resumed the next from within itself,
  // the stack would deepen with each item.
  EXPECT_EQ(Sum(Count(200000)).Result(), 199999L * 200000L / 2);
}

TEST(AsyncGenerator, OneStepAtATime) {
  TaskCompletionSource<> gate;
  std::vector<std::string> log;
  AsyncGenerator<int> items = Numbers({gate.GetTask()}, log);
  Task<bool> pending = items.MoveNextAsync();
  // The overlapping call throws directly, not through a task, and the pending step still completes
  // with its item.
  EXPECT_THROW((void)items.MoveNextAsync(), core::InvalidOperationException);
  gate.TrySetResult();
  EXPECT_TRUE(pending.Result());
}

}  // namespace
}  // namespace bc::async
