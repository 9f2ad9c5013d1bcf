#pragma once

#include "platform/engine/scene/component.h"
#include "platform/engine/ui/pointer_tap.h"

namespace bc::support::user_agreement {

// Opens the link under a tap on its object's text label; a tap outside any link does nothing.
class TmpTextLinkOpener : public engine::Component {
 public:
  // Joins the object's PointerTap (adding one when there is none).
  void Awake() override;
  void OnPointerClick(const engine::PointerEventData& data);
};

}  // namespace bc::support::user_agreement
