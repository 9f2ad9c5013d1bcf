#pragma once

#include <chrono>
#include <cstdint>

#include "platform/async/timer_service.h"

namespace bc::relay {

class FakeRelayServer;

// The name rooms ask for to host their session's tick confirmation.
inline constexpr const char* kLockstepPluginName = "LockstepPlugin";

// Raised-event codes the lockstep plugin reserves.
namespace lockstep_code {
// A session message (bytes), both ways: clients send theirs, the plugin
// forwards tick data and answers resend requests.
inline constexpr std::uint8_t kSessionMessage = 200;
// From a client: it asks to start a run; bytes: int32 player count, uint8 1
// when it resumes from a verified frame of its own, else 0; when 1, int32
// the number of that frame.
inline constexpr std::uint8_t kStartRequest = 201;
// From the plugin: the run started; bytes: int32 player count, int32 the
// receiver's slot, int32 1 when a verified frame was handed over just
// before it (a late join), else 0 (little-endian).
inline constexpr std::uint8_t kStartConfirmed = 202;
// From the plugin to a playing device: send your serialised verified frame
// for a device that joins the run in progress.
inline constexpr std::uint8_t kFrameRequest = 203;
// A chunk of that frame (bytes, see frame_transfer.h): from the playing
// device to the plugin, which passes it on to the joining device. Empty
// bytes: the playing device has no frame to hand over.
inline constexpr std::uint8_t kFrameChunk = 204;
// From the plugin: this device cannot start in the run (nobody can hand it
// a frame, the handover failed, or its own frame is older than the ticks
// still held); its start fails.
inline constexpr std::uint8_t kStartRefused = 205;
}  // namespace lockstep_code

struct LockstepPluginSettings {
  // Without every active actor's request the run starts this long after
  // the first one.
  async::Duration StartTimeout = std::chrono::seconds(15);
  // Confirmed ticks kept behind the newest, for resend requests; also how
  // far past the oldest unconfirmed tick a record may be (beyond it is
  // refused), so it must exceed the sessions' prediction window.
  std::int32_t HistoryTicks = 3600;
  // A frame handover not done within this is given up and its joiners are
  // refused; it stays within the devices' own wait for the start, so they
  // hear why.
  async::Duration FrameTransferTimeout = std::chrono::seconds(4);
};

// Registers the plugin under kLockstepPluginName.
void RegisterLockstepPlugin(FakeRelayServer& server, LockstepPluginSettings settings = {});

}  // namespace bc::relay
