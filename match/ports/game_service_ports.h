#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "data/tables/record_enums.h"
#include "platform/async/task.h"
#include "platform/core/date_time.h"
#include "shell/Common/origin_response.h"

namespace bc::match {

// What the match code needs of the game services and player data before
// that subsystem exists. Each port hands out a default until one is set
// (none restores it); statics reset between tests.

// The server-corrected clock (TimeWrapper.UtcNow). Default: the device's UTC clock.
class ITimeSource {
 public:
  virtual ~ITimeSource() = default;
  virtual core::DateTime UtcNow() = 0;
};
struct TimeWrapperPort {
  static std::shared_ptr<ITimeSource> Get();
  static void Set(std::shared_ptr<ITimeSource> source);
  static core::DateTime UtcNow() { return Get()->UtcNow(); }
};

// The player's records (DataManager.User.Nickname). Default: empty.
class IUserRecords {
 public:
  virtual ~IUserRecords() = default;
  virtual std::string Nickname() = 0;
};
struct UserRecordsPort {
  static std::shared_ptr<IUserRecords> Get();
  static void Set(std::shared_ptr<IUserRecords> records);
};

// The backend's room reservation (ICreateRoomRpc through the call wrapper
// without the loading popup). The wrapper never throws: a failed call is a
// response with error code -1.
struct CreateRoomRequest {
  data::EGameMode gameMode{};
  bool isPrivate = false;
};
struct CreateRoomResponse : shell::OriginResponse {
  std::string roomId;
  std::string roomName;
};
// What the call wrapper hands a call's exception to before it answers -1.
using RpcExceptionCallback = std::function<void(const std::exception_ptr&)>;

class ICreateRoomRpc {
 public:
  virtual ~ICreateRoomRpc() = default;
  virtual async::Task<CreateRoomResponse> Start_Noloading(CreateRoomRequest request) = 0;
  // With the loading popup; the error presentation runs as the wrapper does it.
  virtual async::Task<CreateRoomResponse> Start(CreateRoomRequest request, RpcExceptionCallback onException) = 0;
};
struct CreateRoomRpcPort {
  // Default: answers error code -1.
  static std::shared_ptr<ICreateRoomRpc> Get();
  static void Set(std::shared_ptr<ICreateRoomRpc> rpc);
};

// The private room codes' two calls, through the call wrapper without the
// loading popup. Like every wrapped call they never throw: a call that
// failed hands its exception to `onException` and answers error code -1.
struct RefreshRoomCodeSessionTimeRequest {
  std::string code;
  std::int32_t time = 0;
};
struct DeleteRoomCodeRequest {
  std::string code;
};
class IRoomCodeRpcs {
 public:
  virtual ~IRoomCodeRpcs() = default;
  virtual async::Task<shell::OriginResponse> RefreshRoomCodeSessionTime(RefreshRoomCodeSessionTimeRequest request,
                                                                        RpcExceptionCallback onException) = 0;
  virtual async::Task<shell::OriginResponse> DeleteRoomCode(DeleteRoomCodeRequest request,
                                                            RpcExceptionCallback onException) = 0;
};
struct RoomCodeRpcsPort {
  // Default: answers error code -1.
  static std::shared_ptr<IRoomCodeRpcs> Get();
  static void Set(std::shared_ptr<IRoomCodeRpcs> rpcs);
};

// The backend access token the relay's authentication carries so the relay
// can check who the client is. Default: empty (no backend session yet).
class IRelayAuthTokenSource {
 public:
  virtual ~IRelayAuthTokenSource() = default;
  virtual std::string AccessToken() = 0;
};
struct RelayAuthTokenSource {
  static std::shared_ptr<IRelayAuthTokenSource> Get();
  static void Set(std::shared_ptr<IRelayAuthTokenSource> source);
};

// The matching popup's cancel button (the popup belongs to the match screens).
class IMatchingPopup {
 public:
  virtual ~IMatchingPopup() = default;
  // The popup manager's instance of the matching popup (made when absent).
  virtual void SetCancelButton(bool visible) = 0;
  // Only when the matching popup is open.
  virtual void SetCancelButtonIfOpen(bool visible) = 0;
};
struct MatchingPopupPort {
  // Default: does nothing.
  static std::shared_ptr<IMatchingPopup> Get();
  static void Set(std::shared_ptr<IMatchingPopup> popup);
};

}  // namespace bc::match
