#pragma once

namespace bc::match {

// Makes the root template's "JoinGameManager" the real join manager, lets
// the popup manager build "MatchingPopup" from its template, and hands the
// relay manager's matching-popup port the popup manager's instance. Safe to
// call again.
void InstallJoinGame();

}  // namespace bc::match
