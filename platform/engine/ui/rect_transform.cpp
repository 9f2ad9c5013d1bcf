/*
 * Resolves anchors and offsets into rectangles. CanvasRect recurses up to the topmost
 * RectTransform, whose size comes from its Canvas, then places each rectangle inside the one
 * above; GetWorldCorners scales the result. Position and size are not stored but derived from the
 * two offsets, so their setters rewrite both.
 */
#include "platform/engine/ui/rect_transform.h"

#include "platform/engine/scene/game_object.h"
#include "platform/engine/ui/canvas.h"

namespace bc::engine {

Vector2 RectTransform::anchoredPosition() const {
  return {(offsetMin.x + offsetMax.x) / 2, (offsetMin.y + offsetMax.y) / 2};
}

Vector2 RectTransform::sizeDelta() const { return {offsetMax.x - offsetMin.x, offsetMax.y - offsetMin.y}; }

void RectTransform::SetAnchoredPosition(Vector2 position) {
  // Read before the offsets change, since it is derived from them. With x offsets -50 and 50 the
  // size is 100, and moving to x 10 gives -40 and 60.
  const Vector2 size = sizeDelta();
  offsetMin = {position.x - size.x / 2, position.y - size.y / 2};
  offsetMax = {position.x + size.x / 2, position.y + size.y / 2};
}

void RectTransform::SetSizeDelta(Vector2 size) {
  // The centre is read first so that the element grows or shrinks evenly around it.
  const Vector2 position = anchoredPosition();
  offsetMin = {position.x - size.x / 2, position.y - size.y / 2};
  offsetMax = {position.x + size.x / 2, position.y + size.y / 2};
}

void RectTransform::Stretch() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  offsetMin = {};
  offsetMax = {};
}

const RectTransform* RectTransform::ParentRect() const {
  // Ancestors without a RectTransform are passed over, so plain grouping objects do not break the
  // layout.
  for (const GameObject* o = gameObject().parent(); o != nullptr; o = o->parent()) {
    if (const auto* rect = o->GetComponent<RectTransform>()) return rect;
  }
  return nullptr;
}

std::array<Vector2, 2> RectTransform::CanvasRect() const {
  const RectTransform* parent = ParentRect();
  if (parent == nullptr) {
    const auto* canvas = gameObject().GetComponent<Canvas>();
    // A topmost rectangle without a Canvas falls back to its own size. Either way it starts at the
    // origin and its anchors are ignored.
    const Vector2 size = canvas != nullptr ? canvas->size() : sizeDelta();
    return {Vector2{0, 0}, size};
  }
  const auto outer = parent->CanvasRect();
  const float w = outer[1].x - outer[0].x;
  const float h = outer[1].y - outer[0].y;
  // In a parent spanning x 0 to 200, anchors of 0.5 with offsets -50 and 50 give x 50 to 150.
  return {Vector2{outer[0].x + anchorMin.x * w + offsetMin.x, outer[0].y + anchorMin.y * h + offsetMin.y},
          Vector2{outer[0].x + anchorMax.x * w + offsetMax.x, outer[0].y + anchorMax.y * h + offsetMax.y}};
}

std::array<Vector2, 4> RectTransform::GetWorldCorners() const {
  float scale = 1;
  // The nearest Canvas wins, starting with this object's own; with none the scale stays 1.
  for (const GameObject* o = &gameObject(); o != nullptr; o = o->parent()) {
    if (const auto* canvas = o->GetComponent<Canvas>()) {
      scale = canvas->scaleFactor();
      break;
    }
  }
  const auto rect = CanvasRect();
  const Vector2 lo{rect[0].x * scale, rect[0].y * scale};
  const Vector2 hi{rect[1].x * scale, rect[1].y * scale};
  return {lo, Vector2{lo.x, hi.y}, hi, Vector2{hi.x, lo.y}};
}

Component& RectTransform::CloneInto(GameObject& target) const {
  auto& copy = target.AddComponent<RectTransform>();
  copy.anchorMin = anchorMin;
  copy.anchorMax = anchorMax;
  copy.offsetMin = offsetMin;
  copy.offsetMax = offsetMax;
  return copy;
}

}  // namespace bc::engine
