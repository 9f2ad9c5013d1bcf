/*
 * Checks server time from the raw NTP packet up to the clock that callers read. A provider asks
 * NTP first, then the HTTP time service, and ends on the device clock; an answer outside the
 * validity window counts as a failure and moves on to the next source. The clock anchors the
 * answer it gets to frame time and advances from there, and a loop repeats failed fetches. Local
 * fake servers, a fixed device clock and manual timers keep the results independent of real time.
 */
#include <gtest/gtest.h>

#include "platform/async/manual_clock.h"
#include "platform/core/device_clock.h"
#include "platform/core/errors.h"
#include "platform/engine/capture_sink.h"
#include "support/log/package_loggers.h"
#include "support/time/server_time.h"
#include "support/time/server_velmora_time.h"
#include "testsupport/fake_ntp_server.h"
#include "testsupport/http_test_server.h"
#include "testsupport/main_thread_pump.h"

namespace bc::support::time {
namespace {

using core::DateTime;
using core::DateTimeKind;
using core::TimeSpan;

// The time package's Verbose lines, without their "VLog|VERBOSE|Velmora.VelmoraTime|" prefix.
struct TimeLogCapture {
  static constexpr std::string_view kPrefix = "VLog|VERBOSE|Velmora.VelmoraTime|";
  engine::LogCapture capture;
  // The tests assert on Verbose lines, so that level is switched on before any of them is logged.
  TimeLogCapture() { VelmoraTimeLog::EnableFlags(LogLevel::Verbose); }
  std::vector<std::string> Verbose() const {
    std::vector<std::string> lines;
    for (const auto& message : capture.Messages()) {
      if (message.rfind(kPrefix, 0) == 0) lines.push_back(message.substr(kPrefix.size()));
    }
    return lines;
  }
};

DateTime Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
  return DateTime::Create(y, mo, d, h, mi, s, ms, DateTimeKind::Utc);
}

// Builds a 48-byte reply that is zero except for the transmit time: seconds in bytes 40 to 43 and
// the fraction in 44 to 47, highest byte first. For 3920400000 (0xE9AC8E80) the shifts of 24, 16,
// 8 and 0 store E9, AC, 8E and 80.
std::vector<std::uint8_t> Reply(std::uint32_t seconds, std::uint32_t fraction) {
  std::vector<std::uint8_t> packet(48, 0);
  for (int i = 0; i < 4; ++i) {
    packet[40 + i] = static_cast<std::uint8_t>(seconds >> (24 - 8 * i));
    packet[44 + i] = static_cast<std::uint8_t>(fraction >> (24 - 8 * i));
  }
  return packet;
}

TEST(NtpReplyTest, ReadsTheTransmitTimeInTheNearestEra) {
  const DateTime now = Utc(2024, 3, 26);
  // NTP counts seconds from 1900, and the fraction is in units of 1/2^32 second, so 2^31 is half a
  // second.
  EXPECT_EQ(ReadNtpTransmitTime(Reply(3920400000u, 1u << 31), now).ToRoundTripString(),
            "2024-03-26T00:00:00.5000000Z");
  // Seconds wrap in February 2036; the next era's small counts stay valid.
  const DateTime later = Utc(2036, 3, 1);
  // 5000000 seconds are 57 days, 20:53:20. Counted from the wrap they give 2036-04-05T03:21:36,
  // far nearer to March 2036 than the same count from 1900.
  EXPECT_EQ(ReadNtpTransmitTime(Reply(5000000u, 0), later), Utc(2036, 2, 7, 6, 28, 16) + TimeSpan::FromSeconds(5000000));
  // The largest count is one second before the wrap, so it stays in the first era even though the
  // reference date is after it.
  EXPECT_EQ(ReadNtpTransmitTime(Reply(4294967295u, 0), later), Utc(2036, 2, 7, 6, 28, 15));
  // Below a millisecond, in the era nearest 2024.
  EXPECT_EQ(ReadNtpTransmitTime(Reply(0, 1), now), Utc(2036, 2, 7, 6, 28, 16));
  // The same packet read from 1950 lands in 1900, 50 years away, rather than in 2036, 86 years
  // away. The reference date alone picks the era.
  EXPECT_EQ(ReadNtpTransmitTime(Reply(0, 1), Utc(1950, 1, 1)), Utc(1900, 1, 1));
  // A transmit time of all zeros is refused, while a fraction of 1 above was enough to make zero
  // seconds acceptable.
  EXPECT_THROW(ReadNtpTransmitTime(Reply(0, 0), now), core::InvalidOperationException);
  EXPECT_THROW(ReadNtpTransmitTime(std::vector<std::uint8_t>(47, 1), now), core::InvalidOperationException);
  const auto request = NtpRequestPacket();
  ASSERT_EQ(request.size(), 48u);
  EXPECT_EQ(request[0], 0x1B);
}

TEST(NtpReplyTest, ValidityWindow) {
  struct Case {
    DateTime time;
    bool valid;
  };
  // The window includes its start, 2024-01-01, and excludes its end, 2124-01-01; the cases sit on
  // both sides of each edge.
  const Case cases[] = {
      {Utc(2023, 12, 31, 23, 59, 59), false},
      {Utc(2024, 1, 1), true},
      {Utc(2123, 12, 31, 23, 59, 59, 999), true},
      {Utc(2124, 1, 1), false},
      {Utc(1900, 1, 1), false},
  };
  for (const auto& c : cases) {
    if (c.valid) {
      EXPECT_NO_THROW(ValidateDateTime(c.time)) << c.time.ToRoundTripString();
    } else {
      try {
        ValidateDateTime(c.time);
        ADD_FAILURE() << c.time.ToRoundTripString();
      } catch (const core::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Invalid server time");
      }
    }
  }
}

struct ProviderTest : ::testing::Test {
  testsupport::FakeNtpServer ntp;
  testsupport::HttpTestServer http;
  TimeLogCapture log;

