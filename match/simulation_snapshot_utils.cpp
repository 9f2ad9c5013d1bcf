/*
 * Stores a verified frame at intervals and gives it back only if it belongs to the room the client
 * is in now. A save writes the bytes first, then the preference keys that describe them: frame
 * number, seed, mode and room name. A load goes the other way: it checks the keys against the room
 * before it opens the file, then reads the bytes and decodes them as a trial. Saving and deleting
 * take the same mutex, so a reset cannot remove the file in the middle of a write.
 */
#include "match/simulation_snapshot_utils.h"

#include <fstream>
#include <optional>
#include <string>
#include <system_error>

#include "match/room_keys.h"
#include "match/run_simulation.h"
#include "platform/core/errors.h"
#include "platform/engine/application.h"
#include "platform/engine/preferences.h"

namespace bc::match {
namespace {

using Prefs = engine::Preferences;

// Null covers having no client, no connection or no room; save and load both take it as nothing to
// do.
const relay::Room* RoomOf(const relay::RelayClient* client) {
  if (client == nullptr || !client->IsConnected() || !client->InRoom()) return nullptr;
  return client->CurrentRoom();
}

std::optional<std::int32_t> IntProperty(const relay::Room& room, std::int32_t key) {
  return room.CustomProperties().Get<std::int32_t>(key);
}

void WriteWhole(const std::filesystem::path& path, const std::vector<std::byte>& bytes) {
  std::error_code ignored;
  // The result is ignored: an existing folder is fine, and a missing one makes the open below
  // fail, which the last check reports.
  std::filesystem::create_directories(path.parent_path(), ignored);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Streams record errors rather than throw by default. The flush pushes out buffered bytes, so a
  // full disk shows in the check that follows.
  out.flush();
  if (!out) throw core::IOException("Could not write the frame snapshot to " + path.string());
}

// The file's bytes when it is a regular file within the size cap.
std::optional<std::vector<std::byte>> ReadCapped(const std::filesystem::path& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  // Tested before the vector is sized, so an oversized file never costs its memory. Exactly
  // 67,108,864 bytes still passes.
  if (error || size > SimulationSnapshotUtils::kMaxFileBytes) return std::nullopt;
  std::vector<std::byte> bytes(static_cast<std::size_t>(size));
  std::ifstream in(path, std::ios::binary);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A file that shrank after its size was taken gives a short read and counts as unreadable.
  if (!in || in.gcount() != static_cast<std::streamsize>(bytes.size())) return std::nullopt;
  return bytes;
}

// True when the run's simulation restores the bytes into a frame of that number.
bool DecodesTo(const std::vector<std::byte>& bytes, std::int32_t frameNumber) {
  const auto simulation = RunSimulation::Get();
  auto frame = simulation->CreateFrame();
  try {
    frame->Restore(bytes);
  } catch (const core::Exception&) {
    // Bytes that do not restore are an ordinary no. Only core exceptions are caught; others reach
    // the caller.
    return false;
  }
  // Bytes can restore well and still be another frame. If the program stopped after the rename but
  // before the keys were saved, the file may hold frame 450 while the key says 300, and the pair
  // is refused.
  return frame->Number == frameNumber;
}

}  // namespace

std::filesystem::path SimulationSnapshotUtils::FileFullPath() {
  return engine::Application::PersistentDataPath() / FileName;
}

// The static is created once, on first use, even with several threads. The mutex is not recursive,
// so a holder must not call the save or Reset.
std::mutex& SimulationSnapshotUtils::LockSnapshot() {
  static std::mutex lock;
  return lock;
}

void SimulationSnapshotUtils::OnSaveLocalFrameSnapshot(const relay::RelayClient* client, fw::Game& game) {
  OnSaveLocalFrameSnapshot(client, game.VerifiedFrame());
}

// Throws when the write or the rename fails; the keys are then untouched and still describe the
// earlier save.
void SimulationSnapshotUtils::OnSaveLocalFrameSnapshot(const relay::RelayClient* client, const fw::Frame* verified) {
  // Called on every rendered frame: the remainder first, it rules out the most.
  if (verified == nullptr || verified->Number % SaveIntervalFrames != 0) return;
  const relay::Room* room = RoomOf(client);
  if (room == nullptr) return;

  std::lock_guard hold(LockSnapshot());
  const auto path = FileFullPath();
  // In the target's own folder, so the rename stays within one file system.
  auto temporary = path.parent_path() / TempFileName;
  WriteWhole(temporary, verified->Serialize());
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (error) throw core::IOException("Could not replace " + path.string() + ": " + error.message());
  // The keys follow the file, so they never name bytes that are not there.
  Prefs::SetInt(FrameNumberId, verified->Number);
  // A missing seed is stored as 0 and a missing mode as -1, the same defaults the load uses for
  // absent keys.
  Prefs::SetInt(StartSeedId, IntProperty(*room, PropertyId::Seed).value_or(0));
  Prefs::SetInt(GameModeId, IntProperty(*room, PropertyId::GameMode).value_or(-1));
  Prefs::SetString(RoomNameId, room->Name());
  Prefs::Save();
}

SimulationSnapshotUtils::Loaded SimulationSnapshotUtils::TryLoadSnapshot(const relay::RelayClient* client) {
  const relay::Room* room = RoomOf(client);
  if (room == nullptr) return {};
  // Only the presence of this property counts; its value is not compared.
  if (!room->CustomProperties().Contains(PropertyId::RoomId)) return {};
  const std::string roomName = Prefs::GetString(RoomNameId, "");
  if (roomName.empty()) return {};
  const std::int32_t frameNumber = Prefs::GetInt(FrameNumberId, 0);
  if (frameNumber <= 0) return {};
  // An empty optional is unequal to every number, so a room without the property is refused here,
  // even against a stored 0.
  if (IntProperty(*room, PropertyId::Seed) != Prefs::GetInt(StartSeedId, 0)) return {};
  if (IntProperty(*room, PropertyId::GameMode) != Prefs::GetInt(GameModeId, -1)) return {};
  if (room->Name() != roomName) return {};
  const auto path = FileFullPath();
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return {};

  auto bytes = ReadCapped(path);
  if (!bytes || !DecodesTo(*bytes, frameNumber)) return {};
  return {true, std::move(*bytes), frameNumber};
}

// The keys go before the file, so a stop in between leaves a file that no key names, which the
// load ignores.
void SimulationSnapshotUtils::Reset() {
  bool deletedKey = false;
  for (const std::string_view key : {FrameNumberId, StartSeedId, GameModeId, RoomNameId}) {
    if (!Prefs::HasKey(key)) continue;
    Prefs::DeleteKey(key);
    deletedKey = true;
  }
  // Saved, so a restart does not find the keys of a deleted file.
  if (deletedKey) Prefs::Save();
  std::lock_guard hold(LockSnapshot());
  std::error_code ignored;
  std::filesystem::remove(FileFullPath(), ignored);
  // Left behind by a save that stopped before its rename.
  std::filesystem::remove(FileFullPath().parent_path() / TempFileName, ignored);
}

}  // namespace bc::match
