#pragma once

#include "platform/engine/scene/component.h"

namespace bc::shell {

// Marks the object that warns about the input system; no behaviour of its own.
class InputSystemWarning : public engine::Component {};

}  // namespace bc::shell
