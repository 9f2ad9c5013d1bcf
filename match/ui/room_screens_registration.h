#pragma once

namespace bc::match {

// Lets the template reader build the private-room popup, the mode choice
// and its mode slots. Safe to call again.
void RegisterRoomScreenComponents();

}  // namespace bc::match
