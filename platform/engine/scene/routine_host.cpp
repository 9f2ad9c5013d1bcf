/*
 * Keeps the started routines of every host in one process-wide list and steps them in start order.
 * StartRoutine appends an entry and takes its first step, and StepAll takes one further step per
 * call. Stopping only flags an entry; StepAll erases flagged entries after its loop, so a step can
 * start or stop routines, its own included, without upsetting the walk.
 */
#include "platform/engine/scene/routine_host.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <vector>

#include "platform/async/unhandled_error.h"
#include "platform/core/errors.h"
#include "platform/core/statics.h"
#include "platform/engine/scene/game_object.h"

namespace bc::engine {

namespace {

// Held by shared pointer so that the list, a StepAll snapshot and StartRoutine see the same
// stopped flag, and the step function stays alive while it runs.
struct RunningRoutine {
  RoutineHandle handle;
  ObjectRef<RoutineHost> host;
  Routine step;
  bool stopped = false;
};

struct RoutineState {
  std::vector<std::shared_ptr<RunningRoutine>> running;
  std::uint64_t last_id = 0;
};

RoutineState& State() {
  static RoutineState state;
  return state;
}

const core::StaticReset reset_routines{"engine.routines", [] { State() = RoutineState{}; },
                                      core::MovesState(State)};

bool HostCanRun(const RunningRoutine& routine) {
  const RoutineHost* host = routine.host.Get();
  return host != nullptr && host->gameObject().activeInHierarchy();
}

// Runs one step; false when the routine is over (finished or failed).
bool Step(RunningRoutine& routine) {
  try {
    return routine.step();
  } catch (...) {
    async::ReportUnhandledError(std::current_exception());
    return false;
  }
}

void DropStopped() {
  auto& running = State().running;
  running.erase(std::remove_if(running.begin(), running.end(), [](const auto& r) { return r->stopped; }),
                running.end());
}

}  // namespace

RoutineHandle RoutineHost::StartRoutine(Routine routine) {
  if (!routine) throw core::ArgumentNullException("A routine needs a step function.");
  if (!gameObject().activeInHierarchy()) {
    throw core::InvalidOperationException("A routine cannot start on '" + gameObject().name() +
                                          "' because the object is inactive.");
  }
  auto& state = State();
  // Ids are incremented before use, so the first is 1 and 0 stays free for the empty handle.
  auto running = std::make_shared<RunningRoutine>(
      RunningRoutine{RoutineHandle{++state.last_id}, ObjectRef<RoutineHost>(this), std::move(routine)});
  // Listed before its first step, so StopAllRoutines called from within that step reaches it too.
  state.running.push_back(running);
  if (!Step(*running)) running->stopped = true;
  return running->handle;
}

void RoutineHost::StopRoutine(RoutineHandle handle) {
  for (const auto& routine : State().running) {
    if (routine->handle == handle && routine->host.Get() == this) routine->stopped = true;
  }
}

void RoutineHost::StopAllRoutines() {
  for (const auto& routine : State().running) {
    if (routine->host.Get() == this) routine->stopped = true;
  }
}

bool RoutineHost::IsRunning(RoutineHandle handle) const {
  const auto& running = State().running;
  return std::any_of(running.begin(), running.end(), [&](const auto& r) {
    return r->handle == handle && r->host.Get() == this && !r->stopped && HostCanRun(*r);
  });
}

void RoutineHost::StepAll() {
  // A step may append to the list and reallocate it, so the loop walks a copy. Routines started
  // meanwhile have had their first step and wait for the next call.
  const auto snapshot = State().running;
  for (const auto& routine : snapshot) {
    if (routine->stopped) continue;
    // An inactive host ends the routine rather than pausing it; reactivating the object does not
    // resume it.
    if (!HostCanRun(*routine) || !Step(*routine)) routine->stopped = true;
  }
  DropStopped();
}

}  // namespace bc::engine
