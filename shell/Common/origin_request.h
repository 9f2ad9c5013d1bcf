#pragma once

namespace bc::shell {

// The base of every game-call request. It carries nothing itself; the
// contracts' requests add their members.
struct OriginRequest {};

}  // namespace bc::shell
