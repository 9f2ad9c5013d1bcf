/*
 * Plays matching countdowns by stepping engine frames, then checks how a run ended, which texts it
 * ticked and when. A test sets the mode's wait and minimum first, then enters a room as host or
 * guest, and then starts the timer, since the loop's course depends on all of these. The
 * parameterised suite covers a master's countdown to its end; the single tests cover waiting as a
 * guest, promotion, restart, cancel, replacement and a missing table row. Room and timer are
 * partly reached through statics, so the order of steps inside a test matters.
 */
#include "match/matching_timer.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/core/errors.h"
#include "tests/match/timer_fixture.h"

namespace bc::match {
// Found by argument-dependent lookup, so it has to stand in the namespace of MatchingTimer rather
// than in the test's; elsewhere gtest would not pick it up for a failed comparison.
void PrintTo(const MatchingTimer::MatchingResult& result, std::ostream* out) { *out << result.ToString(); }
}  // namespace bc::match

namespace bc::match::test {
namespace {

using Result = MatchingTimer::MatchingResult;
using Code = MatchingTimer::MatchingResultCode;

// Counted in frames, for RunFrames: half of it, 30 frames, stops in the middle of a tick.
constexpr int kOneSecond = 60;

// The message of the `E` a task failed with; a fixed text when it ended otherwise.
template <typename E, typename T>
std::string FailureOf(const async::Task<T>& task) {
  // Result() rethrows what the task failed with. Swallowing other types makes a wrong exception
  // show up as a text mismatch in the caller's EXPECT_EQ instead of escaping the helper.
  try {
    task.Result();
  } catch (const E& error) {
    return error.what();
  } catch (...) {
  }
  return "not the expected error";
}

// Who else is in the master's room while it counts down.
enum class Other { Nobody, PartnerJoins, InactivePartner };

// One countdown and its outcome. The log line and the result are checked separately because they
// use different counts: the line counts inactive players too, the result does not.
struct MasterCase {
  const char* name;
  std::int32_t wait;
  std::int32_t minimum;
  Other other;
  // The wait is lowered before the text is made, so a wait of 3 begins with "2sec".
  std::vector<std::string> ticks;
  const char* evaluated;  // the end's log line: players in the room >= the minimum
  Result expected;
};

// Makes gtest show the case's name instead of the struct's raw bytes.
void PrintTo(const MasterCase& c, std::ostream* out) { *out << c.name; }

// WithParamInterface rather than TestWithParam, because TimerFixture already brings in
// testing::Test and a second copy of that base would be ambiguous.
class MasterCountdownTest : public TimerFixture, public ::testing::WithParamInterface<MasterCase> {};

// The master ticks once a second and stops early when the room fills; the
// end counts only active players against the mode's minimum.
TEST_P(MasterCountdownTest, EndsAfterItsTicksWithTheActivePlayersCounted) {
  const MasterCase& c = GetParam();
  SetMode(c.wait, c.minimum);
  HostAlone();
  // The guest is prepared before the start time is read, so its set-up cannot shift the expected
  // tick times.
  Partner* partner = c.other == Other::PartnerJoins ? &AddPartner("guest") : nullptr;

  const async::TimePoint start = clock_->Now();
  auto [timer, run] = StartTimer();
  EXPECT_TRUE(timer->IsRunning());
  // Joining only after the timer has started makes the room fill during the first tick, which is
  // why this case expects a single text.
  if (partner != nullptr) JoinHostedRoom(*partner);
  if (c.other == Other::InactivePartner) {
    // Put straight into the player list, without a client behind it. The list then holds 2
    // players, which ends the countdown after one tick, but only 1 is active, so a minimum of 2 is
    // missed.
    relay::RelayPlayer dropped;
    dropped.ActorNumber = 99;
    dropped.IsInactive = true;
    RelayStatics::ListRoomPlayer.push_back(dropped);
  }
  ASSERT_TRUE(RunUntilDone(run));

  EXPECT_EQ(run.Result(), c.expected);
  EXPECT_EQ(TickTexts(), c.ticks);
  const auto ticks = Ticks();
  for (std::size_t i = 0; i < ticks.size(); ++i) {
    // Tick i is due i + 1 seconds after the start: the first text of a wait of 3, "2sec", comes at
    // about 1 s. The tolerance of 0.1 s is six frames.
    EXPECT_NEAR(SecondsBetween(start, ticks[i].at), static_cast<double>(i + 1), 0.1) << "tick " << i;
  }
  EXPECT_FALSE(timer->IsRunning());
  EXPECT_EQ(timer->CancellationTokenSource(), nullptr);
  const auto evaluated = log_->Starting("Cancelled or matched player: ");
  // Fatal, because the next line indexes the first entry.
  ASSERT_EQ(evaluated.size(), 1u);
  EXPECT_EQ(evaluated[0].message, c.evaluated);
}

// The first two cases differ only in the minimum: 1 >= 2 fails, 1 >= 1 succeeds. A wait of 0 still
// runs one tick, lowering 0 to -1. The names become part of the test names, so they must be unique
// and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, MasterCountdownTest,
    ::testing::Values(
        MasterCase{"AloneBelowTheMinimum", 3, 2, Other::Nobody,
                   {"Matching... left time 2sec", "Matching... left time 1sec", "Matching... left time 0sec"},
                   "Cancelled or matched player: 1 >= 2", {false, Code::NotEnoughUser}},
        MasterCase{"AloneAtTheMinimum", 3, 1, Other::Nobody,
                   {"Matching... left time 2sec", "Matching... left time 1sec", "Matching... left time 0sec"},
                   "Cancelled or matched player: 1 >= 1", {true, Code::Success}},
        MasterCase{"NoWaitStillTicksOnce", 0, 1, Other::Nobody, {"Matching... left time -1sec"},
                   "Cancelled or matched player: 1 >= 1", {true, Code::Success}},
        MasterCase{"APartnerFillsTheRoom", 3, 2, Other::PartnerJoins, {"Matching... left time 2sec"},
                   "Cancelled or matched player: 2 >= 2", {true, Code::Success}},
        MasterCase{"AnInactivePartnerIsNotCounted", 3, 2, Other::InactivePartner, {"Matching... left time 2sec"},
                   "Cancelled or matched player: 2 >= 2", {false, Code::NotEnoughUser}}),
    [](const ::testing::TestParamInfo<MasterCase>& info) { return std::string(info.param.name); });

using MatchingTimerTest = TimerFixture;

TEST_F(MatchingTimerTest, ANonMasterWaitsUntilTheGameStartStopsIt) {
  SetMode(3, 2);
  JoinPartnersRoom();
  auto [timer, run] = StartTimer();
  // Longer than the wait of 3 seconds, so a loop that counted down here would already have ended.
  RunFrames(5 * kOneSecond);
  EXPECT_FALSE(run.IsCompleted());
  EXPECT_TRUE(timer->IsRunning());
  EXPECT_TRUE(Ticks().empty());

  MatchingTimer::TryStopTimer();
  MatchingTimer::TryStopTimer();  // nothing current any more: no effect
  ASSERT_TRUE(RunUntilDone(run, 2));
  // A stop ends the task normally with its own code; it does not throw as a cancel does. The extra
  // parentheses keep the macro from splitting the braces at the comma.
  EXPECT_EQ(run.Result(), (Result{false, Code::StopTimer}));
  EXPECT_FALSE(timer->IsRunning());
}

TEST_F(MatchingTimerTest, APromotedMasterTicksFromTheFullWait) {
  SetMode(3, 2);
  Partner& master = JoinPartnersRoom();
  auto [timer, run] = StartTimer();
  RunFrames(5 * kOneSecond);

  auto leave = master.client->LeaveRoomAsync(false);
  // The promotion has to reach this client first: its room must name the local actor as master
  // before the time is taken.
  ASSERT_TRUE(RunUntil([] {
    const relay::Room* room = RelayStatics::Client->CurrentRoom();
    return room != nullptr && room->MasterClientId() == RelayStatics::Client->LocalActorNumber();
  }));
  const async::TimePoint promoted = clock_->Now();
  ASSERT_TRUE(RunUntilDone(run));

  // Starting at "2sec" after five seconds as a guest shows that the time spent waiting was not
  // taken off the wait.
  EXPECT_EQ(TickTexts(), (std::vector<std::string>{"Matching... left time 2sec", "Matching... left time 1sec",
                                                   "Matching... left time 0sec"}));
  // The first tick lasts a full second from the promotion, however long the loop had been idling.
  EXPECT_GE(SecondsBetween(promoted, Ticks().front().at), 1.0);
  EXPECT_EQ(run.Result(), (Result{false, Code::NotEnoughUser}));
}

TEST_F(MatchingTimerTest, ATimerRunsOnceAndCannotBeRestarted) {
  SetMode(2, 1);
  HostAlone();
  auto timer = NewTimer();
  auto first = timer->StartMatchTimer();
  // Starting a running timer answers at once with Canceled, without a frame being stepped. After
  // the end or a Dispose, the same call fails with an exception instead.
  auto second = timer->StartMatchTimer();
  ASSERT_TRUE(second.IsCompletedSuccessfully());
  EXPECT_EQ(second.Result(), (Result{false, Code::Canceled}));
  EXPECT_TRUE(timer->IsRunning());  // the running loop is left alone

  ASSERT_TRUE(RunUntilDone(first));
  EXPECT_EQ(first.Result(), (Result{true, Code::Success}));
  // A wait of 2 gives two ticks; more would mean that the second start had begun a loop of its
  // own.
  EXPECT_EQ(Ticks().size(), 2u);
  auto afterTheEnd = timer->StartMatchTimer();
  EXPECT_EQ(FailureOf<core::OperationCanceledException>(afterTheEnd), "이미 캔슬된 timer");

  auto cancelled = NewTimer();
  cancelled->Dispose();
  EXPECT_EQ(cancelled->CancellationTokenSource(), nullptr);
  auto afterCancel = cancelled->StartMatchTimer();
  EXPECT_EQ(FailureOf<core::OperationCanceledException>(afterCancel), "이미 캔슬된 timer");
}

// A cancel during a tick fails the loop while the room waits for a partner,
// and counts as a match once the partner is in.
TEST_F(MatchingTimerTest, ACancelDuringATickDependsOnTheRoomBeingFull) {
  SetMode(3, 2);
  HostAlone();
  // Cancels after 30 frames, before the first tick is complete. It uses EXPECT_TRUE because the
  // ASSERT macros return nothing and so cannot stand in a lambda that returns a value.
  const auto cancelMidTick = [this] {
    Started started = StartTimer();
    RunFrames(kOneSecond / 2);
    started.timer->Cancel();
    EXPECT_TRUE(RunUntilDone(started.run, 2));
    return started.run;
  };
  const auto open = cancelMidTick();
  EXPECT_THROW(open.Result(), core::OperationCanceledException);

  JoinHostedRoom(AddPartner("guest"));
  // The second cancel's outcome hangs on this count, so the guest must be visible here before the
  // next timer starts.
  ASSERT_TRUE(RunUntil([] { return RelayStatics::RoomPlayerCount() == 2; }));
  const auto full = cancelMidTick();
  EXPECT_EQ(full.Result(), (Result{true, Code::Success}));
  EXPECT_TRUE(Ticks().empty());
}

TEST_F(MatchingTimerTest, CreatingATimerStopsTheCurrentOneAfterItsTick) {
  SetMode(3, 1);
  HostAlone();
  auto [previous, previousRun] = StartTimer();
  RunFrames(kOneSecond / 2);
  // Creating the timer is enough to stop the current one; it is never started. With a minimum of 1
  // the previous run would otherwise have succeeded, so StopTimer can only come from the
  // replacement.
  auto next = NewTimer();
  EXPECT_NE(next, previous);
  ASSERT_TRUE(RunUntilDone(previousRun));
  EXPECT_EQ(previousRun.Result(), (Result{false, Code::StopTimer}));
  EXPECT_TRUE(Ticks().empty());  // stopped before the tick was counted
  EXPECT_NE(next->CancellationTokenSource(), nullptr);
}

TEST_F(MatchingTimerTest, AModeWithoutARowFailsTheLoop) {
  SetMode(3, 1);
  HostAlone();
  // Replaced after the room is open, so the missing row meets the timer and not the hosting.
  data::TableLoader::SetGameDataCenter(std::make_shared<data::GameDataCenter>());
  auto run = NewTimer()->StartMatchTimer();
  // The loop looks its mode up before its first wait, so the failure is there without stepping a
  // frame.
  ASSERT_TRUE(run.IsFaulted());
  EXPECT_THROW(run.Result(), core::InvalidOperationException);
  EXPECT_TRUE(Logged("No Mode Table..."));
}

TEST(MatchingResultTest, TextNamesTheRecordAndBothFields) {
  // The text is compared whole: the bool is written with a capital and the code by its name, not
  // its number.
  EXPECT_EQ((MatchingTimer::MatchingResult{false, MatchingTimer::MatchingResultCode::NotEnoughUser}).ToString(),
            "MatchingResult { IsSuccess = False, resultCode = NotEnoughUser }");
}

}  // namespace
}  // namespace bc::match::test
