#pragma once

#include <cstdint>
#include <string_view>

#include "platform/engine/scene/component.h"
#include "platform/engine/scene/object.h"
#include "platform/engine/ui/text_label.h"
#include "shell/Etc/tween_scaler.h"
#include "shell/shell_prefab_components.h"

namespace bc::shell {

// A short message widget. It ignores a new message while it is shown and
// hides itself when its tween ends.
class BaseToast : public engine::Component, public TemplateLinked {
 public:
  engine::ObjectRef<engine::TextLabel> text;
  engine::ObjectRef<engine::TextLabel> masteryText;  // the gain of a mastery toast; may be none
  engine::ObjectRef<TweenScaler> tween;

  // `message` is already localised.
  void Show(std::string_view message);
  void ShowMastery(std::int64_t before, std::int64_t add);
  // Hides the widget at once, its animation stopped, so the next Show
  // starts it again from the beginning.
  void Hide();

 private:
  void Appear();
};

}  // namespace bc::shell
