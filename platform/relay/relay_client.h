#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/async/task.h"
#include "platform/core/errors.h"
#include "platform/relay/disconnect_cause.h"
#include "platform/relay/relay_callbacks.h"
#include "platform/relay/relay_types.h"
#include "platform/relay/room.h"

namespace bc::relay {

class ClientLink;

// The game's client of the relay and matchmaking service. Operations only
// queue requests and answer whether they were accepted (false in a wrong
// state or while another operation of the same kind is pending); their
// outcome arrives as callbacks, raised only inside Service() (and Connect,
// for the end of the previous connection). Main thread
// only, apart from the link's own I/O thread, which only fills queues.
class RelayClient {
 public:
  explicit RelayClient(ConnectionProtocol protocol = ConnectionProtocol::Udp);
  ~RelayClient();
  RelayClient(const RelayClient&) = delete;
  RelayClient& operator=(const RelayClient&) = delete;

  // Identity, set before connecting.
  void SetAuthValues(AuthValues values) { auth_ = std::move(values); }
  const AuthValues& GetAuthValues() const { return auth_; }
  void SetUserId(std::string userId) { userId_ = std::move(userId); }
  const std::string& UserId() const { return userId_; }
  void SetNickName(std::string nickname);
  const std::string& NickName() const { return nickname_; }

  // Callback targets, removable by identity; adding one twice adds it once.
  void AddCallbackTarget(IRelayCallbacks* target);
  void RemoveCallbackTarget(IRelayCallbacks* target);

  // Accepted only from peer created or disconnected. A disconnect not yet
  // reported is reported first, from inside Connect, so that it comes once
  // and before anything of the new connection.
  bool Connect(const AppSettings& settings);
  // Back to the master server with the settings of the last Connect.
  bool Reconnect();
  void Disconnect(DisconnectCause cause = DisconnectCause::DisconnectMessage);
  // Disconnects and completes after OnDisconnected was raised (in Service(),
  // or in a Connect made before it); at once when already disconnected
  // with nothing left to report.
  async::Task<void> DisconnectAsync();
  // Leaves the current room (as an inactive actor when asked) and completes
  // when the client is back on the master server; faults when not in a room.
  async::Task<void> LeaveRoomAsync(bool becomeInactive);

  // Welcomed by the server: on the master server, or entering, in or leaving a room.
  bool IsConnected() const;
  // Free for the next operation: on the master server or in a room.
  bool IsConnectedAndReady() const;
  ClientState State() const { return state_; }
  bool InRoom() const { return room_ != nullptr && state_ == ClientState::Joined; }
  Room* CurrentRoom() { return InRoom() ? room_.get() : nullptr; }
  const Room* CurrentRoom() const { return InRoom() ? room_.get() : nullptr; }
  // The region of the current connection (the server's default when none was fixed).
  const std::string& CloudRegion() const { return region_; }
  const AppSettings* Settings() const { return settings_ ? &*settings_ : nullptr; }
  std::int32_t LocalActorNumber() const { return localActor_; }
  const RelayPlayer* LocalPlayer() const;

  // Room operations; the outcome is OnJoinedRoom / OnCreatedRoom or one of
  // the failure callbacks with the service's code.
  bool OpJoinRandomRoom(const JoinRandomArgs& args);
  bool OpJoinOrCreateRoom(const EnterRoomArgs& args);
  bool OpJoinRoom(const EnterRoomArgs& args);
  bool OpCreateRoom(const EnterRoomArgs& args);
  bool OpRejoinRoom(const std::string& roomName);
  // Creates and joins, completing when joined; faults with the service's
  // code (RelayOperationException) when the creation fails.
  async::Task<void> CreateAndJoinRoomAsync(const EnterRoomArgs& args);

  // Raises an event in the current room; false when not in a room.
  bool OpRaiseEvent(std::uint8_t code, const PropertyValue& content, const RaiseEventOptions& options,
                    const SendOptions& send);

  // Sends what is queued, dispatches what arrived and raises the callbacks.
  void Service();

 private:
  friend class Room;
  // Sends a room change when in that room.
  bool SendRoomChange(const Room& room, std::vector<std::byte> frame);
  // Applies one message of the server and raises its callbacks.
  void HandleFrame(const std::vector<std::byte>& frame);

  struct Impl;
  std::unique_ptr<Impl> impl_;
  AuthValues auth_;
  std::string userId_;
  std::string nickname_;
  ClientState state_ = ClientState::PeerCreated;
  std::optional<AppSettings> settings_;
  std::string region_;
  std::unique_ptr<Room> room_;
  std::int32_t localActor_ = 0;
};

// A refused or failed operation that a task reports, with the service's code.
class RelayOperationException : public core::Exception {
 public:
  RelayOperationException(std::int32_t code, const std::string& message) : core::Exception(message), code_(code) {}
  std::string_view TypeName() const noexcept override { return "RelayOperationException"; }
  std::int32_t Code() const { return code_; }

 private:
  std::int32_t code_;
};

}  // namespace bc::relay
