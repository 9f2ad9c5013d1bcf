/*
 * Holds the display's figures in one process-wide state that the static getters and setters share.
 * Window size and current resolution are separate values: SetResolution writes both,
 * SetCurrentResolution only the second. The registered reset puts every figure back to its
 * default.
 */
#include "platform/engine/ui/screen.h"

#include "platform/core/errors.h"
#include "platform/core/statics.h"

namespace bc::engine {

namespace {

struct ScreenState {
  int width = Screen::kDefaultWidth;
  int height = Screen::kDefaultHeight;
  Vector2 current_resolution{static_cast<float>(Screen::kDefaultWidth), static_cast<float>(Screen::kDefaultHeight)};
  bool full_screen = true;
  DeviceOrientation orientation = DeviceOrientation::Portrait;
  std::optional<Rect> safe_area;
};

// Built on first use, so it is ready even when another static initializer asks for it early.
ScreenState& State() {
  static ScreenState state;
  return state;
}

const core::StaticReset reset_screen{"engine.screen", [] { State() = ScreenState{}; }, core::MovesState(State)};

}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }

void Screen::SetResolution(int width, int height) {
  // Checked before the first write, so a refused size leaves the state as it was.
  if (width <= 0 || height <= 0) throw core::ArgumentOutOfRangeException("A screen needs a positive width and height.");
  State().width = width;
  State().height = height;
  // This replaces a resolution set earlier through SetCurrentResolution.
  State().current_resolution = {static_cast<float>(width), static_cast<float>(height)};
}

Vector2 Screen::currentResolution() { return State().current_resolution; }
void Screen::SetCurrentResolution(Vector2 resolution) { State().current_resolution = resolution; }

bool Screen::fullScreen() { return State().full_screen; }
void Screen::SetFullScreen(bool full_screen) { State().full_screen = full_screen; }

DeviceOrientation Screen::orientation() { return State().orientation; }
void Screen::SetOrientation(DeviceOrientation orientation) { State().orientation = orientation; }

Rect Screen::safeArea() {
  const auto& state = State();
  if (state.safe_area) return *state.safe_area;
  // Worked out at each call, so without a set area the result follows later size changes.
  return {0, 0, static_cast<float>(state.width), static_cast<float>(state.height)};
}

void Screen::SetSafeArea(std::optional<Rect> area) { State().safe_area = area; }

}  // namespace bc::engine
