/*
 * Gives the client its view of a run, with commands and player records passed on to the session.
 * Frames are read from the session at each call, so no copy here can go stale. The paused flag
 * gates both frame getters, while the flags set by adding a player combine with the session's
 * frames to decide which local players exist.
 */
#include "platform/sim_runner/game.h"

#include <fmt/format.h>

#include "platform/engine/journal/journal.h"
#include "platform/sim_framework/session/session.h"

namespace bc::fw {

const Frame* Game::VerifiedFrame() const {
  if (paused_ || session_->VerifiedTick() == 0) return nullptr;
  return &session_->Verified();
}

const Frame* Game::PredictedFrame() const {
  if (paused_ || session_->PredictedTick() == 0) return nullptr;
  return &session_->Predicted();
}

void Game::SendCommand(DeterministicCommand& command) {
  session_->SendCommand(localSlot_, command);
  // Sent commands are part of what the headless client shows; the session
  // accepted this one, so its type is in the schema.
  const Schema& schema = session_->Events().GetSchema();
  // A negative slot selects the fallback name, so a type with id 7 would be journalled as "#7".
  const int slot = schema.CommandSlot(command.TypeSeqId());
  const std::string type = slot >= 0 ? schema.Commands()[static_cast<std::size_t>(slot)].Name : fmt::format("#{}", command.TypeSeqId());
  engine::Journal::Current().Write("command", "game", fmt::format("{} player {}", type, PlayerRef::FromSlot(localSlot_).Number));
}

void Game::AddPlayer(const core::Json& runtimePlayer) {
  session_->AddPlayer(localSlot_, runtimePlayer);
  // Set only once the session call has returned, so GetLocalPlayers lists the player before a
  // frame holds its record.
  added_[static_cast<std::size_t>(localSlot_)] = true;
}

bool Game::PlayerIsLocal(PlayerRef player) const {
  if (!player.IsValid()) return false;
  if (allSlotsLocal_) return player.Slot() < playerCount_;
  return player.Slot() == localSlot_;
}

bool Game::IsAdded(int slot) const {
  if (added_[static_cast<std::size_t>(slot)]) return true;
  if (paused_) return false;  // no frames yet
  return session_->Verified().RuntimePlayer(slot) != nullptr || session_->Predicted().RuntimePlayer(slot) != nullptr;
}

std::vector<PlayerRef> Game::GetLocalPlayers() const {
  std::vector<PlayerRef> players;
  const int first = allSlotsLocal_ ? 0 : localSlot_;
  // The end is exclusive: local slot 2 gives the range 2 to 3 and one pass.
  const int end = allSlotsLocal_ ? playerCount_ : localSlot_ + 1;
  for (int slot = first; slot < end; ++slot) {
    if (IsAdded(slot)) players.push_back(PlayerRef::FromSlot(slot));
  }
  return players;
}

bool Game::IsPaused() const { return paused_ || session_->IsAwaitingResend(); }

}  // namespace bc::fw
