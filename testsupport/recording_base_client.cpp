#include "testsupport/recording_base_client.h"

#include <utility>

namespace bc::testsupport {

async::Task<backend::NimbrelErrorCode> RecordingBaseClient::InitializeAsync(std::shared_ptr<backend::ILogger>,
                                                                            backend::LoginOption option) {
  calls.push_back("initialize");
  options.push_back(std::move(option));
  return async::Task<backend::NimbrelErrorCode>::FromResult(init_result);
}

async::Task<void> RecordingBaseClient::CloseAsync() {
  calls.push_back("close");
  if (!hold_closes_) {
    calls.push_back("close done");
    return async::CompletedTask();
  }
  held_close_.emplace();
  return held_close_->GetTask();
}

void RecordingBaseClient::ReleaseClose() {
  if (!held_close_) return;
  const async::TaskCompletionSource<void> close = std::move(*held_close_);
  held_close_.reset();
  calls.push_back("close done");
  close.TrySetResult();
}

async::Task<backend::AccountResult> RecordingBaseClient::LoginAsync(backend::AccountContext context) {
  calls.push_back("login " + context.accountId);
  contexts.push_back(context);
  backend::AccountResult result;
  result.response.errorCode = login_error_code;
  result.context = std::move(context);
  return async::Task<backend::AccountResult>::FromResult(std::move(result));
}

}  // namespace bc::testsupport
