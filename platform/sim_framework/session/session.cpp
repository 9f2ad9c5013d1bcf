#include "platform/sim_framework/session/session.h"

#include <algorithm>

namespace bc::fw {
namespace {

enum class MessageType : std::uint8_t { TickData = 1, ResendRequest = 2, ResendEnd = 3 };
constexpr std::uint32_t kMaxInputBytes = 4096;
constexpr std::uint16_t kMaxCommandsPerTick = 16;
constexpr std::uint32_t kMaxCommandBytes = PlayerJoinCommand::kMaxJsonBytes + 1024;

}  // namespace

Session::Session(const Simulation& simulation, SessionConfig config, Communicator* communicator)
    : simulation_(&simulation), config_(std::move(config)), communicator_(communicator), dispatcher_(simulation.GetSchema()) {
  for (int slot : config_.LocalSlots) {
    if (slot < 0 || slot >= config_.Run.PlayerCount) throw core::ArgumentOutOfRangeException("local slot " + std::to_string(slot));
  }
  if (communicator_ == nullptr && static_cast<int>(config_.LocalSlots.size()) < config_.Run.PlayerCount) {
    throw core::ArgumentException("without a communicator every slot must be local");
  }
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
  auto frame = simulation_->CreateFrame();
  frame->Restore(verifiedFrame);
  if (frame->PlayerCount != config_.Run.PlayerCount) throw core::FormatException("snapshot of another player count");
  verified_ = std::move(frame);
  predicted_ = simulation_->CreateFrame();
  predicted_->CopyFrom(*verified_);
  ticks_.clear();
  lastConfirmedTick_.fill(verified_->Number);
  if (communicator_ != nullptr) {
    ByteWriter w;
    w.WriteInt<std::uint8_t>(static_cast<std::uint8_t>(MessageType::ResendRequest));
    w.WriteInt<std::int32_t>(verified_->Number + 1);
    communicator_->Send(w.Take());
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
  if (accumulatedMicros_ >= tickMicros) accumulatedMicros_ %= tickMicros;
  return stepped;
}

void Session::SendTick(std::int32_t tick, int slot, const PlayerTick& data) {
  if (communicator_ == nullptr) return;
  ByteWriter w;
  w.WriteInt<std::uint8_t>(static_cast<std::uint8_t>(MessageType::TickData));
  w.WriteInt<std::int32_t>(tick);
  w.WriteInt<std::uint8_t>(static_cast<std::uint8_t>(slot));
  w.WriteBlock(data.Input);
  w.WriteInt<std::uint16_t>(static_cast<std::uint16_t>(data.Commands.size()));
  for (const auto& c : data.Commands) w.WriteBlock(c);
  communicator_->Send(w.Take());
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
  ByteReader r(message);
  const auto type = static_cast<MessageType>(r.ReadInt<std::uint8_t>());
  if (type == MessageType::TickData) {
    const auto tick = r.ReadInt<std::int32_t>();
    const int slot = r.ReadInt<std::uint8_t>();
    PlayerTick data;
    const auto input = r.ReadBlock(kMaxInputBytes);
    data.Input.assign(input.begin(), input.end());
    const auto count = r.ReadInt<std::uint16_t>();
    if (count > kMaxCommandsPerTick) throw core::FormatException("too many commands");
    for (std::uint16_t i = 0; i < count; ++i) {
      const auto c = r.ReadBlock(kMaxCommandBytes);
      data.Commands.emplace_back(c.begin(), c.end());
    }
    if (!r.AtEnd()) throw core::FormatException("trailing bytes");
    if (tick < 1 || slot >= config_.Run.PlayerCount) throw core::FormatException("tick or slot out of range");
    Confirm(tick, slot, std::move(data));
  } else if (type == MessageType::ResendRequest) {
    const auto from = r.ReadInt<std::int32_t>();
    for (auto it = ticks_.lower_bound(from); it != ticks_.end(); ++it) {
      for (int slot = 0; slot < config_.Run.PlayerCount; ++slot) {
        const auto& st = it->second[static_cast<std::size_t>(slot)];
        if (st.Confirmed) SendTick(it->first, slot, st.Data);
      }
    }
    ByteWriter w;
    w.WriteInt<std::uint8_t>(static_cast<std::uint8_t>(MessageType::ResendEnd));
    communicator_->Send(w.Take());
  } else if (type == MessageType::ResendEnd) {
    awaitingResend_ = false;
  } else {
    throw core::FormatException("unknown message type");
  }
}

void Session::Confirm(std::int32_t tick, int slot, PlayerTick data) {
  if (tick <= verified_->Number) return;  // final already
  auto& st = ticks_[tick][static_cast<std::size_t>(slot)];
  if (st.Confirmed) return;  // the first confirmation of a tick stands
  st.Confirmed = true;
  st.Data = std::move(data);
  st.Data.Confirmed = true;
  if (tick > lastConfirmedTick_[static_cast<std::size_t>(slot)]) {
    lastConfirmedTick_[static_cast<std::size_t>(slot)] = tick;
    lastConfirmedInput_[static_cast<std::size_t>(slot)] = st.Data.Input;
  }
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
  if (oldPredicted - verified_->Number < config_.MaxPredictionTicks) {
    target = oldPredicted + 1;
    for (int slot : config_.LocalSlots) {
      auto& st = ticks_[target][static_cast<std::size_t>(slot)];
      if (st.Confirmed) continue;  // known already from a resend after rejoin
      PlayerTick data;
      data.Input = currentInput_[static_cast<std::size_t>(slot)];
      data.Commands = std::move(pendingCommands_[static_cast<std::size_t>(slot)]);
      pendingCommands_[static_cast<std::size_t>(slot)].clear();
      SendTick(target, slot, data);
      Confirm(target, slot, std::move(data));
    }
    advanced = true;
  }

  while (verified_->Number < target && AllConfirmed(verified_->Number + 1)) {
    const TickInput in = BuildInput(verified_->Number + 1, false);
    simulation_->Step(*verified_, in, true);
    dispatcher_.AfterStep(*verified_, true);
    OnVerifiedTick(*verified_);
  }

  if (rollbackFrom_ <= oldPredicted) {
    predicted_->CopyFrom(*verified_);
    ++rollbacks_;
    for (std::int32_t t = verified_->Number + 1; t <= target; ++t) {
      StepPredicted(t);
      if (t <= oldPredicted) ++resimulated_;
    }
  } else if (verified_->Number >= target) {
    predicted_->CopyFrom(*verified_);
  } else {
    for (std::int32_t t = oldPredicted + 1; t <= target; ++t) StepPredicted(t);
  }
  rollbackFrom_ = INT32_MAX;
  Prune();
  return advanced;
}

void Session::Prune() {
  const std::int32_t keepFrom = verified_->Number - config_.HistoryTicks;
  while (!ticks_.empty() && ticks_.begin()->first < keepFrom) ticks_.erase(ticks_.begin());
}

}  // namespace bc::fw
