#pragma once

namespace bc::match {

// Puts the match session manager on an object kept across scenes and hands
// the shell's relay-session and session-shutdown ports the real ones.
// Run once at start-up, before the first scene.
void InstallMatchSession();

}  // namespace bc::match
