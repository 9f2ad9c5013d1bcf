#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string_view>
#include <vector>

#include "platform/relay/relay_client.h"
#include "platform/sim_framework/ecs/frame.h"
#include "platform/sim_runner/game.h"

namespace bc::match {

// The one locally stored verified frame that lets a player who rejoins a
// battle alone resume it where it stood: the frame's bytes in a file of the
// persistent data folder, and the frame number and the room it belongs to
// in the preferences.
struct SimulationSnapshotUtils {
  static constexpr std::string_view FileName = "frame.bak";
  // Written whole first, then renamed over the file, so a crash mid-write
  // never leaves a truncated snapshot under the stored number.
  static constexpr std::string_view TempFileName = "frame.bak.tmp";
  static constexpr std::string_view FrameNumberId = "snapshot.frame.number";
  static constexpr std::string_view StartSeedId = "snapshot.room.seed";
  static constexpr std::string_view GameModeId = "snapshot.room.mode";
  static constexpr std::string_view RoomNameId = "snapshot.room.name";
  static constexpr std::int32_t SaveIntervalFrames = 150;
  // A snapshot file larger than this is not read.
  static constexpr std::uintmax_t kMaxFileBytes = 64u * 1024u * 1024u;

  struct Loaded {
    bool Ok = false;
    std::vector<std::byte> FrameData;
    std::int32_t FrameNumber = 0;
  };

  static std::filesystem::path FileFullPath();
  // Held while the file is written or deleted.
  static std::mutex& LockSnapshot();

  // Stores the game's verified frame when the client is connected and in a
  // room and the frame's number is a multiple of the save interval.
  static void OnSaveLocalFrameSnapshot(const relay::RelayClient* client, fw::Game& game);
  static void OnSaveLocalFrameSnapshot(const relay::RelayClient* client, const fw::Frame* verified);

  // The stored frame when it belongs to the client's current room and the
  // run's simulation decodes it to the stored number; else not Ok, no bytes.
  static Loaded TryLoadSnapshot(const relay::RelayClient* client);

  // Deletes the stored keys and the file; nothing stored is no error.
  static void Reset();
};

}  // namespace bc::match
