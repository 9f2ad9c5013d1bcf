#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/json.h"
#include "platform/net/http_types.h"

namespace bc::testsupport {

// Plays the hosted sign-in page of a desktop sign-in: captures the address the
// client opens (engine::OpenURL) and posts results to the loopback receiver,
// as the page would from the browser. Installs the URL handler for its
// lifetime; one driver at a time. Requests block the calling thread until
// answered (bounded), which is fine because the receiver answers on its own
// thread.
class SignInPageDriver {
 public:
  // One opened sign-in address, split into its parts. Values stay as written:
  // the client puts them in unescaped. An address without a query raises
  // std::logic_error from engine::OpenURL, failing the sign-in loudly.
  struct SignInAddress {
    std::string address;  // as opened
    std::string page;     // everything before the query
    std::string platformType;
    std::string clientId;
    std::string redirectUri;
    std::string state;
  };

  SignInPageDriver();
  ~SignInPageDriver();
  SignInPageDriver(const SignInPageDriver&) = delete;
  SignInPageDriver& operator=(const SignInPageDriver&) = delete;

  std::vector<SignInAddress> Addresses() const;
  // The address opened last; raises std::logic_error when none was.
  SignInAddress Last() const;

  // POST of `body` as JSON to http://127.0.0.1:<port>/; `origin` adds an
  // Origin header.
  net::HttpResponse Post(std::uint16_t port, const std::string& body, std::optional<std::string> origin,
                         const std::string& contentType = "application/json; charset=utf-8") const;
  // `body` with "state" set to the last address's state, posted as above.
  net::HttpResponse PostWithState(std::uint16_t port, core::Json body, std::optional<std::string> origin) const;
  // Any other request (OPTIONS preflight, GET, ...) without a body.
  net::HttpResponse Send(std::uint16_t port, const std::string& method, std::optional<std::string> origin) const;

  // Raw request, for the cases above and others.
  static net::HttpResponse Exchange(net::HttpRequest request);

 private:
  mutable std::mutex mutex_;
  std::vector<SignInAddress> addresses_;
};

}  // namespace bc::testsupport
