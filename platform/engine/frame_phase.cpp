/*
 * Gives each phase its name as text. The switch has no default, so compilers that warn about
 * unhandled enumerators point out a phase added without a name; the final return covers values
 * outside the enumeration.
 */
#include "platform/engine/frame_phase.h"

namespace bc::engine {

std::string_view PhaseName(Phase phase) {
  switch (phase) {
    case Phase::Time: return "Time";
    case Phase::FrameStart: return "FrameStart";
    case Phase::MainThreadQueue: return "MainThreadQueue";
    case Phase::SceneLoading: return "SceneLoading";
    case Phase::Start: return "Start";
    case Phase::Update: return "Update";
    case Phase::UpdateResumptions: return "UpdateResumptions";
    case Phase::Routines: return "Routines";
    case Phase::Tweens: return "Tweens";
    case Phase::AnimatorAndAudio: return "AnimatorAndAudio";
    case Phase::LateUpdate: return "LateUpdate";
    case Phase::DeferredDestroy: return "DeferredDestroy";
  }
  return "Unknown";
}

}  // namespace bc::engine
