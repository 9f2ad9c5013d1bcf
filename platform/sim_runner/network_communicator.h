#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/sim_framework/session/communicator.h"

namespace bc::fw {

// The verified frame a device resumes from, by its number. Explicit, so that
// no flag or count is taken for a frame number.
struct ResumeFrame {
  explicit ResumeFrame(std::int32_t number) : Number(number) {}
  std::int32_t Number;
};

// A session's link to the other devices of a networked run, with what the
// runner needs beyond the session's messages: the start handshake with the
// host, the local slot and a hook for the runner's shutdown.
class NetworkCommunicator : public Communicator {
 public:
  // The slot this device plays (its rank by first join).
  virtual int LocalSlot() const = 0;
  // Asks the host to start a run of that many players; `resume` when this
  // device resumes from a verified frame of its own.
  virtual void RequestStart(int playerCount, std::optional<ResumeFrame> resume) = 0;
  // True once the host has started the run.
  virtual bool IsStartConfirmed() const = 0;
  // True once the host has refused to start this device; the start fails.
  virtual bool IsStartRefused() const { return false; }
  // The runner shut down; e.g. disconnect the relay client.
  virtual void OnShutdown() {}

  // Late join: the runner's serialised verified frame, for the host to hand
  // to a device that joins the run in progress; empty once the run ends.
  virtual void SetFrameSource(std::function<std::vector<std::byte>()> /*source*/) {}
  // The verified frame the host handed over with the start, once.
  virtual std::optional<std::vector<std::byte>> TakeJoinFrame() { return std::nullopt; }
};

}  // namespace bc::fw
