#pragma once

namespace bc::match {

// Puts the match session manager on an object kept across scenes and hands
// the shell's relay-session and session-shutdown ports the real ones, then
// installs the join manager and the matching popup (InstallJoinGame) and
// lets the private-room, mode and waiting screens be read from templates.
// Run once at start-up, before the first scene.
void InstallMatchSession();

}  // namespace bc::match
