#pragma once

namespace bc::shell {

// Registers the shell systems' start-up: the routine runner is made as the
// first scene load begins, the social SDK starts once that scene has loaded.
// Called once when the application starts, before any scene loads.
void InstallSystemStartUpHooks();

}  // namespace bc::shell
