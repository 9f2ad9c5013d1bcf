/*
 * Finds the character of the player on this client and shares the answer with whoever awaits it.
 * GetLocalPlayerRefAsync returns a stored answer at once; otherwise it makes sure one search
 * routine runs and waits for the flag that routine sets. Initialize has to come before a new
 * game's search, or the previous game's answer is returned.
 */
#include "match/simulation_helper.h"

#include <functional>

#include "platform/async/frame_waits.h"
#include "platform/core/composite_format.h"
#include "platform/core/statics.h"
#include "platform/engine/log_console.h"
#include "platform/sim_runner/session_runner.h"
#include "shell/System/routine_runner.h"
#include "sim/state/components.h"

namespace bc::match {
namespace {

struct HelperState {
  bool isFoundLocalPlayer = false;
  LocalPlayerData localPlayerData;
  // The running search, so that concurrent callers share one.
  engine::RoutineHandle search;
};

HelperState& State() {
  static HelperState state;
  static const core::StaticReset reset{"match.SimulationHelper", [] { state = {}; },
                                         core::MovesState([]() -> HelperState& { return state; })};
  return state;
}

// The running game, once it has a verified frame.
fw::Game* ReadyGame() {
  fw::SessionRunner* runner = fw::SessionRunner::Default();
  if (runner == nullptr) return nullptr;
  fw::Game* game = runner->GetGame();
  // A game without a verified frame counts as not ready, so callers may read that frame without
  // another null check.
  return game != nullptr && game->VerifiedFrame() != nullptr ? game : nullptr;
}

bool SearchRunning() {
  const auto* host = shell::RoutineRunner::Host();
  return host != nullptr && State().search && host->IsRunning(State().search);
}

}  // namespace

// The search handle is kept, so a routine already running goes on and fills in the new answer.
void SimulationHelper::Initialize() {
  HelperState& state = State();
  state.isFoundLocalPlayer = false;
  state.localPlayerData = {};
}

engine::Routine SimulationHelper::FindLocalPlayer() {
  return [] {
    fw::Game* game = ReadyGame();
    // Returning true asks to be run again, and false ends the search.
    if (game == nullptr) return true;
    // Filters only walk the frame; the verified frame is read, never changed.
    auto& frame = const_cast<fw::Frame&>(*game->VerifiedFrame());
    for (auto [entity, character] : frame.Filter<sim::CharacterModel>()) {
      if (!game->PlayerIsLocal(character.MPlayerRef)) continue;
      HelperState& state = State();
      state.localPlayerData = LocalPlayerData{character.MEntityRef, character.MPlayerRef};
      state.isFoundLocalPlayer = true;
      engine::LogConsole::Log(core::CompositeFormatOf("local player num : {0}", character.MPlayerRef.Number));
      return false;
    }
    // No local character is in this frame yet, so the next run looks at a newer one.
    return true;
  };
}

async::Task<LocalPlayerData> SimulationHelper::GetLocalPlayerRefAsync() {
  if (State().isFoundLocalPlayer) co_return State().localPlayerData;
  // A finished search no longer counts as running, so a call after Initialize starts a fresh one.
  if (!SearchRunning()) State().search = shell::RoutineRunner::StartRoutine(FindLocalPlayer());

  std::function<bool()> gameReady = [] { return ReadyGame() != nullptr; };
  co_await async::WaitUntil(std::move(gameReady));
  std::function<bool()> found = [] { return State().isFoundLocalPlayer; };
  co_await async::WaitUntil(std::move(found));
  // The state is read again here because the routine filled it while this coroutine was waiting.
  co_return State().localPlayerData;
}

}  // namespace bc::match
