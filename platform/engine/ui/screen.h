#pragma once

#include <optional>

#include "platform/engine/ui/rect.h"
#include "platform/engine/ui/vector2.h"

namespace bc::engine {

enum class DeviceOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };

// The display the game draws on. Headless, the figures are what tests or the
// start-up set; a fresh process has a portrait phone screen.
class Screen {
 public:
  static constexpr int kDefaultWidth = 1080;
  static constexpr int kDefaultHeight = 1920;

  static int width();
  static int height();
  // Sets the window size and the display resolution together.
  static void SetResolution(int width, int height);

  // The display's current resolution (may differ from the window while resizing).
  static Vector2 currentResolution();
  static void SetCurrentResolution(Vector2 resolution);

  static bool fullScreen();
  static void SetFullScreen(bool full_screen);

  static DeviceOrientation orientation();
  static void SetOrientation(DeviceOrientation orientation);

  // The part of the screen clear of notches and rounded corners, in pixels;
  // the whole screen until one is set. None goes back to the whole screen.
  static Rect safeArea();
  static void SetSafeArea(std::optional<Rect> area);
};

}  // namespace bc::engine
