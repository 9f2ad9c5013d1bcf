#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "match/ports/game_service_ports.h"

namespace bc::testsupport {

// The backend's room reservation, recorded: each call answers the next
// scripted response, or a success with a numbered room id once the script
// is used up.
class FakeCreateRoomRpc : public match::ICreateRoomRpc {
 public:
  std::vector<match::CreateRoomRequest> requests;

  // Queues a response with this error code (and room id and, for a private
  // room, its code as the room name on success).
  void Script(std::int32_t errorCode, std::string roomId = {}, std::string roomName = {}) {
    match::CreateRoomResponse response;
    response.errorCode = errorCode;
    response.roomId = std::move(roomId);
    response.roomName = std::move(roomName);
    script_.push_back(std::move(response));
  }

  // The calls with the loading popup, by index into `requests`.
  std::vector<std::size_t> withLoading;

  async::Task<match::CreateRoomResponse> Start(match::CreateRoomRequest request,
                                               match::RpcExceptionCallback /*onException*/) override {
    withLoading.push_back(requests.size());
    return Start_Noloading(request);
  }

  async::Task<match::CreateRoomResponse> Start_Noloading(match::CreateRoomRequest request) override {
    requests.push_back(request);
    match::CreateRoomResponse response;
    if (!script_.empty()) {
      response = std::move(script_.front());
      script_.pop_front();
    } else {
      response.roomId = fmt::format("room-{}", requests.size());
    }
    co_return response;
  }

 private:
  std::deque<match::CreateRoomResponse> script_;
};

}  // namespace bc::testsupport
