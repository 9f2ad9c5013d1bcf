#pragma once

namespace bc::auth::apple {

// The Apple sign-in package's start-up: stores the manager's object template
// and has AutoInstantiator run before the first scene. Main thread.
void InstallAppleSignInStartUp();

}  // namespace bc::auth::apple
