#include "backend/services/account/auth_token_provider_adapter.h"

#include <exception>
#include <utility>

#include "platform/core/errors.h"
#include "platform/core/time_span.h"

namespace bc::backend {

namespace {

// A reissue for a reconnect stays in the current session; tokens with at
// least this long left are reused as they are.
constexpr std::int64_t kMinRemainingMinutes = 5;

async::Task<ReconnectReissue> ReissueAsync(std::shared_ptr<auth::AuthAgent> agent, async::CancellationToken token) {
  ReconnectReissue outcome;
  try {
    auth::ReissueAuthTokenOptions options{false, agent->GetAuthToken(),
                                          core::TimeSpan::FromMinutes(kMinRemainingMinutes)};
    auto reissuing = agent->ReissueAuthTokenAsync(std::move(options), token);
    const auth::ReissueAuthTokenResult result = co_await reissuing;
    if (result.Success) outcome = ReconnectReissue{true, result.IdToken};
  } catch (const std::exception&) {
    // Cancelled or failed: the connection reports it as a failed reissue.
  }
  co_return outcome;
}

}  // namespace

AuthTokenProviderAdapter::AuthTokenProviderAdapter(std::shared_ptr<auth::AuthAgent> agent) : agent_(std::move(agent)) {
  if (agent_ == nullptr) throw core::ArgumentNullException::ForParameter("agent");
}

std::string AuthTokenProviderAdapter::AccountId() const { return agent_->GetAuthToken().AccountId(); }

async::Task<ReconnectReissue> AuthTokenProviderAdapter::ReissueForReconnectAsync(async::CancellationToken token) {
  return ReissueAsync(agent_, std::move(token));
}

}  // namespace bc::backend
