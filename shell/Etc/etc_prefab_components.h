#pragma once

namespace bc::shell {

// Lets object templates carry the tweeners, the camera move container (and
// its children's TweenAnimation), DontDestroyObject, EmptyAction and Memo,
// each under its class name. Fields are the members' names: every tweener
// reads "Index", "ease" (a name such as "OutBack") and "duration"; a
// "target" is a child path below the component's object (none: the object
// itself, or the main camera for TweenCameraOrthoSize); vectors are
// [x, y] or [x, y, z]. Safe to call again; replaces earlier
// registrations of these names.
void RegisterEtcPrefabComponents();

}  // namespace bc::shell
