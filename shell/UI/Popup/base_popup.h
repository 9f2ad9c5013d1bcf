#pragma once

#include "platform/core/event.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/scene/object.h"
#include "platform/engine/ui/button.h"
#include "shell/Etc/tween_scaler.h"
#include "shell/shell_prefab_components.h"

namespace bc::shell {

// Base of every popup the popup manager opens. A popup type names its
// template with a static `kPopupName` (the template's file name under the
// popups' resource folder).
class BasePopup : public engine::Component, public TemplateLinked {
 public:
  engine::ObjectRef<engine::Button> hideButton;
  engine::ObjectRef<engine::Button> backGroundBtn;
  bool usePopupBack = false;
  // Opening and closing animations; a popup without one opens or closes at once.
  engine::ObjectRef<TweenScaler> onEnableTween;
  engine::ObjectRef<TweenScaler> onDisableTween;
  // Raised once by the next final hide, then emptied.
  core::Event<> OnHideEndEvent;

  void Awake() override { OnPopupCreated(); }

  // Binds the close button and, with usePopupBack, the background button to ClickHide.
  virtual void OnPopupCreated();
  // Refreshes the notices, activates, plays the opening animation (whose end
  // lets the dim take taps again) and registers as open.
  virtual void Show();
  // Plays the closing animation, then the final hide.
  virtual void Hide();
  // What the close button and a tap on the dim do.
  virtual void ClickHide();
  virtual void RefreshUI();

 protected:
  // Deactivates, raises the hide-end event and unregisters as open.
  void FinalHide();
};

}  // namespace bc::shell
