/*
 * Raises pause, focus and quit through the driver and checks who hears them. Handlers run in the
 * order the driver raises events, a throwing handler does not stop the next one, and the
 * subscriber lists are static state that a client scope swaps and ResetAllStatics clears.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/client_scope.h"
#include "platform/core/statics.h"
#include "platform/engine/application_life_cycle.h"
#include "tests/platform/async/error_capture.h"

namespace bc::engine {
namespace {

using Driver = ApplicationLifeCycleDriver;

TEST(ApplicationLifeCycle, DriverRaisesEachCallbackWithItsState) {
  std::vector<std::string> seen;
  ApplicationLifeCycle::PauseChanged().Add([&](bool paused) { seen.push_back(paused ? "pause" : "unpause"); });
  ApplicationLifeCycle::FocusChanged().Add([&](bool focused) { seen.push_back(focused ? "focus" : "blur"); });
  ApplicationLifeCycle::Quitting().Add([&] { seen.push_back("quit"); });
  Driver::SimulatePause(true);
  Driver::SimulateFocus(false);
  Driver::SimulatePause(false);
  Driver::SimulateFocus(true);
  Driver::SimulateQuit();
  EXPECT_EQ(seen, (std::vector<std::string>{"pause", "blur", "unpause", "focus", "quit"}));
}

TEST(ApplicationLifeCycle, AThrowingHandlerIsReportedAndTheOthersStillRun) {
  // Has to exist before the quit is raised, because the handler's exception goes to the error
  // reporter and not to the caller.
  async::testing::ErrorCapture errors;
  int later = 0;
  ApplicationLifeCycle::Quitting().Add([] { throw std::runtime_error("quit handler broke"); });
  ApplicationLifeCycle::Quitting().Add([&] { ++later; });
  Driver::SimulateQuit();
  EXPECT_EQ(later, 1);
  EXPECT_EQ(errors.Messages(), std::vector<std::string>{"quit handler broke"});
}

TEST(ApplicationLifeCycle, SubscribersResetAndSwapWithTheirClient) {
  int outside = 0;
  int inside = 0;
  ApplicationLifeCycle::PauseChanged().Add([&](bool) { ++outside; });
  {
    core::ClientScope client;
    // While this object lives, the client's own subscriber list is in place, so the outer handler
    // is not called.
    core::ClientScope::Inside in(client);
    ApplicationLifeCycle::PauseChanged().Add([&](bool) { ++inside; });
    Driver::SimulatePause(true);  // only the client's own subscriber
  }
  // The outer list is back after the block: outside goes to 1 and inside stays at 1.
  Driver::SimulatePause(true);
  EXPECT_EQ(inside, 1);
  EXPECT_EQ(outside, 1);
  core::ResetAllStatics();
  // The reset dropped the subscriber, so this pause leaves outside at 1.
  Driver::SimulatePause(true);
  EXPECT_EQ(outside, 1);
}

}  // namespace
}  // namespace bc::engine
