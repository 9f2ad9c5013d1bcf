/*
 * Records each sign-in address the client opens and sends the loopback receiver the requests a
 * browser page would send. The URL handler splits addresses into a list guarded by a mutex, and
 * PostWithState takes the state from its newest entry. Post and Send build their requests and hand
 * them to Exchange, which turns the asynchronous HTTP call into a blocking one.
 */
#include "testsupport/sign_in_page_driver.h"

#include <chrono>
#include <future>
#include <stdexcept>
#include <string_view>

#include "platform/engine/url_opener.h"
#include "platform/net/http_client.h"
#include "platform/net/io_thread.h"

namespace bc::testsupport {
namespace {

// Exchange puts this on each request, replacing a time-out the caller may have set.
constexpr auto kAnswerLimit = std::chrono::seconds(10);

// Split by hand, the way the client joins it: values go in unescaped (a
// client id may carry spaces), so a URI parser would refuse the address or
// decode what was never encoded. Pairs part on '&', key and value on the
// first '='.
SignInPageDriver::SignInAddress Split(const std::string& address) {
  const auto query = address.find('?');
  if (query == std::string::npos) {
    throw std::logic_error("The opened sign-in address has no query: " + address);
  }
  SignInPageDriver::SignInAddress parts;
  parts.address = address;
  parts.page = address.substr(0, query);
  std::string_view rest = std::string_view(address).substr(query + 1);
  while (!rest.empty()) {
    const auto end = rest.find('&');
    const std::string_view pair = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    // Only the first '=' divides the pair, so "state=a=b" gives the value "a=b". Without any '=',
    // the whole pair is the key and the value is empty.
    const auto equals = pair.find('=');
    const std::string_view key = pair.substr(0, equals);
    const std::string value(equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1));
    // Unknown keys are passed over, and when a key is repeated its last value stays.
    if (key == "platformType") parts.platformType = value;
    if (key == "clientId") parts.clientId = value;
    if (key == "redirectUri") parts.redirectUri = value;
    if (key == "state") parts.state = value;
  }
  return parts;
}

std::string ReceiverAddress(std::uint16_t port) { return "http://127.0.0.1:" + std::to_string(port) + "/"; }

}  // namespace

SignInPageDriver::SignInPageDriver() {
  engine::SetUrlHandler([this](const std::string& url) {
    std::lock_guard lock(mutex_);
    // Split throws before anything is appended, so an address without a query never enters the
    // list.
    addresses_.push_back(Split(url));
  });
}

// The handler captures this, so it must be gone before the driver's members are.
SignInPageDriver::~SignInPageDriver() { engine::SetUrlHandler(nullptr); }

std::vector<SignInPageDriver::SignInAddress> SignInPageDriver::Addresses() const {
  std::lock_guard lock(mutex_);
  return addresses_;
}

SignInPageDriver::SignInAddress SignInPageDriver::Last() const {
  std::lock_guard lock(mutex_);
  if (addresses_.empty()) throw std::logic_error("No sign-in address was opened.");
  return addresses_.back();
}

net::HttpResponse SignInPageDriver::Post(std::uint16_t port, const std::string& body,
                                         std::optional<std::string> origin, const std::string& contentType) const {
  net::HttpRequest request;
  request.method = "POST";
  request.url = ReceiverAddress(port);
  request.body = body;
  request.content_type = contentType;
  // An empty string still sets the header; only a missing optional leaves it out.
  if (origin) request.headers.Set("Origin", *origin);
  return Exchange(std::move(request));
}

net::HttpResponse SignInPageDriver::PostWithState(std::uint16_t port, core::Json body,
                                                  std::optional<std::string> origin) const {
  // Replaces a state already in the body. Last throws when no address was opened, so nothing is
  // sent in that case.
  body["state"] = Last().state;
  return Post(port, body.dump(), std::move(origin));
}

net::HttpResponse SignInPageDriver::Send(std::uint16_t port, const std::string& method,
                                         std::optional<std::string> origin) const {
  net::HttpRequest request;
  request.method = method;
  request.url = ReceiverAddress(port);
  if (origin) request.headers.Set("Origin", *origin);
  return Exchange(std::move(request));
}

net::HttpResponse SignInPageDriver::Exchange(net::HttpRequest request) {
  request.timeout = kAnswerLimit;
  // A promise can't be copied, so the callback shares ownership of it, and it lives until the
  // callback has run. The thread that runs the callback must not call Exchange, as it would wait
  // for itself.
  auto answer = std::make_shared<std::promise<net::HttpResponse>>();
  auto future = answer->get_future();
  net::SendHttpRequest(net::IoThread::Shared().Context(), std::move(request),
                       [answer](net::HttpResponse response) { answer->set_value(std::move(response)); });
  return future.get();  // the request's own time-out bounds the wait
}

}  // namespace bc::testsupport
