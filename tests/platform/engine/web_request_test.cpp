/*
 * Drives WebRequest against a loopback HttpListener, or a port with no listener, and checks the
 * result, status, body and error it ends with. Completion is delivered through the main thread, so
 * each test sends, pumps that thread until the task is complete, and reads the outcome afterwards.
 */
#include <gtest/gtest.h>

#include <boost/asio/ip/tcp.hpp>

#include <future>

#include "platform/async/cancellation_token_source.h"
#include "platform/async/main_thread_context.h"
#include "platform/core/errors.h"
#include "platform/engine/web_request.h"
#include "platform/net/http_listener.h"
#include "testsupport/main_thread_pump.h"

namespace bc::engine {
namespace {

using testsupport::PumpMainThreadUntilComplete;

TEST(WebRequestTest, CompletesOnTheMainThreadWithTheAnswer) {
  // The handler mirrors the request, its method in a header and its body or "none" as the answer,
  // so the client side can see what arrived.
  net::HttpListener listener([](const net::ListenerRequest& request) {
    net::ListenerResponse response;
    response.status = request.path == "/gone" ? 404 : 200;
    response.headers.Set("X-Method", request.method);
    response.body = request.body.empty() ? "none" : request.body;
    return response;
  });
  WebRequest put(listener.BaseAddress() + "/ok", "PUT");
  put.SetUploadData("{\"a\":1}", "application/json");
  put.SetRequestHeader("X-Test", "1");
  auto task = put.SendWebRequest();
  EXPECT_FALSE(put.IsDone());  // nothing arrives before the main thread drains
  ASSERT_TRUE(PumpMainThreadUntilComplete(task));
  EXPECT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_EQ(put.Result(), WebRequestResult::Success);
  EXPECT_EQ(put.ResponseCode(), 200);
  EXPECT_EQ(put.DownloadedData(), "{\"a\":1}");
  EXPECT_EQ(put.ResponseHeaders().Get("X-Method"), "PUT");
  // A request object is good for one send; a second throws even though the first has finished.
  EXPECT_THROW((void)put.SendWebRequest(), core::InvalidOperationException);

  WebRequest gone(listener.BaseAddress() + "/gone", "GET");
  auto gone_task = gone.SendWebRequest();
  ASSERT_TRUE(PumpMainThreadUntilComplete(gone_task));
  // A 404 changes the result kind, but its status and body stay readable.
  EXPECT_EQ(gone.Result(), WebRequestResult::ProtocolError);
  EXPECT_EQ(gone.ResponseCode(), 404);
  EXPECT_EQ(gone.DownloadedData(), "none");
}

TEST(WebRequestTest, CancelledTokenAbortsAndEndsCanceled) {
  // Holds the handler back so that no answer can arrive before the cancel. If an assertion leaves
  // the test early, the listener is destroyed before this promise, and the ten-second bound is
  // what lets the handler finish.
  std::promise<void> release;
  auto released = release.get_future().share();
  net::HttpListener stalled([released](const net::ListenerRequest&) {
    released.wait_for(std::chrono::seconds(10));
    return net::ListenerResponse{};
  });
  async::CancellationTokenSource source;
  WebRequest request(stalled.BaseAddress() + "/", "GET");
  auto task = request.SendWebRequest(source.Token());
  source.Cancel();
  ASSERT_TRUE(PumpMainThreadUntilComplete(task));
  EXPECT_TRUE(task.IsCanceled());
  EXPECT_EQ(request.ResponseCode(), 0);
  EXPECT_EQ(request.Error(), "Request aborted");
  release.set_value();
}

TEST(WebRequestTest, UnreachableHostIsAConnectionError) {
  boost::asio::io_context io;
  std::uint16_t port = 0;
  {
    // Port 0 asks the system for a free port. Leaving the block closes the acceptor, so the
    // request below finds nothing listening there.
    boost::asio::ip::tcp::acceptor probe(io, {boost::asio::ip::address_v4::loopback(), 0});
    port = probe.local_endpoint().port();
  }
  WebRequest request("http://127.0.0.1:" + std::to_string(port) + "/", "GET");
  auto task = request.SendWebRequest();
  ASSERT_TRUE(PumpMainThreadUntilComplete(task));
  // A connection failure is carried by Result and Error while the task itself ends successfully,
  // unlike the cancelled request above.
  EXPECT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_EQ(request.Result(), WebRequestResult::ConnectionError);
  EXPECT_EQ(request.ResponseCode(), 0);
  EXPECT_TRUE(request.DownloadedData().empty());
  EXPECT_FALSE(request.Error().empty());
}

}  // namespace
}  // namespace bc::engine
