#pragma once

namespace bc::auth {

// The session package's start-up, run before the first scene loads: the
// life-cycle listener on its persistent engine object, the client clock and
// a store over both, published as AuthSessionStorage::DefaultInstance.
// Main thread only.
void StartAuthSessionStorage();

}  // namespace bc::auth
