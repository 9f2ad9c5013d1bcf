/*
 * Drives the verified and predicted frames tick by tick from confirmed and guessed input. Incoming
 * and local records alike pass through Confirm, which stores them in ticks_ and lowers
 * rollbackFrom_ when a tick already predicted turns out wrong. StepTick receives, adds local
 * input, advances the verified frame and brings the predicted frame up to the target, in that
 * order. Start or StartFromSnapshot must come before stepping, since both frames are null until
 * then.
 */
#include "platform/sim_framework/session/session.h"

#include <algorithm>

#include "platform/sim_framework/session/session_messages.h"

namespace bc::fw {

Session::Session(const Simulation& simulation, SessionConfig config, Communicator* communicator)
    : simulation_(&simulation), config_(std::move(config)), communicator_(communicator), dispatcher_(simulation.GetSchema()) {
  for (int slot : config_.LocalSlots) {
    if (slot < 0 || slot >= config_.Run.PlayerCount) throw core::ArgumentOutOfRangeException("local slot " + std::to_string(slot));
  }
  if (communicator_ == nullptr && static_cast<int>(config_.LocalSlots.size()) < config_.Run.PlayerCount) {
    throw core::ArgumentException("without a communicator every slot must be local");
  }
  // With a limit of 0, a predicted frame level with the verified one would already be at the limit
  // and no tick could start.
  if (config_.MaxPredictionTicks < 1) config_.MaxPredictionTicks = 1;
}

void Session::Start(const core::Json& runtimeConfig) {
  verified_ = simulation_->NewRun(config_.Run, runtimeConfig);
  predicted_ = simulation_->CreateFrame();
  predicted_->CopyFrom(*verified_);
  ticks_.clear();
  awaitingResend_ = false;
}

void Session::StartFromSnapshot(std::span<const std::byte> verifiedFrame) {
  // Restored and checked in a local first, so a snapshot that throws leaves the current frames in
  // place.
  auto frame = simulation_->CreateFrame();
  frame->Restore(verifiedFrame);
  if (frame->PlayerCount != config_.Run.PlayerCount) throw core::FormatException("snapshot of another player count");
  verified_ = std::move(frame);
  predicted_ = simulation_->CreateFrame();
  predicted_->CopyFrom(*verified_);
  ticks_.clear();
  lastConfirmedTick_.fill(verified_->Number);
  if (communicator_ != nullptr) {
    // A snapshot of tick 100 asks for records from 101 on; until the end message clears the flag,
    // StepTick receives but does not step.
    communicator_->Send(EncodeResendRequest(verified_->Number + 1));
    awaitingResend_ = true;
  }
}

bool Session::IsLocal(int slot) const {
  return std::find(config_.LocalSlots.begin(), config_.LocalSlots.end(), slot) != config_.LocalSlots.end();
}

void Session::SetLocalInputBytes(int slot, std::vector<std::byte> input) {
  if (!IsLocal(slot)) throw core::ArgumentException("slot " + std::to_string(slot) + " is not local");
  if (input.size() > kMaxInputBytes) throw core::ArgumentException("input record too large");
  currentInput_[static_cast<std::size_t>(slot)] = std::move(input);
}

void Session::SendCommand(int slot, DeterministicCommand& command) {
  if (!IsLocal(slot)) throw core::ArgumentException("slot " + std::to_string(slot) + " is not local");
  auto& queue = pendingCommands_[static_cast<std::size_t>(slot)];
  if (queue.size() >= kMaxCommandsPerTick) throw core::InvalidOperationException("too many commands for one tick");
  ByteWriter w;
  simulation_->GetSchema().WriteCommand(w, command);
  // DecodeSessionMessage enforces the same limit, so a larger command would make the other devices
  // reject the whole tick record.
  if (w.Size() > kMaxCommandBytes) throw core::ArgumentException("command too large");
  queue.push_back(w.Take());
}

void Session::AddPlayer(int slot, const core::Json& runtimePlayer) {
  PlayerJoinCommand join;
  join.RuntimePlayerJson = runtimePlayer.dump();
  SendCommand(slot, join);
}

int Session::Update(std::int64_t elapsedMicroseconds) {
  if (elapsedMicroseconds > 0) accumulatedMicros_ += elapsedMicroseconds;
  const std::int64_t tickMicros = 1000000 / config_.Run.TickRate;
  int stepped = 0;
  while (accumulatedMicros_ >= tickMicros && stepped < config_.MaxTicksPerUpdate) {
    accumulatedMicros_ -= tickMicros;
    StepTick();
    ++stepped;
  }
  // At 50 ticks a second a tick takes 20000 microseconds; with a cap of 10 ticks, a pause of
  // 450000 steps 200000 of it, and the remaining 250000 shrinks to 10000, which keeps the position
  // within a tick.
  if (accumulatedMicros_ >= tickMicros) accumulatedMicros_ %= tickMicros;
  return stepped;
}

void Session::SendTick(std::int32_t tick, int slot, const PlayerTick& data) {
  if (communicator_ == nullptr) return;
  communicator_->Send(EncodeTickData(tick, slot, data));
}

void Session::Receive() {
  if (communicator_ == nullptr) return;
  communicator_->Service();
  while (auto message = communicator_->Receive()) {
    try {
      Handle(*message);
    } catch (const core::Exception&) {
      ++rejected_;  // a malformed message changes nothing
    }
  }
}

void Session::Handle(std::span<const std::byte> message) {
  SessionMessage decoded = DecodeSessionMessage(message);
  if (auto* tick = std::get_if<TickDataMessage>(&decoded)) {
    if (tick->Tick < 1 || tick->Slot >= config_.Run.PlayerCount) throw core::FormatException("tick or slot out of range");
    Confirm(tick->Tick, tick->Slot, std::move(tick->Data));
  } else if (const auto* resend = std::get_if<ResendRequestMessage>(&decoded)) {
    // Confirmed records of every slot go out, not just the local ones; devices that already hold
    // them ignore the repeats in Confirm.
    for (auto it = ticks_.lower_bound(resend->FromTick); it != ticks_.end(); ++it) {
      for (int slot = 0; slot < config_.Run.PlayerCount; ++slot) {
        const auto& st = it->second[static_cast<std::size_t>(slot)];
        if (st.Confirmed) SendTick(it->first, slot, st.Data);
      }
    }
    // Sent last: messages arrive in order, so the requester has the records above before it sees
    // the end marker.
    communicator_->Send(EncodeResendEnd());
  } else {
    awaitingResend_ = false;
  }
}

void Session::Confirm(std::int32_t tick, int slot, PlayerTick data) {
  if (tick <= verified_->Number) return;  // final already
  auto& st = ticks_[tick][static_cast<std::size_t>(slot)];
  if (st.Confirmed) return;  // the first confirmation of a tick stands
  st.Confirmed = true;
  st.Data = std::move(data);
  st.Data.Confirmed = true;
  // A resend may bring older ticks, so only a newer one replaces the input that predictions
  // repeat.
  if (tick > lastConfirmedTick_[static_cast<std::size_t>(slot)]) {
    lastConfirmedTick_[static_cast<std::size_t>(slot)] = tick;
    lastConfirmedInput_[static_cast<std::size_t>(slot)] = st.Data.Input;
  }
  // Matching input needs no rebuild, but commands do because predictions never contain them. With
  // the predicted frame at 14, a command for tick 12 marks 12, and one for tick 15 marks nothing.
  if (tick <= predicted_->Number && (!st.Predicted || st.PredictedInput != st.Data.Input || !st.Data.Commands.empty())) {
    rollbackFrom_ = std::min(rollbackFrom_, tick);
  }
}

bool Session::HasConfirmed(std::int32_t tick, int slot) const {
  if (slot < 0 || slot >= kMaxPlayers) return false;
  if (tick <= verified_->Number) return true;
  auto it = ticks_.find(tick);
  return it != ticks_.end() && it->second[static_cast<std::size_t>(slot)].Confirmed;
}

const PlayerTick* Session::ConfirmedRecord(std::int32_t tick, int slot) const {
  if (slot < 0 || slot >= kMaxPlayers) return nullptr;
  auto it = ticks_.find(tick);
  if (it == ticks_.end() || !it->second[static_cast<std::size_t>(slot)].Confirmed) return nullptr;
  return &it->second[static_cast<std::size_t>(slot)].Data;
}

bool Session::AllConfirmed(std::int32_t tick) {
  auto it = ticks_.find(tick);
  if (it == ticks_.end()) return false;
  for (int slot = 0; slot < config_.Run.PlayerCount; ++slot) {
    if (!it->second[static_cast<std::size_t>(slot)].Confirmed) return false;
  }
  return true;
}

TickInput Session::BuildInput(std::int32_t tick, bool predict) {
  TickInput in;
  auto& slots = ticks_[tick];
  for (int slot = 0; slot < config_.Run.PlayerCount; ++slot) {
    auto& st = slots[static_cast<std::size_t>(slot)];
    auto& p = in.Players[static_cast<std::size_t>(slot)];
    if (st.Confirmed) {
      p = st.Data;
    } else if (predict) {
      p.Input = lastConfirmedInput_[static_cast<std::size_t>(slot)];
      p.Confirmed = false;
      // Remembers the guess so Confirm can compare it with the real input; a re-simulation
      // overwrites it with the latest guess.
      st.Predicted = true;
      st.PredictedInput = p.Input;
    }
  }
  return in;
}

void Session::StepPredicted(std::int32_t tick) {
  const TickInput in = BuildInput(tick, true);
  simulation_->Step(*predicted_, in, false);
  dispatcher_.AfterStep(*predicted_, false);
}

bool Session::StepTick() {
  if (!verified_) throw core::InvalidOperationException("the session is not started");
  Receive();
  if (awaitingResend_) return false;

  const std::int32_t oldPredicted = predicted_->Number;
  std::int32_t target = oldPredicted;
  bool advanced = false;
  // With a limit of 30, verified 100 and predicted 130 stall: target stays 130 and no local input
  // is taken, but receiving and verifying go on.
  if (oldPredicted - verified_->Number < config_.MaxPredictionTicks) {
    target = oldPredicted + 1;
    for (int slot : config_.LocalSlots) {
      auto& st = ticks_[target][static_cast<std::size_t>(slot)];
      if (st.Confirmed) continue;  // known already from a resend after rejoin
      PlayerTick data;
      data.Input = currentInput_[static_cast<std::size_t>(slot)];
      data.Commands = std::move(pendingCommands_[static_cast<std::size_t>(slot)]);
      pendingCommands_[static_cast<std::size_t>(slot)].clear();
      // Sent before Confirm, which takes the data by move.
      SendTick(target, slot, data);
      Confirm(target, slot, std::move(data));
    }
    advanced = true;
  }

  // Capped at target because remote devices may be ahead; the verified frame must not overtake the
  // tick this device has reached.
  while (verified_->Number < target && AllConfirmed(verified_->Number + 1)) {
    const TickInput in = BuildInput(verified_->Number + 1, false);
    simulation_->Step(*verified_, in, true);
    dispatcher_.AfterStep(*verified_, true);
    OnVerifiedTick(*verified_);
  }

  // The mark just triggers the rebuild, which restarts from the verified frame. If verified has
  // reached 12, 14 was predicted before and target is 15, ticks 13 to 15 are stepped and two of
  // them count as re-simulated.
  if (rollbackFrom_ <= oldPredicted) {
    predicted_->CopyFrom(*verified_);
    ++rollbacks_;
    for (std::int32_t t = verified_->Number + 1; t <= target; ++t) {
      StepPredicted(t);
      if (t <= oldPredicted) ++resimulated_;
    }
  } else if (verified_->Number >= target) {
    // Everything up to target is verified, so a copy replaces the predicted step; this is the path
    // taken when all slots are local.
    predicted_->CopyFrom(*verified_);
  } else {
    for (std::int32_t t = oldPredicted + 1; t <= target; ++t) StepPredicted(t);
  }
  rollbackFrom_ = INT32_MAX;
  Prune();
  return advanced;
}

void Session::Prune() {
  // With 3600 ticks of history, a verified tick of 5000 keeps records from 1400 on.
  const std::int32_t keepFrom = verified_->Number - config_.HistoryTicks;
  while (!ticks_.empty() && ticks_.begin()->first < keepFrom) ticks_.erase(ticks_.begin());
}

}  // namespace bc::fw
