#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "platform/relay/disconnect_cause.h"
#include "platform/relay/property_table.h"
#include "platform/relay/relay_types.h"

// The messages between relay clients and the relay server, one per frame.
// Both transports carry the same encoded frames.
namespace bc::relay::wire {

// Caps applied while decoding, before anything is allocated.
inline constexpr std::uint32_t kMaxTextBytes = 4096;
inline constexpr std::uint32_t kMaxListItems = 256;

// Client to server.
struct Hello {
  std::string AppId;
  std::string AppVersion;
  std::string Region;  // empty: the server's default
  std::string UserId;
  std::string NickName;
  AuthValues Auth;
};

enum class RoomOp : std::uint8_t { Create, Join, JoinOrCreate, JoinRandom, Rejoin };

// Every way into a room; a random join reads the lobby of Args and Filter,
// a rejoin the room name.
struct EnterRoom {
  RoomOp Op = RoomOp::Create;
  EnterRoomArgs Args;
  std::string Filter;
};

struct LeaveRoom {
  bool BecomeInactive = false;
};

struct SetProperties {
  PropertyTable Changes;
};

enum class RoomFlag : std::uint8_t { Open, Visible };

struct SetRoomFlag {
  RoomFlag Flag = RoomFlag::Open;
  bool Value = false;
};

struct SetMaster {
  std::int32_t Actor = 0;
};

struct RaiseEvent {
  std::uint8_t Code = 0;
  PropertyValue Content;
  ReceiverGroup Receivers = ReceiverGroup::Others;
};

using Request = std::variant<Hello, EnterRoom, LeaveRoom, SetProperties, SetRoomFlag, SetMaster, RaiseEvent>;

// Server to client.
struct Welcome {
  std::string Region;
};

struct AuthFailed {
  std::int32_t Code = 0;
  std::string Message;
};

// Sent just before the server closes the connection.
struct Disconnect {
  DisconnectCause Cause = DisconnectCause::ServerLogic;
};

enum class FailedStep : std::uint8_t { Create, Join, JoinRandom };

struct RoomFailed {
  FailedStep Step = FailedStep::Join;
  std::int32_t Code = 0;
  std::string Message;
};

struct PlayerInfo {
  std::int32_t Actor = 0;
  std::string UserId;
  std::string NickName;
  bool Inactive = false;
};

struct RoomJoined {
  bool Created = false;
  std::int32_t LocalActor = 0;
  std::string Name;
  std::int32_t MaxPlayers = 0;
  bool IsOpen = true;
  bool IsVisible = true;
  std::int32_t Master = 0;
  std::vector<PlayerInfo> Players;
  PropertyTable Properties;
};

// An actor entered, went inactive or came back.
struct PlayerChanged {
  PlayerInfo Player;
};

struct PlayerRemoved {
  std::int32_t Actor = 0;
};

struct PropertiesChanged {
  PropertyTable Changes;
};

struct RoomFlagsChanged {
  bool IsOpen = true;
  bool IsVisible = true;
};

struct MasterChanged {
  std::int32_t Actor = 0;
};

struct Event {
  EventData Data;
};

struct LeftRoom {};

using ServerMessage = std::variant<Welcome, AuthFailed, Disconnect, RoomFailed, RoomJoined, PlayerChanged, PlayerRemoved,
                                   PropertiesChanged, RoomFlagsChanged, MasterChanged, Event, LeftRoom>;

std::vector<std::byte> Encode(const Request& request);
std::vector<std::byte> Encode(const ServerMessage& message);
// A malformed frame (unknown tag, a length over its cap, trailing bytes)
// raises core::FormatException.
Request DecodeRequest(std::span<const std::byte> frame);
ServerMessage DecodeServerMessage(std::span<const std::byte> frame);

}  // namespace bc::relay::wire
