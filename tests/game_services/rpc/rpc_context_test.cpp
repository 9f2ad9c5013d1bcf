/*
 * Drives whole backend calls frame by frame against a scripted server and checks how often each is
 * sent, how long it waits and what the player sees. Call starts the context with or without the
 * loading popup, and the context runs Attempt for each try. Answers are scripted per route and
 * used up in order, so they must be in place before the call starts. Time passes only through
 * RunFrames, which makes a wait an exact number of frames.
 */
#include "game_services/rpc_context/rpc_context.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game_services/rpc/all_game_rpcs.h"
#include "platform/async/forget.h"
#include "shell/UI/Popup/loading_popup.h"
#include "shell/UI/Popup/system_popup.h"
#include "tests/shell/UI/Popup/popup_texts_fixture.h"
#include "testsupport/fake_game_requester.h"

namespace bc::game_services {
namespace {

constexpr int kTwoSeconds = 120;  // frames of 1/60 s

// One attempt of contract I: a fresh default request through the context's sender.
template <typename I>
async::Task<std::optional<typename I::Response>> Attempt(RpcContext<I>& context) {
  // Asked for inside the attempt, not once outside, so a retry can reach a backend client that was
  // replaced during the wait.
  auto sender = context.Rpc();
  // Sender and pending task are locals of the coroutine and so stay alive until the reply is
  // there.
  auto pending = sender->GetResponse(typename I::Request{});
  co_return co_await pending;
}

// Chooses between Start and Start_Noloading, and whether the final code is left without
// presentation.
struct Options {
  bool loading = true;
  bool skipHandle = false;
};

class RpcContextTest : public shell::test::PopupTextsFixture {
 public:
  // Reduces the contract's response to its error code, so that calls of different contracts share
  // one task type and fit in one table. The callback and the attempt are locals of this coroutine
  // and live until the awaited call ends.
  template <typename I>
  async::Task<shell::OriginResponse> Call(Options options) {
    // Collects the exception instead of rethrowing it, so the call goes on to its own failure
    // result.
    RpcExceptionCallback onException = [this](std::exception_ptr error) { exceptions.push_back(error); };
    auto attempt = [](RpcContext<I>& context) { return Attempt<I>(context); };
    auto call = options.loading ? RpcContext<I>::Start(onException, attempt, options.skipHandle)
                                : RpcContext<I>::Start_Noloading(onException, attempt, options.skipHandle);
    auto response = co_await call;
    co_return shell::OriginResponse(response.errorCode);
  }

 protected:

  bool LoadingShown() const { return popups_.GetOpenPopup<shell::LoadingPopup>() != nullptr; }
  std::string Toast() const { return root_.toast->toast->text->text; }
  // Frames until `task` completes, at most `limit`.
  template <typename Task>
  int FramesUntilDone(const Task& task, int limit = 1000) {
    // Gives 0 for a task that is already complete, and the limit itself for one that does not
    // finish in time.
    int frames = 0;
    while (!task.IsCompleted() && frames < limit) {
      RunFrames(1);
      ++frames;
    }
    return frames;
  }

