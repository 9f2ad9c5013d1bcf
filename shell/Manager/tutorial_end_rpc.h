#pragma once

#include <exception>
#include <functional>
#include <memory>

#include "platform/async/task.h"
#include "shell/Common/tutorial_end_records.h"

namespace bc::shell {

// The backend's tutorial-end call through the call wrapper. The wrapper
// never throws: a call that failed hands its exception to `onException`
// and answers error code -1; other failed codes are presented by the
// wrapper's error handling.
class ITutorialEndRpc {
 public:
  using ExceptionCallback = std::function<void(const std::exception_ptr&)>;
  virtual ~ITutorialEndRpc() = default;
  virtual async::Task<TutorialEndResponse> Start_Noloading(TutorialEndRequest request,
                                                           ExceptionCallback onException) = 0;
  // With the loading popup.
  virtual async::Task<TutorialEndResponse> Start(TutorialEndRequest request, ExceptionCallback onException) = 0;
};

struct TutorialEndRpcPort {
  // Default: answers error code -1.
  static std::shared_ptr<ITutorialEndRpc> Get();
  // None restores the default.
  static void Set(std::shared_ptr<ITutorialEndRpc> rpc);
};

}  // namespace bc::shell
