#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "backend/core/connection/auth_token_provider.h"

namespace bc::testsupport {

// A sign-in side for connection tests: a fixed account id and a queue of
// scripted reissue outcomes, each used once in order (an empty queue fails
// the reissue). Records every reissue asked for and the tokens handed out.
// Every member may be called from any thread.
class ScriptedAuthTokenProvider final : public backend::IAuthTokenProvider {
 public:
  explicit ScriptedAuthTokenProvider(std::string account_id = "account-1");

  // The next reissue succeeds with this id token.
  void QueueReissuedToken(std::string id_token);
  // The next reissue fails at once.
  void QueueFailedReissue();
  // The next reissue answers only when its token is cancelled, then fails.
  void QueueHangingReissue();

  int Reissues() const;
  std::vector<std::string> TokensHandedOut() const;

  std::string AccountId() const override;
  async::Task<backend::ReconnectReissue> ReissueForReconnectAsync(async::CancellationToken token) override;

 private:
  // None: the reissue hangs until cancelled.
  using Outcome = std::optional<backend::ReconnectReissue>;

  const std::string account_id_;
  mutable std::mutex mutex_;
  std::deque<Outcome> outcomes_;
  int reissues_ = 0;
  std::vector<std::string> tokens_handed_out_;
};

}  // namespace bc::testsupport
