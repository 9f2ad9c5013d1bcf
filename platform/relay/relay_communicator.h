#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/relay/frame_transfer.h"
#include "platform/relay/relay_callbacks.h"
#include "platform/sim_runner/network_communicator.h"

namespace bc::relay {

class RelayClient;

// A session's link through the relay: its messages travel as raised events
// to the room's lockstep plugin, which confirms and forwards them. Does not
// service the client; its owner does, once per frame, before the session
// steps. The client must outlive it. It hands the runner's verified frame
// to a device that joins the run in progress when the plugin asks, and on
// the joining side keeps the frame handed over with the start.
class RelayCommunicator final : public fw::NetworkCommunicator, private IRelayCallbacks {
 public:
  struct Options {
    // Disconnect the relay client when the runner shuts down.
    bool DisconnectOnShutdown = false;
  };

  explicit RelayCommunicator(RelayClient& client) : RelayCommunicator(client, Options{}) {}
  RelayCommunicator(RelayClient& client, Options options);
  ~RelayCommunicator() override;
  RelayCommunicator(const RelayCommunicator&) = delete;
  RelayCommunicator& operator=(const RelayCommunicator&) = delete;

  void Send(std::vector<std::byte> message) override;
  std::optional<std::vector<std::byte>> Receive() override;

  // The slot the plugin gave this device with the start; before that, the
  // local actor's rank among the room's actors by actor number.
  int LocalSlot() const override;
  void RequestStart(int playerCount, std::optional<fw::ResumeFrame> resume) override;
  bool IsStartConfirmed() const override { return startConfirmed_; }
  bool IsStartRefused() const override { return startRefused_; }
  void OnShutdown() override;
  void SetFrameSource(std::function<std::vector<std::byte>()> source) override { frameSource_ = std::move(source); }
  std::optional<std::vector<std::byte>> TakeJoinFrame() override { return std::exchange(joinFrame_, std::nullopt); }

  // The run's player count the plugin confirmed (0 before the start).
  int ConfirmedPlayerCount() const { return playerCount_; }

 private:
  void OnEvent(const EventData& event) override;
  void OnStartConfirmed(const std::vector<std::byte>& bytes);
  void SendVerifiedFrame();
  void Refused(const char* why);

  RelayClient& client_;
  Options options_;
  std::deque<std::vector<std::byte>> inbox_;
  bool startConfirmed_ = false;
  bool startRefused_ = false;
  int playerCount_ = 0;
  std::optional<int> slot_;
  std::function<std::vector<std::byte>()> frameSource_;
  FrameAssembler joinAssembler_;
  std::optional<std::vector<std::byte>> joinFrame_;
};

}  // namespace bc::relay
