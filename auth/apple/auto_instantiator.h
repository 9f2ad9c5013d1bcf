#pragma once

namespace bc::auth::apple::AutoInstantiator {

// Before the first scene: makes the stored manager object when the setting's
// AutoInstantiatePrefab asks for it.
void InstantiatePrefab();

}  // namespace bc::auth::apple::AutoInstantiator