  // Built on the root of the base fixture, which is constructed before the members of this class.
  testsupport::FakeGameServer server{root_};
  std::vector<std::exception_ptr> exceptions;
};

TEST_F(RpcContextTest, RetriesWaitsLogsAndPresentsByTheAnswer) {
  struct Case {
    const char* name;
    std::string route;
    std::vector<std::string> answers;  // "" is a reply without a response
    std::function<async::Task<shell::OriginResponse>(RpcContextTest&)> call;
    int runs;
    int frames;
    std::int32_t code;
    std::string toast;  // the presentation, when the code has one
  };
  const std::string create = "ICreateRoomRpc/GetResponse";
  const std::string backup = "IBackupRoomInfoRpc/GetResponse";
  const std::string check = "ICheckPlayingRoomRpc/GetResponse";
  const std::string loadAll = "ILoadAllUserDataRpc/GetResponse";
  const std::string buy = "IBuyProductRpc/GetResponse";
  // The type_identity argument carries the contract as a value, and decltype takes it out again
  // for Call. Options are captured by value because the returned function runs later, in the loop
  // below.
  const auto start = [](auto rpc, Options options = {}) {
    return [options](RpcContextTest& test) { return test.Call<typename decltype(rpc)::type>(options); };
  };
  // A wait follows each retryable answer, the last one included: three TryAgain answers give 3 *
  // 120 = 360 frames before the toast, while one such answer followed by a success gives 120.
  const std::vector<Case> cases{
      {"three TryAgain answers: three runs, three waits, one presentation", create,
       {R"({"errorCode":2000})", R"({"errorCode":2000})", R"({"errorCode":2000})"},
       start(std::type_identity<ICreateRoomRpc>{}), 3, 3 * kTwoSeconds, 2000, "TryAgain"},
      {"not connected, then success", create, {R"({"errorCode":1})", R"({"errorCode":0})"}, start(std::type_identity<ICreateRoomRpc>{}),
       2, kTwoSeconds, 0, ""},
      {"a time-out of the load-all read is retried", loadAll, {R"({"errorCode":18})", R"({"errorCode":0})"},
       start(std::type_identity<ILoadAllUserDataRpc>{}, {.loading = false}), 2, kTwoSeconds, 0, ""},
      {"a time-out of a purchase is not: it may have been carried out", buy, {R"({"errorCode":18})"},
       start(std::type_identity<IBuyProductRpc>{}), 1, 0, 18, ""},
      {"nor is a time-out of the room backup", backup, {R"({"errorCode":18})"},
       start(std::type_identity<IBackupRoomInfoRpc>{}), 1, 0, 18, ""},
      {"a network failure is not retried", check, {R"({"errorCode":16})"},
       start(std::type_identity<ICheckPlayingRoomRpc>{}, {.loading = false}), 1, 0, 16, ""},
      {"a refusal is not retried", create, {R"({"errorCode":2001})"}, start(std::type_identity<ICreateRoomRpc>{}), 1, 0, 2001,
       "NotEnoughResource"},
      {"skipHandle presents nothing", create, {R"({"errorCode":2001})"},
       start(std::type_identity<ICreateRoomRpc>{}, {.skipHandle = true}), 1, 0, 2001, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the answers and recorded requests of the previous case, so the request count below
    // belongs to this case alone.
    server.requester = {};
    for (const auto& answer : c.answers) server.requester.Answer(c.route, answer);
    // A toast left over from the previous case would fail the check inside the loop.
    root_.toast->toast->text->text.clear();
    auto call = c.call(*this);
    int frames = 0;
    // Steps by hand instead of with FramesUntilDone, because the toast must still be empty before
    // each frame. A call that needs no wait is complete at once and skips the loop with 0 frames.
    while (!call.IsCompleted() && frames < 1000) {
      EXPECT_EQ(Toast(), "") << "presented before the last answer, frame " << frames;
      RunFrames(1);
      ++frames;
    }
    ASSERT_TRUE(call.IsCompletedSuccessfully());
    EXPECT_EQ(frames, c.frames);
    EXPECT_EQ(call.Result().errorCode, c.code);
    EXPECT_EQ(server.requester.RequestsOn(c.route).size(), static_cast<std::size_t>(c.runs));
    EXPECT_EQ(Toast(), c.toast.empty() ? "" : c.toast);
    EXPECT_FALSE(LoadingShown());
    EXPECT_TRUE(exceptions.empty());
  }
}

TEST_F(RpcContextTest, LogsTheFinalAnswerOnlyAndTheJsonWithoutTheLoadingPopup) {
  const std::string route = "ICheckPlayingRoomRpc/GetResponse";
  // Answers queue up per route: the first attempt gets the time-out 18, the second the success
  // below.
  server.requester.AnswerCode(route, 18);
  server.requester.Answer(route, R"({"errorCode":0,"roomName":"r","region":"eu"})");
  auto call = Call<ICheckPlayingRoomRpc>({.loading = false});
  EXPECT_EQ(FramesUntilDone(call), kTwoSeconds);
  EXPECT_TRUE(Logged(R"(Handling : ICheckPlayingRoomRpc, {"errorCode":0,"Ok":true,"GameErrorCode":0,)"
                     R"("roomName":"r","region":"eu"})"));
  EXPECT_FALSE(Logged("\"errorCode\":18"));
  // Asking the context for the sender on each attempt does not build a new one while the server
  // stays the same.
  EXPECT_EQ(server.getter.SendersBuilt(), 1) << "one sender for both attempts";

  server.requester.AnswerCode("ICreateRoomRpc/GetResponse", 0);
  auto loading = Call<ICreateRoomRpc>({});
  // A first answer that needs no retry and no presentation completes the call without a single
  // frame.
  ASSERT_TRUE(loading.IsCompletedSuccessfully());
  EXPECT_TRUE(Logged("Handling : ICreateRoomRpc"));
  // The comma and space would introduce the JSON, so their absence tells the short form from the
  // long one.
  EXPECT_FALSE(Logged("Handling : ICreateRoomRpc, "));
}

TEST_F(RpcContextTest, EachAttemptAsksTheRootForTheSenderAnew) {
  const std::string route = "ICreateRoomRpc/GetResponse";
  server.requester.AnswerCode(route, 2000);
  auto call = Call<ICreateRoomRpc>({});
  // Takes the root over after the first request was sent, so the old server keeps one request and
  // the retry goes to the new one.
  testsupport::FakeGameServer reconnected{root_};  // a new backend client while the call waits
  reconnected.requester.AnswerCode(route, 0);
  EXPECT_EQ(FramesUntilDone(call), kTwoSeconds);
  EXPECT_EQ(call.Result().errorCode, 0);
  EXPECT_EQ(server.requester.RequestsOn(route).size(), 1u);
  EXPECT_EQ(reconnected.requester.RequestsOn(route).size(), 1u);
}

TEST_F(RpcContextTest, WaitsCountUnscaledTimeWhateverTheTimeScale) {
  // At a tenth of the speed a wait in scaled time would need 120 / 0.1 = 1200 frames, beyond the
  // 1000 that FramesUntilDone allows.
  engine_->Time().SetTimeScale(0.1);
  const std::string route = "ICreateRoomRpc/GetResponse";
  server.requester.AnswerCode(route, 2000);
  server.requester.AnswerCode(route, 0);
  auto call = Call<ICreateRoomRpc>({});
  EXPECT_EQ(FramesUntilDone(call), kTwoSeconds);
  EXPECT_EQ(call.Result().errorCode, 0);
}

TEST_F(RpcContextTest, AFailureInsideTheCallIsFatalWithoutPresentation) {
  const std::string route = "IGameStartRpc/GetResponse";
  struct Case {
    const char* name;
    // Run inside the loop, so each case scripts its reply right before its own call.
    std::function<void()> script;
  };
  const std::vector<Case> cases{
      {"a reply without a response", [&] { server.requester.Answer(route, "null"); }},
      {"an empty reply", [&] { server.requester.Answer(route, ""); }},
      {"a requester that throws",
       [&] { server.requester.Throw(route, std::make_exception_ptr(std::runtime_error("socket gone"))); }},
      {"a reply that is not JSON", [&] { server.requester.Answer(route, "{oops"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Exceptions, log and toast outlast a call; without clearing them, one case would count or
    // find what an earlier one left.
    exceptions.clear();
    capture_.Clear();
    root_.toast->toast->text->text.clear();
    c.script();
    auto call = Call<IGameStartRpc>({});
    // Complete without a frame, so these failures are not retried, and the task itself does not
    // fail: the caller sees the code -1 instead.
    ASSERT_TRUE(call.IsCompletedSuccessfully());
    EXPECT_EQ(call.Result().errorCode, -1);
    EXPECT_EQ(exceptions.size(), 1u);
    EXPECT_TRUE(Logged("rpc error : IGameStartRpc"));
    EXPECT_EQ(Toast(), "") << "the presenter would have shown -1";
    EXPECT_FALSE(LoadingShown());
  }
}

TEST_F(RpcContextTest, TheLoadingPopupStaysUntilThePresenterIsDone) {
  server.requester.AnswerCode("ICreateRoomRpc/GetResponse", 3005);  // a system popup to confirm
  auto call = Call<ICreateRoomRpc>({});
  // Gives the presenter time to open its popup; the call then stays pending until the player
  // confirms.
  RunFrames(3);
  auto* dialog = popups_.GetOpenPopup<shell::SystemPopup>();
  ASSERT_NE(dialog, nullptr);
  // Both popups are open at this point, since the loading popup is hidden after the presentation
  // and not before it.
  EXPECT_TRUE(LoadingShown());
  EXPECT_FALSE(call.IsCompleted());
  dialog->confirmButton->Click();
  RunFrames(2);
  ASSERT_TRUE(call.IsCompletedSuccessfully());
  EXPECT_EQ(call.Result().errorCode, 3005);
  EXPECT_FALSE(LoadingShown());
}

TEST_F(RpcContextTest, AThrowingExceptionCallbackReachesTheCallerWithThePopupHidden) {
  server.requester.Answer("ICreateRoomRpc/GetResponse", "null");
  // Throws out of the handler itself, unlike the callback in Call, which only stores the
  // exception.
  RpcExceptionCallback rethrow = [](std::exception_ptr error) { std::rethrow_exception(error); };
  auto attempt = [](RpcContext<ICreateRoomRpc>& context) { return Attempt<ICreateRoomRpc>(context); };
  auto call = RpcContext<ICreateRoomRpc>::Start(rethrow, attempt);
  ASSERT_TRUE(call.IsCompleted());
  // Completed but failed: the callback's exception ends up in the task, in place of a response
  // with code -1.
  EXPECT_FALSE(call.IsCompletedSuccessfully());
  EXPECT_FALSE(LoadingShown());
  // The error line is not written when the callback throws.
  EXPECT_FALSE(Logged("rpc error : ICreateRoomRpc"));
}

}  // namespace
}  // namespace bc::game_services
