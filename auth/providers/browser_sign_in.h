#pragma once

#include <functional>
#include <memory>
#include <string>

#include "auth/providers/auth_provider.h"
#include "auth/providers/local_server.h"
#include "platform/async/cancellation_token.h"
#include "platform/async/cancellation_token_source.h"
#include "platform/async/task.h"

namespace bc::auth {

// The sign-in steps both desktop providers share: open the sign-in page in
// the system browser and wait for the page to post the result, carrying this
// sign-in's state, to the loopback receiver.
class BrowserSignIn {
 public:
  // Maps a body whose state matched (or that is not JSON, so the mapper's
  // parser says why) to the provider's record; runs on the receiver's thread
  // and may throw (the failure record then carries the error's message).
  using BodyMapper = std::function<PlatformAuthenticateResult(const std::string& body)>;

  // Picks the receiver's port now (std::logic_error when the range is full)
  // and takes the allowed origin from the configured sign-in page.
  explicit BrowserSignIn(std::string platformType);
  // Ends the sign-ins still pending with the cancellation's failure record,
  // so that the receiver stops with its last user instead of outliving it.
  ~BrowserSignIn();

  // One sign-in: fresh state, subscribe, start the receiver, open the page
  // address, await the first outcome. Errors and cancellation give the
  // failure record (platform type, message); the task does not fail. A token
  // cancelled already ends it at once, without a receiver or a page.
  async::Task<PlatformAuthenticateResult> AuthenticateAsync(std::string clientId, std::string redirectUri,
                                                            BodyMapper mapper, async::CancellationToken ct);

  LocalServer& Server() { return *server_; }

 private:
  std::string platform_type_;
  std::string page_uri_;
  std::shared_ptr<LocalServer> server_;
  async::CancellationTokenSource lifetime_;
};

}  // namespace bc::auth
