/*
 * Sets recording doubles into the two static session ports, then takes them out again. A call must
 * reach the object that is set, and with null set it must still return a completed task. The ports
 * keep what they are given between calls, so ending on null also leaves no recorder behind for
 * later tests.
 */
#include <gtest/gtest.h>

#include <memory>

#include "shell/System/match_session_port.h"
#include "shell/System/session_shutdown_port.h"
#include "testsupport/recording_session_ports.h"

namespace bc::shell {
namespace {

// Until the relay and simulation code set theirs, callers must not wait forever.
TEST(SessionPortsTest, DefaultsCompleteAtOnceAndNoneRestoresThem) {
  auto match = std::make_shared<testsupport::RecordingMatchSession>();
  auto runner = std::make_shared<testsupport::RecordingSessionShutdown>();
  MatchSessionPort::Set(match);
  SessionShutdownPort::Set(runner);
  EXPECT_TRUE(MatchSessionPort::DisconnectAsync().IsCompletedSuccessfully());
  EXPECT_TRUE(SessionShutdownPort::ShutdownAll().IsCompletedSuccessfully());
  EXPECT_EQ(match->disconnect.Calls(), 1);
  EXPECT_EQ(runner->shutdown.Calls(), 1);

  MatchSessionPort::Set(nullptr);
  SessionShutdownPort::Set(nullptr);
  EXPECT_TRUE(MatchSessionPort::DisconnectAsync().IsCompletedSuccessfully());
  EXPECT_TRUE(SessionShutdownPort::ShutdownAll().IsCompletedSuccessfully());
  // Still 1 from the first round: the calls made after the reset did not reach the old recorders.
  EXPECT_EQ(match->disconnect.Calls(), 1);
  EXPECT_EQ(runner->shutdown.Calls(), 1);
}

}  // namespace
}  // namespace bc::shell
