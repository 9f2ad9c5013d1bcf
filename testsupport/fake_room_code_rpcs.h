#pragma once

#include <exception>
#include <utility>
#include <vector>

#include "match/ports/game_service_ports.h"

namespace bc::testsupport {

// The private room codes' calls, recorded. With `failWith` set a call fails
// as the call wrapper reports it: the error goes to the exception callback
// and the answer is error code -1.
class FakeRoomCodeRpcs : public match::IRoomCodeRpcs {
 public:
  std::vector<match::RefreshRoomCodeSessionTimeRequest> refreshes;
  std::vector<match::DeleteRoomCodeRequest> deletes;
  std::exception_ptr failWith;
  // Thrown out of the next deletion, past the call wrapper.
  std::exception_ptr deleteThrows;

  async::Task<shell::OriginResponse> RefreshRoomCodeSessionTime(match::RefreshRoomCodeSessionTimeRequest request,
                                                                match::RpcExceptionCallback onException) override {
    refreshes.push_back(request);
    co_return Answer(onException);
  }
  async::Task<shell::OriginResponse> DeleteRoomCode(match::DeleteRoomCodeRequest request,
                                                    match::RpcExceptionCallback onException) override {
    deletes.push_back(request);
    if (auto error = std::exchange(deleteThrows, nullptr)) std::rethrow_exception(error);
    co_return Answer(onException);
  }

 private:
  shell::OriginResponse Answer(const match::RpcExceptionCallback& onException) const {
    if (!failWith) return shell::OriginResponse(0);
    if (onException) onException(failWith);
    return shell::OriginResponse(-1);
  }
};

}  // namespace bc::testsupport
