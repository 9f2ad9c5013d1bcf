#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/core/connection/base_client.h"
#include "platform/async/task_completion_source.h"

namespace bc::testsupport {

// A backend client for the account manager's tests of what no loopback
// server can force, such as the order of a failure and the close: it
// answers InitializeAsync with `init_result` and LoginAsync with
// `login_error_code`, records every call in order ("initialize",
// "login <accountId>", "close", "close done") and, while holding closes,
// completes a close only on ReleaseClose. Main thread only.
class RecordingBaseClient final : public backend::IBaseClient {
 public:
  async::Task<backend::NimbrelErrorCode> InitializeAsync(std::shared_ptr<backend::ILogger> base_logger,
                                                         backend::LoginOption option) override;
  async::Task<void> CloseAsync() override;
  async::Task<backend::AccountResult> LoginAsync(backend::AccountContext context) override;

  // Later closes wait for ReleaseClose.
  void HoldCloses() { hold_closes_ = true; }
  // Completes the close waiting, if any.
  void ReleaseClose();

  backend::NimbrelErrorCode init_result = backend::NimbrelErrorCode::Success;
  std::int32_t login_error_code = 0;

  std::vector<std::string> calls;
  std::vector<backend::AccountContext> contexts;
  std::vector<backend::LoginOption> options;

 private:
  bool hold_closes_ = false;
  std::optional<async::TaskCompletionSource<void>> held_close_;
};

}  // namespace bc::testsupport
