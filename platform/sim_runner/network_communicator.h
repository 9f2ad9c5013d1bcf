#pragma once

#include "platform/sim_framework/session/communicator.h"

namespace bc::fw {

// A session's link to the other devices of a networked run, with what the
// runner needs beyond the session's messages: the start handshake with the
// host, the local slot and a hook for the runner's shutdown.
class NetworkCommunicator : public Communicator {
 public:
  // The slot this device plays (its rank by first join).
  virtual int LocalSlot() const = 0;
  // Asks the host to start a run of that many players.
  virtual void RequestStart(int playerCount) = 0;
  // True once the host has started the run.
  virtual bool IsStartConfirmed() const = 0;
  // The runner shut down; e.g. disconnect the relay client.
  virtual void OnShutdown() {}
};

}  // namespace bc::fw
