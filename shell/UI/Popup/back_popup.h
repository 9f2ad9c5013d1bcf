#pragma once

#include <functional>

#include "platform/engine/scene/component.h"
#include "platform/engine/scene/object.h"
#include "platform/engine/ui/button.h"
#include "shell/shell_prefab_components.h"

namespace bc::shell {

// The dim behind open popups; a tap on it closes the topmost popup.
class BackPopup : public engine::Component, public TemplateLinked {
 public:
  // The dim's button; the one on its own object when the template names none.
  engine::ObjectRef<engine::Button> button;

  void Awake() override;

  // The callbacks are accepted for the callers' sake and not used.
  void Show(const std::function<void()>& callback = {});
  void Hide(const std::function<void()>& callback = {});
  // Whether the dim's button reacts to taps.
  void SetIsClickable(bool clickable);
};

}  // namespace bc::shell
