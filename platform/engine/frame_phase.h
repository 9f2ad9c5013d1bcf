#pragma once

#include <array>
#include <string_view>

namespace bc::engine {

// The phases of one engine frame, in the order Step runs them.
enum class Phase {
  Time,                    // frame time advances, the touch feed moves on
  FrameStart,              // frame-start hooks
  MainThreadQueue,         // work posted to the main thread, in posting order
  SceneLoading,            // scene loads and activations
  Start,                   // creation and start of new objects
  Update,                  // updates, in creation order
  UpdateResumptions,       // frame-time delays, next-frame waits, polled conditions
  Routines,                // frame-stepped routines and delayed calls
  Tweens,                  // tweens and sequences
  AnimatorAndAudio,        // animators and audio
  LateUpdate,              // late updates
  DeferredDestroy,         // objects destroyed during the frame go away
};

inline constexpr std::array<Phase, 12> kPhaseOrder = {
    Phase::Time,   Phase::FrameStart,        Phase::MainThreadQueue, Phase::SceneLoading,
    Phase::Start,  Phase::Update,            Phase::UpdateResumptions, Phase::Routines,
    Phase::Tweens, Phase::AnimatorAndAudio,  Phase::LateUpdate,      Phase::DeferredDestroy,
};

std::string_view PhaseName(Phase phase);

}  // namespace bc::engine
