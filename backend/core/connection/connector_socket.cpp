#include <boost/url/parse.hpp>
#include <boost/url/url.hpp>

#include <exception>
#include <string>

#include "backend/core/connection/connector_state.h"
#include "platform/async/cancellation_token_source.h"
#include "platform/core/errors.h"

namespace bc::backend {
namespace {

constexpr std::string_view kConnectRoute = "/websocket/connect";
constexpr std::int32_t kDefaultConnectSeconds = 5;

// The host resolved with the connect route: scheme, host name and port stay,
// any path, query or fragment the host text carries is replaced.
std::string ConnectAddress(const std::string& host) {
  auto base = boost::urls::parse_uri(host);
  if (!base) throw core::ArgumentException("The backend address is not a URL: " + host);
  const auto route = boost::urls::parse_relative_ref(kConnectRoute);
  boost::urls::url address;
  if (const auto resolved = boost::urls::resolve(*base, *route, address); !resolved) {
    throw core::ArgumentException("The backend address cannot take the connect route: " + host);
  }
  return std::string(address.buffer());
}

}  // namespace

async::Task<bool> Connector::State::ConnectWebSocketAsync(std::int32_t timeout_sec, std::string host,
                                                          async::CancellationToken token) {
  auto self = shared_from_this();
  const auto log = self->Log();
  if (const auto old = self->Socket(); old && old->State() == net::WebSocketState::Open) {
    log->InternalWarn("WebSocket closing...");
    try {
      auto closing = old->CloseAsync(1000, "", token);
      co_await closing;
    } catch (...) {
    }
  }
  auto socket = std::make_shared<net::WebSocketClient>(self->socket_options);
  self->SetSocket(socket);
  // No token of the caller's: the connect gets its own limit.
  std::optional<async::CancellationTokenSource> limit;
  if (!token.CanBeCanceled()) {
    const auto seconds = timeout_sec <= 0 ? kDefaultConnectSeconds : timeout_sec;
    limit.emplace(async::FromSeconds(seconds), self->timers);
    token = limit->Token();
  }
  std::string failure;
  bool timed_out = false;
  try {
    auto connecting = socket->ConnectAsync(ConnectAddress(host), token);
    co_await connecting;
    co_return true;
  } catch (const core::OperationCanceledException& error) {
    timed_out = true;
    failure = error.what();
  } catch (const std::exception& error) {
    failure = error.what();
  }
  std::string message(timed_out ? "Connect timed out. " : "WebSocket connect failed. ");
  message += failure;
  log->InternalError(message);
  co_return false;
}

}  // namespace bc::backend
