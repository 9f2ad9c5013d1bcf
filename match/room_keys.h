#pragma once

#include <cstdint>
#include <string>

namespace bc::match {

// Integer keys of a room's custom properties.
struct PropertyId {
  static constexpr std::int32_t Seed = 1;             // int32
  static constexpr std::int32_t CreateTime = 2;       // int64 ticks since 0001-01-01, server-corrected UTC
  static constexpr std::int32_t MaxPlayerCount = 3;   // int32
  static constexpr std::int32_t GameMode = 4;         // int32 EGameMode
  static constexpr std::int32_t MasterClientName = 5; // text
  static constexpr std::int32_t RoomId = 6;           // text, the backend's room id
};

// Text keys the lobbies see and SQL filters test.
struct MatchingSqlKey {
  static constexpr const char* RoomOpen = "C0";
  static constexpr const char* IsPrivate = "C1";
};

// Codes of the events clients raise in a room.
struct RelayEventCode {
  static constexpr std::uint8_t GameStart = 0;
  static constexpr std::uint8_t MatchStart = 1;
};

struct EventId {
  static constexpr std::uint8_t GameStart = 0;  // never assigned otherwise, never read
};

struct LocalPlayerPropertyId {
  static constexpr std::int32_t Level = 1;  // no player property is written under it
};

}  // namespace bc::match
