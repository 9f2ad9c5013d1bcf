/*
 * Runs callable cloud functions over HTTP against a fake server and checks the address, the body
 * and the error codes. The settings belong to the process, not to a call: the fixture points them
 * at the fake, and a test that needs another address or project sets them again before it calls.
 * Call pumps the main thread until the task ends, and ErrorCodeOf then turns a failure into its
 * code: the HTTP status if the server answered, 0 if no answer was had.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/net/http_listener.h"
#include "platform/sdk/cloud/http_cloud_sdk.h"
#include "testsupport/main_thread_pump.h"
#include "testsupport/settings_function_fake.h"

namespace bc::sdk::cloud {
namespace {

class CloudFunctionsTest : public ::testing::Test {
 protected:
  CloudFunctionsTest() : fake_("proj-1", "us-central1", "settings_fn") {
    CloudSdk::SetSettings({fake_.BaseAddress(), "proj-1"});
  }

  static async::Task<CallableResult> Call(std::string region, std::string name) {
    auto task = CloudApp::DefaultInstance().Functions(std::move(region)).Callable(std::move(name)).CallAsync();
    // ASSERT cannot be used in a function that returns a value, so a call that never ends is
    // reported here and its task is still handed back.
    EXPECT_TRUE(testsupport::PumpMainThreadUntilComplete(task));
    return task;
  }

  static int ErrorCodeOf(const async::Task<CallableResult>& task) {
    try {
      task.Result();
    } catch (const CloudException& error) {
      return error.ErrorCode();
    }
    // Reached only when the task succeeded; -1 matches none of the expected codes. An exception of
    // another type is not caught and fails the test itself.
    ADD_FAILURE() << "the call did not fail with CloudException";
    return -1;
  }

  testsupport::SettingsFunctionFake fake_;
};

TEST_F(CloudFunctionsTest, PostsNoArgumentToTheProjectRegionAndNameAndReturnsTheBodyAsText) {
  fake_.SetDocument(R"({"AppVersions":{}})");
  auto task = Call("us-central1", "settings_fn");
  ASSERT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_EQ(task.Result().ToString(), R"({"AppVersions":{}})");
  EXPECT_EQ(fake_.CallCount(), 1);
  EXPECT_EQ(fake_.LastBody(), "{}");
  EXPECT_EQ(CloudApp::DefaultInstance().ProjectId(), "proj-1");
}

TEST_F(CloudFunctionsTest, AnErrorStatusOrAWrongPathFailsWithThatStatus) {
  auto wrong_region = Call("europe-west1", "settings_fn");
  EXPECT_EQ(ErrorCodeOf(wrong_region), 404);
  fake_.SetStatus(500);
  auto failing = Call("us-central1", "settings_fn");
  EXPECT_EQ(ErrorCodeOf(failing), 500);
  // Two calls were made, but the one answered with 404 never reached the function, so only the 500
  // counts.
  EXPECT_EQ(fake_.CallCount(), 1);
}

TEST_F(CloudFunctionsTest, NoServerFailsWithCodeZero) {
  std::string closed_address;
  {
    // The listener takes a real port and gives it up at the end of the block, which leaves a
    // well-formed address with nobody listening.
    net::HttpListener gone([](const net::ListenerRequest&) { return net::ListenerResponse{}; });
    closed_address = gone.BaseAddress();
  }
  CloudSdk::SetSettings({closed_address, "proj-1"});
  auto task = Call("us-central1", "settings_fn");
  EXPECT_EQ(ErrorCodeOf(task), 0);
}

TEST_F(CloudFunctionsTest, AMissingProjectIdFailsBeforeAnyCall) {
  CloudSdk::SetSettings({fake_.BaseAddress(), ""});
  auto task = Call("us-central1", "settings_fn");
  EXPECT_EQ(ErrorCodeOf(task), 0);
  EXPECT_EQ(fake_.CallCount(), 0);
}

TEST_F(CloudFunctionsTest, NamesAreEncodedAsSingleSegmentsAndTheDriverSetsTheDependencyStatus) {
  EXPECT_EQ(CallableUrl({"http://127.0.0.1:9/base/", "p"}, "r/x", "a b"), "http://127.0.0.1:9/base/p/r%2Fx/a%20b");
  auto sdk = std::make_shared<HttpCloudSdk>();
  CloudSdk::Set(sdk);
  // The driver works on the same object that was just installed, so the app's check reports this
  // status.
  CloudSdkDriver(*sdk).SetDependencyStatus(DependencyStatus::ServicesOutdated);
  auto check = CloudApp::DefaultInstance().CheckAndFixDependenciesAsync();
  ASSERT_TRUE(testsupport::PumpMainThreadUntilComplete(check));
  EXPECT_EQ(check.Result(), DependencyStatus::ServicesOutdated);
  EXPECT_EQ(core::EnumToString(check.Result()), "ServicesOutdated");
}

}  // namespace
}  // namespace bc::sdk::cloud
