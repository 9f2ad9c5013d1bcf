/*
 * Checks how a verified frame is stored on the device and when it may be loaded again. A save
 * writes the frame's bytes to a file and its number, seed, mode and room name to the preferences;
 * a load accepts the file only if these agree with it and with the room the client is in. The
 * tests save through the manager's relay client, so most enter a room first. File and preferences
 * are then inspected, damaged or reset directly to see what the next load answers.
 */
#include "match/simulation_snapshot_utils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "match/run_simulation.h"
#include "platform/engine/preferences.h"
#include "platform/sim_framework/ecs/schema.h"
#include "platform/sim_framework/ecs/system.h"
#include "tests/match/snapshot_fixture.h"

namespace bc::match::test {
namespace {

using Snap = SimulationSnapshotUtils;
using Prefs = engine::Preferences;

// A file that is missing or empty gives an empty vector.
std::vector<std::byte> FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> chars((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::byte> bytes(chars.size());
  std::memcpy(bytes.data(), chars.data(), chars.size());
  return bytes;
}

// Replaces the old content entirely, so shorter bytes leave no tail behind. The stream closes on
// return, before a load reads the file.
void WriteFile(const std::filesystem::path& path, const std::vector<std::byte>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Snapshots of a small simulation of its own, so the frames are cheap and
// their bytes are what the decoder of the runs checks.
class SimulationSnapshotTest : public SnapshotFixture {
 protected:
  // simulation_ is already built when this body runs, as members are initialised first. Use acts
  // on the whole process, so the destructor has to take the simulation back out.
  SimulationSnapshotTest() { RunSimulation::Use(simulation_); }
  ~SimulationSnapshotTest() override { RunSimulation::Use(nullptr); }

  // Frames made for the same number serialize to the same bytes, so a test can build a second one
  // to compare with the file.
  std::unique_ptr<fw::Frame> FrameAt(std::int32_t number) const {
    auto frame = simulation_->CreateFrame();
    frame->Number = number;
    return frame;
  }
  void SaveAt(std::int32_t number) { Snap::OnSaveLocalFrameSnapshot(RelayStatics::Client.get(), FrameAt(number).get()); }

  std::shared_ptr<const fw::Simulation> simulation_ =
      std::make_shared<fw::Simulation>(std::make_shared<fw::Schema>(), std::make_shared<fw::SystemList>());
};

TEST_F(SimulationSnapshotTest, EveryHundredFiftiethVerifiedFrameIsStoredWithItsRoom) {
  ASSERT_NO_FATAL_FAILURE(EnterCodeRoom());
  // One short of the first number that is stored.
  SaveAt(149);
  EXPECT_FALSE(std::filesystem::exists(Snap::FileFullPath()));
  for (const auto key : {Snap::FrameNumberId, Snap::StartSeedId, Snap::GameModeId, Snap::RoomNameId}) {
    EXPECT_FALSE(Prefs::HasKey(key)) << key;
  }

  // The second save must replace the file and the keys of the first.
  for (const std::int32_t number : {150, 300}) {
    SaveAt(number);
    EXPECT_EQ(FileBytes(Snap::FileFullPath()), FrameAt(number)->Serialize()) << number;
    EXPECT_FALSE(std::filesystem::exists(folder_.Path() / Snap::TempFileName));
    EXPECT_EQ(Prefs::GetInt(Snap::FrameNumberId), number);
    EXPECT_EQ(Prefs::GetInt(Snap::StartSeedId), RoomSeed());
    EXPECT_EQ(Prefs::GetInt(Snap::GameModeId), 1);
    EXPECT_EQ(Prefs::GetString(Snap::RoomNameId), "10427");
  }
  // 449 is one short of 450, the next number due after 300, so the keys stay as they were.
  SaveAt(449);
  EXPECT_EQ(Prefs::GetInt(Snap::FrameNumberId), 300);

  // The keys are on disk, not only in memory.
  std::ifstream saved(Prefs::FilePath());
  const std::string text((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("snapshot.room.name"), std::string::npos);
}

TEST_F(SimulationSnapshotTest, NothingIsStoredOutsideARoom) {
  ASSERT_EQ(RegisterAndConnect("player-a"), relay::DisconnectCause::None);
  // 150 is a number that would be stored, so only the lack of a room can hold this save back.
  SaveAt(150);
  Snap::OnSaveLocalFrameSnapshot(nullptr, FrameAt(150).get());
  EXPECT_FALSE(std::filesystem::exists(Snap::FileFullPath()));
  EXPECT_FALSE(Prefs::HasKey(Snap::FrameNumberId));
}

TEST_F(SimulationSnapshotTest, TheStoredFrameOfTheRoomLoads) {
  ASSERT_NO_FATAL_FAILURE(EnterCodeRoom());
  SaveAt(300);
  const auto loaded = Snap::TryLoadSnapshot(RelayStatics::Client.get());
  ASSERT_TRUE(loaded.Ok);
  EXPECT_EQ(loaded.FrameNumber, 300);
  EXPECT_EQ(loaded.FrameData, FrameAt(300)->Serialize());
}

// Each case breaks one thing about a stored snapshot that would otherwise load.
struct Broken {
  // Names the case in failure messages, since all cases run in one test.
  const char* name;
  std::function<void(SimulationSnapshotTest&)> breakIt;
};

TEST_F(SimulationSnapshotTest, ASnapshotFailingAnyOneCheckIsNotLoaded) {
  const auto path = [] { return Snap::FileFullPath(); };
  // The cases change either one key or the file and leave the rest intact. The room has mode 1, so
  // a stored 2 differs, and the oversize file is a single byte over the limit.
  const std::vector<Broken> cases = {
      {"stored name empty", [](auto&) { Prefs::SetString(Snap::RoomNameId, ""); }},
      {"stored number 0", [](auto&) { Prefs::SetInt(Snap::FrameNumberId, 0); }},
      {"stored seed differs", [](auto&) { Prefs::SetInt(Snap::StartSeedId, RoomSeed() + 1); }},
      {"stored mode differs", [](auto&) { Prefs::SetInt(Snap::GameModeId, 2); }},
      {"stored name of another room", [](auto&) { Prefs::SetString(Snap::RoomNameId, "10428"); }},
      {"file missing", [path](auto&) { std::filesystem::remove(path()); }},
      // A crash between the file and the keys left an older number.
      {"file of another frame", [](auto&) { Prefs::SetInt(Snap::FrameNumberId, 150); }},
      {"file truncated",
       [path](auto&) {
         auto bytes = FileBytes(path());
         bytes.resize(bytes.size() / 2);
         WriteFile(path(), bytes);
       }},
      {"file not a frame", [path](auto&) { WriteFile(path(), std::vector<std::byte>(64, std::byte{0x5a})); }},
      {"file oversize", [path](auto&) { std::filesystem::resize_file(path(), Snap::kMaxFileBytes + 1); }},
  };
  ASSERT_NO_FATAL_FAILURE(EnterCodeRoom());
  for (const auto& c : cases) {
    // Saving again rewrites the file and the keys and so undoes the damage of the case before. The
    // load that follows must succeed, which pins the later failure on this case alone.
    SaveAt(300);
    ASSERT_TRUE(Snap::TryLoadSnapshot(RelayStatics::Client.get()).Ok) << c.name;
    c.breakIt(*this);
    const auto loaded = Snap::TryLoadSnapshot(RelayStatics::Client.get());
    EXPECT_FALSE(loaded.Ok) << c.name;
    // A refused load hands out no part of the frame, even when the file could be read.
    EXPECT_TRUE(loaded.FrameData.empty()) << c.name;
    EXPECT_EQ(loaded.FrameNumber, 0) << c.name;
  }
}

TEST_F(SimulationSnapshotTest, ARoomWithoutTheBackendRoomIdLoadsNothing) {
  // Only the backend's room id is withheld; the other steps are those of the test that loads frame
  // 300.
  ASSERT_NO_FATAL_FAILURE(EnterCodeRoom("player-a", /*withRoomId=*/false));
  SaveAt(300);
  EXPECT_FALSE(Snap::TryLoadSnapshot(RelayStatics::Client.get()).Ok);
}

TEST_F(SimulationSnapshotTest, AClientOutsideTheRoomLoadsNothing) {
  ASSERT_NO_FATAL_FAILURE(EnterCodeRoom());
  SaveAt(300);
  // False gives the seat up for good instead of turning inactive.
  auto leave = RelayStatics::Client->LeaveRoomAsync(false);
  ASSERT_TRUE(RunUntilDone(leave));
  // Still connected, so the refusal comes from being outside the room and not from a lost link.
  ASSERT_TRUE(RelayStatics::Client->IsConnected());
  EXPECT_FALSE(Snap::TryLoadSnapshot(RelayStatics::Client.get()).Ok);
  EXPECT_FALSE(Snap::TryLoadSnapshot(nullptr).Ok);
}

TEST_F(SimulationSnapshotTest, ResetDeletesWhatIsStoredAndToleratesNothing) {
  // With nothing stored yet, a reset must simply pass.
  Snap::Reset();
  ASSERT_NO_FATAL_FAILURE(EnterCodeRoom());
  SaveAt(150);
  Snap::Reset();
  EXPECT_FALSE(std::filesystem::exists(Snap::FileFullPath()));
  for (const auto key : {Snap::FrameNumberId, Snap::StartSeedId, Snap::GameModeId, Snap::RoomNameId}) {
    EXPECT_FALSE(Prefs::HasKey(key)) << key;
  }
  EXPECT_FALSE(Snap::TryLoadSnapshot(RelayStatics::Client.get()).Ok);
}

}  // namespace
}  // namespace bc::match::test
