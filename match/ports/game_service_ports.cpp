/*
 * Supplies the stand-by implementations behind the match ports and connects each port to its slot.
 * Set passes an implementation to the slot and Get returns what the slot holds, so match code
 * calls the interfaces without knowing which side answers. The defaults do no network or screen
 * work: they answer with empty text, a failure code or nothing at all.
 */
#include "match/ports/game_service_ports.h"

#include <utility>

#include "platform/core/device_clock.h"
#include "shell/System/port_slot.h"

namespace bc::match {
namespace {

// No server correction is applied, so times from this default are only as right as the device's
// clock.
class DeviceTime : public ITimeSource {
 public:
  core::DateTime UtcNow() override { return core::DeviceClock::UtcNow(); }
};

class NoUserRecords : public IUserRecords {
 public:
  std::string Nickname() override { return {}; }
};

class NoCreateRoomRpc : public ICreateRoomRpc {
 public:
  async::Task<CreateRoomResponse> Start_Noloading(CreateRoomRequest) override { co_return Failed(); }
  // The callback is not called, because no exception was raised; the caller learns of the failure
  // from the error code alone.
  async::Task<CreateRoomResponse> Start(CreateRoomRequest, RpcExceptionCallback) override { co_return Failed(); }

 private:
  static CreateRoomResponse Failed() {
    CreateRoomResponse response;
    // The room id and name stay empty, so a caller has to check the error code before it uses
    // them.
    response.errorCode = -1;
    return response;
  }
};

class NoRoomCodeRpcs : public IRoomCodeRpcs {
 public:
  async::Task<shell::OriginResponse> RefreshRoomCodeSessionTime(RefreshRoomCodeSessionTimeRequest,
                                                                RpcExceptionCallback) override {
    co_return shell::OriginResponse(-1);
  }
  async::Task<shell::OriginResponse> DeleteRoomCode(DeleteRoomCodeRequest, RpcExceptionCallback) override {
    co_return shell::OriginResponse(-1);
  }
};

class NoAuthToken : public IRelayAuthTokenSource {
 public:
  std::string AccessToken() override { return {}; }
};

class NoMatchingPopup : public IMatchingPopup {
 public:
  void SetCancelButton(bool) override {}
  void SetCancelButtonIfOpen(bool) override {}
};

}  // namespace

// Get and Set must name the same interface and default: another pair is another PortSlot class
// with static members of its own.
std::shared_ptr<ITimeSource> TimeWrapperPort::Get() { return shell::PortSlot<ITimeSource, DeviceTime>::Get(); }
void TimeWrapperPort::Set(std::shared_ptr<ITimeSource> source) {
  shell::PortSlot<ITimeSource, DeviceTime>::Set(std::move(source));
}

std::shared_ptr<IUserRecords> UserRecordsPort::Get() { return shell::PortSlot<IUserRecords, NoUserRecords>::Get(); }
void UserRecordsPort::Set(std::shared_ptr<IUserRecords> records) {
  shell::PortSlot<IUserRecords, NoUserRecords>::Set(std::move(records));
}

// A caller that keeps the returned pointer across an await also keeps that implementation alive if
// Set swaps it meanwhile.
std::shared_ptr<ICreateRoomRpc> CreateRoomRpcPort::Get() { return shell::PortSlot<ICreateRoomRpc, NoCreateRoomRpc>::Get(); }
void CreateRoomRpcPort::Set(std::shared_ptr<ICreateRoomRpc> rpc) {
  shell::PortSlot<ICreateRoomRpc, NoCreateRoomRpc>::Set(std::move(rpc));
}

std::shared_ptr<IRoomCodeRpcs> RoomCodeRpcsPort::Get() { return shell::PortSlot<IRoomCodeRpcs, NoRoomCodeRpcs>::Get(); }
void RoomCodeRpcsPort::Set(std::shared_ptr<IRoomCodeRpcs> rpcs) {
  shell::PortSlot<IRoomCodeRpcs, NoRoomCodeRpcs>::Set(std::move(rpcs));
}

std::shared_ptr<IRelayAuthTokenSource> RelayAuthTokenSource::Get() {
  return shell::PortSlot<IRelayAuthTokenSource, NoAuthToken>::Get();
}
void RelayAuthTokenSource::Set(std::shared_ptr<IRelayAuthTokenSource> source) {
  shell::PortSlot<IRelayAuthTokenSource, NoAuthToken>::Set(std::move(source));
}

std::shared_ptr<IMatchingPopup> MatchingPopupPort::Get() { return shell::PortSlot<IMatchingPopup, NoMatchingPopup>::Get(); }
void MatchingPopupPort::Set(std::shared_ptr<IMatchingPopup> popup) {
  shell::PortSlot<IMatchingPopup, NoMatchingPopup>::Set(std::move(popup));
}

}  // namespace bc::match
