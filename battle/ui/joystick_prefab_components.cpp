/*
 * Registers the reader that builds a VariableJoystick from a template. Numbers and flags are read
 * straight into fields, while the two enums are given by name and go through ReadNamed, which
 * rejects unknown names.
 */
#include <string>
#include <string_view>

#include "battle/ui/variable_joystick.h"
#include "platform/core/json.h"
#include "platform/engine/scene/prefab.h"
#include "platform/engine/scene/prefab_fields.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/widget_prefab_components.h"

namespace bc::battle {
namespace {

// The enumerator named by the field; `names` lists them in value order.
template <typename E, std::size_t N>
void ReadNamed(const core::Json& j, const char* key, const std::string_view (&names)[N], E& out) {
  const core::Json* value = engine::FindPrefabField(j, key);
  // An absent field is no error: the component keeps its default.
  if (value == nullptr) return;
  for (std::size_t i = 0; i < N; ++i) {
    if (value->is_string() && value->get<std::string>() == names[i]) {
      // The position in `names` becomes the enum's value, so a table must follow its enum from 0
      // without gaps; reordering one alone would silently pick the wrong option.
      out = static_cast<E>(i);
      return;
    }
  }
  std::string expected;
  // For the axis table this builds "Both", "Horizontal" or "Vertical". A value that is not a
  // string ends here too.
  for (std::size_t i = 0; i < N; ++i) expected += (i == 0 ? "\"" : i + 1 == N ? " or \"" : ", \"") + std::string(names[i]) + "\"";
  engine::ThrowMalformedPrefabField(key, expected);
}

constexpr std::string_view kAxisOptions[] = {"Both", "Horizontal", "Vertical"};
constexpr std::string_view kJoystickTypes[] = {"Fixed", "Floating", "Dynamic"};

}  // namespace

void RegisterJoystickPrefabComponents() {
  engine::RegisterWidgetPrefabComponents();
  engine::PrefabComponents::Register("VariableJoystick", [](engine::GameObject& o, const core::Json& j) {
    auto& joystick = o.AddComponent<VariableJoystick>();
    core::ReadField(j, "handleRange", joystick.handleRange);
    core::ReadField(j, "deadZone", joystick.deadZone);
    ReadNamed(j, "axisOptions", kAxisOptions, joystick.axisOptions);
    core::ReadField(j, "snapX", joystick.snapX);
    core::ReadField(j, "snapY", joystick.snapY);
    // The threshold is reached through a getter and a setter, so it is read into a local that
    // starts from the current value.
    float threshold = joystick.MoveThreshold();
    core::ReadField(j, "moveThreshold", threshold);
    joystick.SetMoveThreshold(threshold);
    ReadNamed(j, "joystickType", kJoystickTypes, joystick.joystickType);
    joystick.LinkField(j, "background", joystick.background);
    joystick.LinkField(j, "handle", joystick.handle);
  });
}

}  // namespace bc::battle
