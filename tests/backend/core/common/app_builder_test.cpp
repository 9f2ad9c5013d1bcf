/*
 * Tests the AppBuilder base through a small subclass whose service collection is a log of strings.
 * A build runs the pre-build hook, the service steps one after another, the creation of the app
 * and then the application steps, and the log shows that order. The other tests pin what is
 * refused: a second build, steps that come too late, empty functions and a second context of one
 * type.
 */
#include "backend/core/common/app_builder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/async/task_completion_source.h"
#include "platform/core/errors.h"

namespace bc::backend {
namespace {

using Log = std::vector<std::string>;

// Points at the builder's log, so application steps write to the same list as service steps; the
// builder must outlive the app.
struct TestApp {
  Log* log;
};

// The service collection is the log itself, so steps show what they got.
class TestBuilder : public AppBuilder<TestApp, TestBuilder, Log> {
 public:
  Log log;
  // Optional: when empty, the pre-build stage just logs its own entry.
  std::function<void(TestBuilder&)> pre_build;
  bool fail_create = false;

 protected:
  Log& Services() override { return log; }
  std::shared_ptr<TestApp> CreateInstance() override {
    // Throws before the log entry, so "create" appears only for an app that was really made.
    if (fail_create) throw std::runtime_error("create failed");
    log.push_back("create");
    return std::make_shared<TestApp>(TestApp{&log});
  }
  async::Task<void> PreBuildAsync() override {
    log.push_back("pre-build");
    if (pre_build) pre_build(*this);
    return async::CompletedTask();
  }
};

// Turns the expected exception into its text, or "no error" when nothing is thrown. Exceptions of
// other types pass through and fail the test.
template <typename Call>
std::string InvalidOperationMessage(Call call) {
  try {
    call();
  } catch (const core::InvalidOperationException& e) {
    return e.what();
  }
  return "no error";
}

TEST(AppBuilder, StepsRunInOrderEachAfterThePrevious) {
  TestBuilder builder;
  // Holds the first service step open, so the test can look at the log and add a step in the
  // middle of the build.
  async::TaskCompletionSource<> gate;
  builder
      .ConfigureServices([&gate](Log& services, TestBuilder&) -> async::Task<void> {
        services.push_back("services 1 start");
        co_await gate.GetTask();
        services.push_back("services 1 end");
      })
      .ConfigureServices([](Log& services, TestBuilder&) { services.push_back("services 2"); })
      .ConfigureApp([](TestApp& app) { app.log->push_back("app 1"); })
      .ConfigureApp([](TestApp& app) -> async::Task<void> {
        app.log->push_back("app 2");
        co_return;
      });
  builder.pre_build = [](TestBuilder& self) {
    // Joins the end of the list, after the two steps registered before the build.
    self.ConfigureServices([](Log& services, TestBuilder&) { services.push_back("added in pre-build"); });
  };
  // Comes back as soon as the first step waits on the gate, which leaves two entries in the log.
  auto built = builder.BuildAsync();
  EXPECT_EQ(builder.log, (Log{"pre-build", "services 1 start"}));
  builder.ConfigureServices([](Log& services, TestBuilder&) { services.push_back("added while running"); });
  // Opening the gate resumes the build inline, so the task is already complete on the next line.
  gate.TrySetResult();
  ASSERT_TRUE(built.IsCompletedSuccessfully());
  EXPECT_EQ(built.Result()->log, &builder.log);
  EXPECT_EQ(builder.log, (Log{"pre-build", "services 1 start", "services 1 end", "services 2", "added in pre-build",
                              "added while running", "create", "app 1", "app 2"}));
  EXPECT_EQ(builder.CurrentState(), TestBuilder::State::Finished);
}

TEST(AppBuilder, BuildsOnceEvenWhenTheBuildFailed) {
  enum class Failing { Nothing, ServiceStep, Create, AppStep };
  for (const Failing failing : {Failing::Nothing, Failing::ServiceStep, Failing::Create, Failing::AppStep}) {
    TestBuilder builder;
    builder.fail_create = failing == Failing::Create;
    builder.ConfigureServices([failing](Log&, TestBuilder&) {
      if (failing == Failing::ServiceStep) throw std::runtime_error("step failed");
    });
    builder.ConfigureServices([](Log& services, TestBuilder&) { services.push_back("later step"); });
    builder.ConfigureApp([failing](TestApp&) {
      if (failing == Failing::AppStep) throw std::runtime_error("step failed");
    });
    auto first = builder.BuildAsync();
    // A failure travels in the returned task; the call to BuildAsync itself does not throw.
    EXPECT_EQ(first.IsFaulted(), failing != Failing::Nothing);
    if (failing == Failing::ServiceStep) {
      EXPECT_EQ(builder.log, Log{"pre-build"}) << "the later step did not run";
    }
    // A failed build uses up the builder just as a successful one does.
    EXPECT_EQ(InvalidOperationMessage([&] { builder.BuildAsync().Result(); }), "already called");
  }
}

TEST(AppBuilder, RefusesLateAndMissingSteps) {
  TestBuilder builder;
  builder.BuildAsync().Result();
  EXPECT_EQ(InvalidOperationMessage([&] { builder.ConfigureServices([](Log&, TestBuilder&) {}); }),
            "already configured");
  EXPECT_EQ(InvalidOperationMessage([&] { builder.ConfigureApp([](TestApp&) {}); }), "already configured");
  // The asynchronous application step is still appended; it never runs.
  builder.ConfigureApp([](TestApp&) { return async::CompletedTask(); });

  // A new builder, so the errors below come from the empty functions and not from a finished
  // build.
  TestBuilder fresh;
  EXPECT_THROW(fresh.ConfigureServices(TestBuilder::ConfigureServicesAsyncDelegate{}), core::ArgumentNullException);
  EXPECT_THROW(fresh.ConfigureApp(std::function<void(TestApp&)>{}), core::ArgumentNullException);
  EXPECT_THROW(fresh.GetOrAddBuildingContext<int>(std::function<std::shared_ptr<int>()>{}),
               core::ArgumentNullException);
}

struct Shared {
  int value = 7;
};

TEST(AppBuilder, BuildingContextsByType) {
  TestBuilder builder;
  std::shared_ptr<Shared> found;
  EXPECT_FALSE(builder.TryGetBuildingContext(found));
  EXPECT_EQ(found, nullptr);
  EXPECT_NE(InvalidOperationMessage([&] { builder.GetBuildingContext<Shared>(); }).find("not exist `"),
            std::string::npos);

  const auto added = builder.GetOrAddBuildingContext<Shared>();
  EXPECT_EQ(builder.GetBuildingContext<Shared>(), added);
  // An existing entry wins: the result is the object added before, not one made by the factory.
  EXPECT_EQ(builder.GetOrAddBuildingContext<Shared>([] { return std::make_shared<Shared>(); }), added);
  // AddBuildingContext is the strict form and throws where GetOrAddBuildingContext would return
  // the existing entry.
  EXPECT_THROW(builder.AddBuildingContext(std::make_shared<Shared>()), core::ArgumentException);

  // Each type has its own entry.
  std::shared_ptr<int> number;
  EXPECT_FALSE(builder.TryGetBuildingContext(number));
  builder.AddBuildingContext(std::make_shared<int>(3));
  // Stops the test on failure, because the next line dereferences the pointer.
  ASSERT_TRUE(builder.TryGetBuildingContext(number));
  EXPECT_EQ(*number, 3);
  EXPECT_EQ(builder.GetBuildingContext<Shared>(), added);
}

}  // namespace
}  // namespace bc::backend
