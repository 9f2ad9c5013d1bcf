/*
 * Starts the time package against a fake NTP server and checks that the facade serves the clock
 * that Run returns. The clock then has to move with engine steps alone.
 */
#include <gtest/gtest.h>

#include "platform/async/manual_clock.h"
#include "platform/core/device_clock.h"
#include "platform/engine/engine.h"
#include "support/time/time_start_up.h"
#include "support/time/velmora_time.h"
#include "testsupport/fake_ntp_server.h"
#include "testsupport/main_thread_pump.h"

namespace bc::support::time {
namespace {

TEST(TimeStartUpTest, InstallsTheServerClockAndFollowsEngineFrames) {
  testsupport::FakeNtpServer ntp;
  ntp.ReplyWithTransmitTime(3920400000u, 0);  // 2024-03-26T00:00:00Z
  core::DeviceClock::SetSource([] { return core::DateTime::Create(2024, 3, 1, 0, 0, 0, 0, core::DateTimeKind::Utc); });
  async::ManualClock timers;
  engine::Engine::Options options;
  options.clock = &timers;
  engine::Engine engine(options);

  ServerTimeSettings settings;
  settings.NtpPort = ntp.Port();
  auto started = TimeStartUp::Run(engine, settings);
  EXPECT_EQ(VelmoraTime::Current(), started.clock);
  // The device clock says March 1 and the server March 26, so the date read next can come only
  // from the NTP answer.
  ASSERT_TRUE(testsupport::PumpMainThreadUntil([] { return VelmoraTime::IsServerTime(); }));
  EXPECT_EQ(VelmoraTime::Utc(), core::DateTime::Create(2024, 3, 26, 0, 0, 0, 0, core::DateTimeKind::Utc));

  // A step of 1.25 seconds moves the clock by the same amount, without a second NTP request.
  engine.Step(1.25);
  EXPECT_EQ(VelmoraTime::Utc(), core::DateTime::Create(2024, 3, 26, 0, 0, 1, 250, core::DateTimeKind::Utc));
  EXPECT_EQ(ntp.RequestCount(), 1u);
  started.clock->Dispose();
}

}  // namespace
}  // namespace bc::support::time