  // Each source has its own date, so a result shows where it came from: NTP gives March 2024, the
  // device May 2024 and the time service mostly June 2024.
  ProviderTest() { core::DeviceClock::SetSource([] { return Utc(2024, 5, 1); }); }
  ServerTimeProvider Provider() {
    ServerTimeSettings settings;
    settings.NtpHost = "127.0.0.1";
    settings.NtpPort = ntp.Port();
    settings.TimeServiceUrl = http.Url("/velmora-servertime");
    settings.Timeout = std::chrono::seconds(2);
    return ServerTimeProvider(settings);
  }
  // The provider is a local that lives until the pump has finished the task, so the fetch never
  // outlasts it.
  ServerTimeDto Fetch() {
    auto provider = Provider();
    auto task = provider.FetchServerTimeAsync({});
    EXPECT_TRUE(testsupport::PumpMainThreadUntilComplete(task));
    return task.Result();
  }
};

TEST_F(ProviderTest, NtpAnswerIsUsedWhenValid) {
  ntp.ReplyWithTransmitTime(3920400000u, 1u << 31);
  const auto dto = Fetch();
  EXPECT_TRUE(dto.IsServerTime);
  EXPECT_EQ(dto.Datetime.ToRoundTripString(), "2024-03-26T00:00:00.5000000Z");
  // A valid NTP answer ends the search, so the time service is not contacted at all.
  EXPECT_EQ(http.RequestCount(), 0u);
  EXPECT_EQ(ntp.RequestCount(), 1u);
}

TEST_F(ProviderTest, InvalidNtpAnswerFallsBackToTheTimeService) {
  // One second before the validity window opens, so the packet parses well and is turned down only
  // by the date check.
  ntp.ReplyWithTransmitTime(3913055999u, 0);  // 2023-12-31T23:59:59Z
  http.OnJson("GET", "/velmora-servertime", 200, "{\"datetime\":\"2024-06-01T10:00:00.250Z\",\"isServerTime\":true}");
  const auto dto = Fetch();
  EXPECT_TRUE(dto.IsServerTime);
  EXPECT_EQ(dto.Datetime, Utc(2024, 6, 1, 10, 0, 0, 250));
  EXPECT_EQ(http.RequestCount(), 1u);
  const auto verbose = log.Verbose();
  EXPECT_NE(std::find(verbose.begin(), verbose.end(), "Failed to fetch time from NTP, Invalid server time"),
            verbose.end());
}

TEST_F(ProviderTest, FailedSourcesGiveTheDeviceTime) {
  struct Case {
    int status;
    std::string body;
    DateTime expected;
  };
  // A bad status outweighs a good body, and a date outside the window or unreadable text also ends
  // on the device's 2024-05-01.
  const Case cases[] = {
      {500, "{\"datetime\":\"2024-06-01T10:00:00Z\",\"isServerTime\":true}", Utc(2024, 5, 1)},
      // Without "isServerTime" the answer comes back as read, and is not server time.
      {200, "{\"datetime\":\"2024-06-01T10:00:00Z\"}", Utc(2024, 6, 1, 10)},
      {200, "{\"datetime\":\"2200-01-01T00:00:00Z\",\"isServerTime\":true}", Utc(2024, 5, 1)},
      {200, "not json", Utc(2024, 5, 1)},
  };
  // Three bytes are below the 48 of a full reply, so NTP fails in each case and the time service
  // gets asked.
  ntp.ReplyWithBytes({1, 2, 3});  // too short
  for (const auto& c : cases) {
    http.OnJson("GET", "/velmora-servertime", c.status, c.body);
    const auto dto = Fetch();
    EXPECT_FALSE(dto.IsServerTime) << c.body;
    EXPECT_EQ(dto.Datetime, c.expected) << c.body;
  }
  const auto verbose = log.Verbose();
  EXPECT_NE(std::find(verbose.begin(), verbose.end(),
                      "Failed to fetch time from CloudFunction, Failed to get server time from HTTP server"),
            verbose.end());
}

// Answers from a script: each fetch takes the next answer.
class ScriptedProvider : public IServerTimeProvider {
 public:
  std::vector<ServerTimeDto> answers;
  std::size_t fetches = 0;
  // Returns a finished task, which lets the tests check results right after the call without
  // pumping. Once the script runs out, further fetches fail.
  async::Task<ServerTimeDto> FetchServerTimeAsync(async::CancellationToken) override {
    const ServerTimeDto answer = fetches < answers.size() ? answers[fetches] : ServerTimeDto::CreateFailed();
    ++fetches;
    return async::Task<ServerTimeDto>::FromResult(answer);
  }
};

// Time stands still here unless a test moves it: frame_seconds takes effect through
// frames->Sample(), and retry waits end through timers.Advance().
struct ClockTest : ::testing::Test {
  async::ManualClock timers;
  double frame_seconds = 0;
  std::shared_ptr<FrameClock> frames = std::make_shared<FrameClock>([this] { return frame_seconds; });
  std::shared_ptr<ScriptedProvider> provider = std::make_shared<ScriptedProvider>();
  ClockTest() { core::DeviceClock::SetSource([] { return Utc(2025, 1, 1); }); }
};

TEST_F(ClockTest, FollowsFrameTimeFromDeviceThenFromTheServerAnswer) {
  auto clock = std::make_shared<ServerVelmoraTime>(frames, provider, timers);
  frames->Initialize();
  frame_seconds = 1.5;
  frames->Sample();
  EXPECT_EQ(clock->Utc(), Utc(2025, 1, 1, 0, 0, 1, 500));
  EXPECT_FALSE(clock->IsServerTime());
  // The offset stays zero until server time is known, although the clock already runs 1.5 seconds
  // ahead of the fixed device time.
  EXPECT_EQ(clock->ServerTimeOffset(), TimeSpan::Zero());

  provider->answers = {{Utc(2024, 12, 31, 23, 59), true}};
  auto result = clock->GetOrFetchServerTimeAsync({});
  ASSERT_TRUE(result.IsCompleted());
  EXPECT_TRUE(result.Result().IsServerTime);
  EXPECT_EQ(result.Result().Utc, Utc(2024, 12, 31, 23, 59));
  frame_seconds = 3.5;
  frames->Sample();
  // The answer arrived at frame time 1.5, so at 3.5 the clock reads 23:59:00 plus 2 seconds.
  EXPECT_EQ(clock->Utc(), Utc(2024, 12, 31, 23, 59, 2));
  EXPECT_EQ(clock->Kst(), DateTime::Create(2025, 1, 1, 8, 59, 2));
  // Device time minus server time: 00:00:00 less 23:59:02 of the day before is 58 seconds.
  EXPECT_EQ(clock->ServerTimeOffset(), TimeSpan::FromSeconds(58));
  // Server time known: no further fetch.
  (void)clock->GetOrFetchServerTimeAsync({});
  EXPECT_EQ(provider->fetches, 1u);
}

TEST_F(ClockTest, LoopRetriesEveryFiveSecondsUntilTheFirstSuccess) {
  provider->answers = {ServerTimeDto::CreateFailed(), ServerTimeDto::CreateFailed(), {Utc(2025, 2, 2), true}};
  auto clock = std::make_shared<ServerVelmoraTime>(frames, provider, timers);
  clock->LoopServerTimeCheck();
  EXPECT_EQ(provider->fetches, 1u);
  // The first fetch runs at once and the wait starts after it; 4999 ms must not trigger a retry,
  // and one more millisecond must.
  timers.Advance(std::chrono::milliseconds(4999));
  EXPECT_EQ(provider->fetches, 1u);
  timers.Advance(std::chrono::milliseconds(1));
  EXPECT_EQ(provider->fetches, 2u);
  EXPECT_FALSE(clock->IsServerTime());
  timers.Advance(std::chrono::seconds(5));
  EXPECT_EQ(provider->fetches, 3u);
  EXPECT_TRUE(clock->IsServerTime());
  timers.Advance(std::chrono::seconds(60));
  EXPECT_EQ(provider->fetches, 3u);
  // After the success no timer is left behind, so the loop has ended rather than gone on waiting.
  EXPECT_EQ(timers.PendingCount(), 0u);
}

TEST_F(ClockTest, DisposeEndsTheLoopDuringItsWait) {
  TimeLogCapture log;
  auto clock = std::make_shared<ServerVelmoraTime>(frames, provider, timers);
  clock->LoopServerTimeCheck();
  clock->Dispose();
  // The cancelled wait finishes through the main thread, so its closing lines appear only while
  // that is pumped.
  testsupport::PumpMainThreadUntil([&] { return log.Verbose().size() >= 4; }, std::chrono::seconds(2));
  const auto verbose = log.Verbose();
  // Long enough for six retries of 5 seconds, had the loop survived Dispose.
  timers.Advance(std::chrono::seconds(30));
  EXPECT_EQ(provider->fetches, 1u);
  // Guards the index below, since size() - 2 is unsigned and would wrap on a shorter list.
  ASSERT_GE(verbose.size(), 2u);
  EXPECT_EQ(verbose[verbose.size() - 2], "LoopServerTimeCheck::Operation Canceled");
  EXPECT_EQ(verbose.back(), "LoopServerTimeCheck::Finished periodic server time update...");
}

TEST(VelmoraTimeFacadeTest, StartsOnTheDeviceClock) {
  core::DeviceClock::SetSource([] { return Utc(2026, 7, 8, 1); });
  EXPECT_EQ(VelmoraTime::Utc(), Utc(2026, 7, 8, 1));
  EXPECT_EQ(VelmoraTime::Kst(), DateTime::Create(2026, 7, 8, 10));
  EXPECT_FALSE(VelmoraTime::IsServerTime());
  auto fetched = VelmoraTime::GetOrFetchServerTimeAsync();
  // The fetch completes without pumping and still reports no server time.
  ASSERT_TRUE(fetched.IsCompleted());
  EXPECT_FALSE(fetched.Result().IsServerTime);
}

}  // namespace
}  // namespace bc::support::time
