#include "testsupport/scripted_partner.h"

#include <utility>

#include "platform/sim_framework/ecs/byte_stream.h"
#include "platform/sim_framework/session/session.h"
#include "sim/state/battle_frame.h"

namespace bc::testsupport {

void ScriptedPartner::Drive(fw::SessionRunner& runner, std::shared_ptr<const fw::Simulation> simulation, std::int32_t modeId) {
  runner_ = &runner;
  simulation_ = std::move(simulation);
  script_.emplace(simulation_->GetSchema(), modeId);
  scratch_.reset();
  lastScriptedFrame_ = -1;
}

void ScriptedPartner::OnPollInput(fw::Game& game, int slot) {
  if (runner_ == nullptr || &game != runner_->GetGame() || game.PredictedFrame() == nullptr) return;
  const fw::Frame& predicted = *game.PredictedFrame();
  // The script keeps per-tick state (how long a drag is held), so it reads
  // each frame once; a poll that found no new tick adds nothing.
  if (predicted.Number <= lastScriptedFrame_) return;
  if (scratch_ == nullptr) {
    const fw::StartArgs& args = runner_->Args();
    scratch_ = simulation_->NewRun({0, args.PlayerCount, args.SessionConfig.TickRate}, args.RuntimeConfig);
  }
  scratch_->CopyFrom(predicted);
  // The script joins its players when it reads frame 0, which a runner
  // never shows (its first predicted frame is 1): the first frame read
  // stands in for it.
  if (lastScriptedFrame_ == -1) scratch_->Number = 0;

  fw::TickInput next = script_->Next(sim::BattleFrame::Of(*scratch_));
  lastScriptedFrame_ = predicted.Number;
  fw::PlayerTick& own = next.Players.at(static_cast<std::size_t>(slot));
  fw::Session& session = game.GetSession();
  session.SetLocalInputBytes(slot, std::move(own.Input));
  for (const auto& bytes : own.Commands) {
    fw::ByteReader reader(bytes);
    auto command = simulation_->GetSchema().ReadCommand(reader);
    session.SendCommand(slot, *command);
    ++commandsSent;
  }
}

}  // namespace bc::testsupport
