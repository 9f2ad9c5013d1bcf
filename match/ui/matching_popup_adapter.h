#pragma once

#include "match/ports/game_service_ports.h"

namespace bc::match {

// The relay manager's matching-popup port over the root's popup manager;
// without a root or a popup manager it does nothing.
class PopupManagerMatchingPopup : public IMatchingPopup {
 public:
  void SetCancelButton(bool visible) override;
  void SetCancelButtonIfOpen(bool visible) override;
};

}  // namespace bc::match
