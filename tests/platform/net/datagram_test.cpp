/*
 * Runs a UDP exchange, host name resolution and an ICMP echo on the shared I/O thread while the
 * test thread blocks for each result. Those calls report through a completion callback, which
 * Await turns into a return value by way of a promise.
 */
#include <gtest/gtest.h>

#include <boost/asio/ip/udp.hpp>

#include <future>
#include <thread>

#include "platform/net/icmp_echo.h"
#include "platform/net/io_thread.h"
#include "platform/net/udp_exchange.h"

namespace bc::net {
namespace {

namespace asio = boost::asio;
constexpr auto kWait = std::chrono::seconds(10);

// Result must be named by the caller, as it cannot be deduced from Start. The callback refers to a
// promise in this frame; get waits for it even after a missed deadline, so the promise stays alive
// until it is set.
template <typename Result, typename Start>
Result Await(Start start) {
  std::promise<Result> promise;
  auto future = promise.get_future();
  start([&promise](Result r) { promise.set_value(std::move(r)); });
  EXPECT_EQ(future.wait_for(kWait), std::future_status::ready);
  return future.get();
}

TEST(DatagramTest, ExchangesOneDatagramAndTimesOutOnSilence) {
  asio::io_context io;
  asio::ip::udp::socket server(io, {asio::ip::address_v4::loopback(), 0});
  const auto endpoint = server.local_endpoint();
  std::thread answer([&server] {
    std::array<std::uint8_t, 64> buffer{};
    asio::ip::udp::endpoint from;
    const std::size_t n = server.receive_from(asio::buffer(buffer), from);
    // The first byte is replaced by the size received, so the request {1, 2, 3} comes back as 3,
    // 2, 3, 0 and proves that all three bytes arrived.
    buffer[0] = static_cast<std::uint8_t>(n);
    server.send_to(asio::buffer(buffer.data(), 4), from);
  });
  auto reply = Await<DatagramResult>([&](auto done) {
    ExchangeDatagram(IoThread::Shared().Context(), endpoint, {1, 2, 3}, std::chrono::seconds(5), 48, done);
  });
  answer.join();
  EXPECT_EQ(reply.outcome, NetOutcome::Success);
  ASSERT_EQ(reply.reply.size(), 4u);
  EXPECT_EQ(reply.reply[0], 3);

  // The server thread has ended but its socket is still open, so this datagram is accepted and
  // never answered: silence, not a refusal.
  auto silent = Await<DatagramResult>([&](auto done) {
    ExchangeDatagram(IoThread::Shared().Context(), endpoint, {1}, std::chrono::milliseconds(50), 48, done);
  });
  EXPECT_EQ(silent.outcome, NetOutcome::TimedOut);
}

TEST(DatagramTest, ResolvesLiteralAndReportsUnknownNames) {
  auto literal = Await<ResolveResult>(
      [](auto done) { ResolveHost(IoThread::Shared().Context(), "127.0.0.1", done); });
  ASSERT_EQ(literal.outcome, NetOutcome::Success);
  EXPECT_EQ(literal.addresses.at(0).to_string(), "127.0.0.1");
  // The reserved ".invalid" domain never resolves, and needs no network to fail.
  auto unknown = Await<ResolveResult>(
      [](auto done) { ResolveHost(IoThread::Shared().Context(), "no-such-host.invalid", done); });
  EXPECT_EQ(unknown.outcome, NetOutcome::Failed);
  EXPECT_FALSE(unknown.error.empty());
}

TEST(IcmpEchoTest, LoopbackEchoAnswersWhereTheProcessMayOpenASocket) {
  auto result = Await<EchoResult>([](auto done) {
    SendIcmpEcho(IoThread::Shared().Context(), asio::ip::address_v4::loopback(), std::chrono::seconds(5), done);
  });
  // Opening an ICMP socket can need rights the process lacks. Just that error, recognised by its
  // prefix, skips the test; other failures still fail below.
  if (result.outcome == NetOutcome::Failed && result.error.rfind("Cannot open", 0) == 0) {
    GTEST_SKIP() << result.error;
  }
  EXPECT_EQ(result.outcome, NetOutcome::Success) << result.error;
  EXPECT_GE(result.round_trip_ms, 0);
}

}  // namespace
}  // namespace bc::net
