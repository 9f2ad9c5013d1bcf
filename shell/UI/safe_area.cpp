/*
 * Turns the screen's safe area from pixels into anchor fractions and sets them on the object's
 * RectTransform once, in Awake.
 */
#include "shell/UI/safe_area.h"

#include "platform/engine/log_console.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/ui/screen.h"

namespace bc::shell {

void SafeArea::Awake() {
  _rectTransform = gameObject().GetComponent<engine::RectTransform>();
  if (_rectTransform == nullptr) {
    engine::LogConsole::LogError("SafeArea on '" + gameObject().name() + "' has no RectTransform to fit.", this);
    return;
  }
  _safeArea = engine::Screen::safeArea();
  const auto width = static_cast<float>(engine::Screen::width());
  const auto height = static_cast<float>(engine::Screen::height());
  // A 1000 x 2000 screen with a safe area at (0, 100) of 1000 x 1800 gives the anchors (0, 0) and
  // (1, 0.95).
  _minAnchor = {_safeArea.x / width, 0};
  _maxAnchor = {(_safeArea.x + _safeArea.width) / width, (_safeArea.y + _safeArea.height) / height};
  _rectTransform->anchorMin = _minAnchor;
  _rectTransform->anchorMax = _maxAnchor;
}

// Nothing is copied, since the new component measures the screen in its own Awake.
engine::Component& SafeArea::CloneInto(engine::GameObject& target) const { return target.AddComponent<SafeArea>(); }

}  // namespace bc::shell
