#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/json.h"
#include "platform/sim_framework/ecs/byte_stream.h"
#include "platform/sim_framework/ecs/frame.h"
#include "platform/sim_framework/ecs/simulation.h"
#include "platform/sim_framework/session/communicator.h"
#include "platform/sim_framework/session/event_dispatcher.h"

namespace bc::fw {

struct SessionConfig {
  RunSettings Run;
  // The slots whose input and commands this device supplies.
  std::vector<int> LocalSlots{0};
  // How far the predicted frame may run ahead of the verified one; at the
  // limit the session stalls until remote input arrives.
  int MaxPredictionTicks = 30;
  // Ticks of input kept behind the verified tick, to answer a rejoining
  // device's resend request.
  int HistoryTicks = 3600;
  // Ticks stepped at most by one Update; a longer pause drops the backlog.
  int MaxTicksPerUpdate = 10;
};

// Steps a simulation at a fixed rate from the devices' input and commands.
// Without a communicator every slot must be local and every tick is
// verified at once. With one, remote slots are predicted (their input
// repeats its last confirmed value; their commands are not predicted) and
// the session keeps two frames: the verified frame, stepped only with
// confirmed input of every slot, and the predicted frame ahead of it. When
// confirmed input differs from what was predicted, or a remote command
// arrives for a tick already predicted, the predicted frame is rebuilt by
// a copy of the verified frame and re-simulation.
class Session {
 public:
  Session(const Simulation& simulation, SessionConfig config, Communicator* communicator = nullptr);

  void Start(const core::Json& runtimeConfig);
  // Rejoin: continue from a serialised verified frame; the other devices
  // resend the input they hold from the next tick, and local ticks start
  // once that resend is in.
  void StartFromSnapshot(std::span<const std::byte> verifiedFrame);

  // The input a local slot contributes to every following tick.
  void SetLocalInputBytes(int slot, std::vector<std::byte> input);
  template <typename I>
  void SetLocalInput(int slot, I input) {
    ByteWriter w;
    Serializer s(w);
    input.Serialize(s);
    SetLocalInputBytes(slot, w.Take());
  }
  // Queues a command of a local slot for its next tick.
  void SendCommand(int slot, DeterministicCommand& command);
  // Joins the local slot's player with its runtime player record.
  void AddPlayer(int slot, const core::Json& runtimePlayer);

  // Steps as many ticks as the elapsed real time allows (the caller's
  // frame time; the session reads no clock). Returns the ticks stepped.
  int Update(std::int64_t elapsedMicroseconds);
  // One tick now: receive, sample local input, verify what can be, predict.
  // False when stalled at the prediction limit (or waiting for a resend).
  bool StepTick();
  // Reads what the other devices sent without stepping.
  void Poll() { Receive(); }
  bool IsAwaitingResend() const { return awaitingResend_; }
  // Whether the slot's record for the tick is confirmed (sent or received).
  bool HasConfirmed(std::int32_t tick, int slot) const;
  // The slot's confirmed record of a held tick; none when it is not
  // confirmed or no longer held.
  const PlayerTick* ConfirmedRecord(std::int32_t tick, int slot) const;

  const Frame& Verified() const { return *verified_; }
  const Frame& Predicted() const { return *predicted_; }
  std::int32_t VerifiedTick() const { return verified_->Number; }
  std::int32_t PredictedTick() const { return predicted_->Number; }
  int Rollbacks() const { return rollbacks_; }
  int ResimulatedTicks() const { return resimulated_; }
  int RejectedMessages() const { return rejected_; }
  EventDispatcher& Events() { return dispatcher_; }
  std::vector<std::byte> SerializeVerified() const { return verified_->Serialize(); }

  // After every verified step, with the verified frame.
  core::Event<const Frame&> OnVerifiedTick;

 private:
  struct SlotTick {
    bool Confirmed = false;
    PlayerTick Data;
    bool Predicted = false;
    std::vector<std::byte> PredictedInput;
  };
  using TickSlots = std::array<SlotTick, kMaxPlayers>;

  bool IsLocal(int slot) const;
  void Receive();
  void Handle(std::span<const std::byte> message);
  void Confirm(std::int32_t tick, int slot, PlayerTick data);
  void SendTick(std::int32_t tick, int slot, const PlayerTick& data);
  bool AllConfirmed(std::int32_t tick);
  TickInput BuildInput(std::int32_t tick, bool predict);
  void StepPredicted(std::int32_t tick);
  void Prune();

  const Simulation* simulation_;
  SessionConfig config_;
  Communicator* communicator_;
  EventDispatcher dispatcher_;
  std::unique_ptr<Frame> verified_;
  std::unique_ptr<Frame> predicted_;
  std::map<std::int32_t, TickSlots> ticks_;
  std::array<std::vector<std::byte>, kMaxPlayers> currentInput_;
  std::array<std::vector<std::vector<std::byte>>, kMaxPlayers> pendingCommands_;
  std::array<std::vector<std::byte>, kMaxPlayers> lastConfirmedInput_;
  std::array<std::int32_t, kMaxPlayers> lastConfirmedTick_{};
  std::int32_t rollbackFrom_ = INT32_MAX;
  std::int64_t accumulatedMicros_ = 0;
  bool awaitingResend_ = false;
  int rollbacks_ = 0;
  int resimulated_ = 0;
  int rejected_ = 0;
};

}  // namespace bc::fw
