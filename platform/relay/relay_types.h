#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/core/enum_names.h"
#include "platform/relay/property_table.h"

namespace bc::relay {

// The client's connection state. Peer created (never connected) and
// disconnected keep the relay service's numbers; callers test those two.
#define BC_RELAY_CLIENT_STATE(X)   \
  X(PeerCreated, 0)                \
  X(ConnectingToMasterServer, 1)   \
  X(Authenticating, 2)             \
  X(ConnectedToMasterServer, 3)    \
  X(Joining, 4)                    \
  X(Joined, 5)                     \
  X(Leaving, 6)                    \
  X(Disconnecting, 13)             \
  X(Disconnected, 14)
BC_NAMED_ENUM(ClientState, std::int32_t, BC_RELAY_CLIENT_STATE)
#undef BC_RELAY_CLIENT_STATE

// The transport protocol a client is made for. Only UDP is asked for; the
// link actually used (in-process or loopback TCP) follows the endpoint.
enum class ConnectionProtocol : std::uint8_t { Udp = 0 };

// Error codes of the relay service's operation answers.
namespace error_code {
inline constexpr std::int32_t kOk = 0;
inline constexpr std::int32_t kNoRandomMatchFound = 32760;
inline constexpr std::int32_t kJoinFailedFoundInactiveJoiner = 32749;  // user id already holds an inactive seat
inline constexpr std::int32_t kJoinFailedWithRejoinerNotFound = 32748;  // rejoin without an inactive actor
inline constexpr std::int32_t kInvalidAuthentication = 32767;
inline constexpr std::int32_t kGameFull = 32765;
inline constexpr std::int32_t kGameClosed = 32764;
inline constexpr std::int32_t kGameDoesNotExist = 32758;
inline constexpr std::int32_t kGameIdAlreadyExists = 32766;
inline constexpr std::int32_t kInvalidOperation = -2;
inline constexpr std::int32_t kSqlFilterInvalid = 32761;
inline constexpr std::int32_t kPluginMismatch = 32751;  // the room asks for a plugin the server lacks
}  // namespace error_code

// Where and as what the client connects. Endpoint is "inproc://<name>" for a
// server in this process or "tcp://127.0.0.1:<port>" for a loopback server.
struct AppSettings {
  std::string AppId;
  std::string AppVersion;
  // Empty: the service's default region.
  std::string FixedRegion;
  std::string Endpoint;
};

// Who the client says it is. Parameters travel to the server's validator
// (the backend access token among them) and are never logged.
struct AuthValues {
  std::string UserId;
  std::map<std::string, std::string> Parameters;
};

enum class LobbyType : std::uint8_t { Default = 0, SqlLobby = 2 };

struct TypedLobby {
  std::string Name;
  LobbyType Type = LobbyType::Default;
  bool operator==(const TypedLobby&) const = default;
};

struct RoomOptions {
  bool IsVisible = true;
  bool IsOpen = true;
  std::int32_t MaxPlayers = 0;  // 0: no limit
  std::vector<std::string> Plugins;
  std::int32_t PlayerTtlMs = 0;     // how long a dropped actor keeps its seat
  std::int32_t EmptyRoomTtlMs = 0;  // how long a room outlives its last active actor
  std::vector<std::string> CustomRoomPropertiesForLobby;
  PropertyTable CustomRoomProperties;
};

struct EnterRoomArgs {
  std::string RoomName;  // empty: the server names the room
  RoomOptions Options;
  TypedLobby Lobby;
};

struct JoinRandomArgs {
  TypedLobby Lobby;
  // For SQL lobbies: "key op integer" terms joined by AND over the lobby's keys.
  std::string SqlLobbyFilter;
};

enum class ReceiverGroup : std::uint8_t { Others = 0, All = 1 };

struct RaiseEventOptions {
  ReceiverGroup Receivers = ReceiverGroup::Others;
};

struct SendOptions {
  bool Reliability = true;
};

// A raised event as it arrives: never cached by the room; events of one
// sender arrive in the order sent.
struct EventData {
  std::uint8_t Code = 0;
  PropertyValue Content;
  std::int32_t Sender = 0;  // actor number; 0 for the server itself
};

}  // namespace bc::relay
