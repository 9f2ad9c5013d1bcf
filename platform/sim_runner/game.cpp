#include "platform/sim_runner/game.h"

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

void Game::SendCommand(DeterministicCommand& command) { session_->SendCommand(localSlot_, command); }

void Game::AddPlayer(const core::Json& runtimePlayer) { session_->AddPlayer(localSlot_, runtimePlayer); }

bool Game::PlayerIsLocal(PlayerRef player) const {
  if (!player.IsValid()) return false;
  if (allSlotsLocal_) return player.Slot() < playerCount_;
  return player.Slot() == localSlot_;
}

bool Game::IsPaused() const { return paused_ || session_->IsAwaitingResend(); }

}  // namespace bc::fw
