#pragma once

#include <cstdint>

#include "platform/sim_framework/ecs/frame.h"
#include "platform/sim_runner/game.h"

// The runner's side of SessionEvents: where a running session's events and
// the runner's callback points reach the subscriptions.
namespace bc::fw::detail {

enum class RunnerCallback : std::uint8_t { GameInitialised, GameResynced, LocalPlayerConfirmed, UpdateView, PollInput };

// Hands one event (of the type whose TypeSeq is `typeSeq`) to its subscribers.
void DeliverEventToSubscribers(const Frame& frame, std::uint32_t typeSeq, const void* event);

// Calls the subscribers of one callback; `value` is the slot polled or the
// confirmed player's number. Stops as soon as `stop` turns true (a handler
// shut the run down).
void NotifySubscribers(RunnerCallback which, Game& game, int value, const bool& stop);

}  // namespace bc::fw::detail
