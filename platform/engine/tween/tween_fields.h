#pragma once

#include <string_view>

#include "platform/core/json.h"
#include "platform/engine/scene/vector3.h"
#include "platform/engine/tween/ease.h"
#include "platform/engine/tween/object_target.h"

namespace bc::engine::tween {

// Readers of the fields that configured tween components keep in object
// templates. A missing key leaves the default; a value of the wrong form
// raises FormatException naming the key.
void ReadEaseField(const core::Json& fields, std::string_view key, Ease& out);             // an ease name
void ReadVectorField(const core::Json& fields, std::string_view key, Vector3& out);        // [x, y] or [x, y, z]
void ReadTargetField(const core::Json& fields, std::string_view key, ObjectTarget& out);   // a child path

}  // namespace bc::engine::tween
