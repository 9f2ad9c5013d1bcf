#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/scene/object.h"
#include "shell/Manager/base_manager.h"
#include "shell/UI/Popup/base_toast.h"
#include "shell/shell_prefab_components.h"

namespace bc::shell {

// Shows the client's short messages. A new message restarts the widget
// rather than waiting for the shown one to go.
class ToastManager : public BaseManager, public TemplateLinked {
 public:
  engine::ObjectRef<BaseToast> toast;
  engine::ObjectRef<BaseToast> masteryToast;

  // Hides the plain toast.
  void Awake() override;

  // `str` is already localised; `parameter` is accepted and not applied.
  void ShowToast(std::string_view str, const std::vector<std::string>& parameter = {});
  void ShowMasteryToast(std::int64_t before, std::int64_t add);
};

}  // namespace bc::shell
