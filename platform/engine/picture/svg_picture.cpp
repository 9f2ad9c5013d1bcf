/*
 * Draws a scene as SVG text and writes it to a file. DrawSvgPicture walks the root objects, where
 * DrawWorld gathers sortable world items and marks, and FindCanvases gathers the canvases. It then
 * emits the world items, the marks and last the interface, because SVG paints later elements over
 * earlier ones. Canvas2D holds the camera and the picture height that the coordinate conversions
 * share. WritePictureIfAsked reaches all this through WritePicture, once a folder and an active
 * scene are there.
 */
#include "platform/engine/picture/svg_picture.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <system_error>
#include <vector>

#include <fmt/format.h>

#include "platform/engine/log_console.h"
#include "platform/engine/render/line_renderer.h"
#include "platform/engine/render/sprite_renderer.h"
#include "platform/engine/render/text_mesh.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/scene.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/engine/ui/camera.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/screen.h"
#include "platform/engine/ui/text_label.h"

namespace bc::engine {
namespace {

// Names and texts go into markup, where a raw '<' or '&' would break the XML. A single pass means
// the '&' of an inserted entity is not escaped again. Other bytes, including those of multi-byte
// characters, pass through unchanged.
std::string Escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string Rgb(const Color& c) {
  // Clamping comes before scaling, so 1.7 gives 255 and not an invalid channel; 0.5 becomes 127.5
  // and rounds to 128.
  auto channel = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  return fmt::format("rgb({},{},{})", channel(c.r), channel(c.g), channel(c.b));
}

std::string Opacity(float alpha) { return fmt::format("{:.2f}", std::clamp(alpha, 0.0f, 1.0f)); }

struct Point {
  float x;
  float y;
};

// Screen pixels (y up) to picture pixels (y down).
class Canvas2D {
 public:
  Canvas2D(const Camera* camera, int height) : camera_(camera), height_(static_cast<float>(height)) {}

  bool HasCamera() const { return camera_ != nullptr; }
  // Flips y: in a picture 600 high, screen y 590 becomes 10, near the top.
  Point FromScreen(Vector2 screen) const { return {screen.x, height_ - screen.y}; }
  // Needs a camera. DrawWorld checks HasCamera before it calls anything that leads here, while the
  // interface uses FromScreen and can be drawn without one.
  Point FromWorld(const Vector3& world) const {
    const Vector3 screen = camera_->WorldToScreenPoint(world);
    return FromScreen({screen.x, screen.y});
  }

 private:
  const Camera* camera_;
  float height_;
};

// Finished markup beside its sorting order, so that sprites, lines and text meshes can be sorted
// together in one list.
struct WorldItem {
  int order;
  std::string svg;
};

// The corners must follow one another around the outline, or the polygon would cross itself.
std::string Polygon(const std::array<Point, 4>& corners, const std::string& fill, float opacity, const std::string& title) {
  return fmt::format(
      "<polygon points=\"{:.1f},{:.1f} {:.1f},{:.1f} {:.1f},{:.1f} {:.1f},{:.1f}\" fill=\"{}\" fill-opacity=\"{}\" "
      "stroke=\"black\" stroke-width=\"1\"><title>{}</title></polygon>\n",
      corners[0].x, corners[0].y, corners[1].x, corners[1].y, corners[2].x, corners[2].y, corners[3].x, corners[3].y,
      fill, Opacity(opacity), Escape(title));
}

std::string Label(Point at, std::string_view text, const Color& color, int size) {
  return fmt::format("<text x=\"{:.1f}\" y=\"{:.1f}\" font-size=\"{}\" text-anchor=\"middle\" fill=\"{}\" fill-opacity=\"{}\">{}</text>\n",
                     at.x, at.y, size, Rgb(color), Opacity(color.a), Escape(text));
}

std::string NameOf(const SpriteHandle& sprite, const GameObject& object) {
  return sprite ? sprite->name() : object.name();
}

void DrawSprite(const SpriteRenderer& sprite, const GameObject& object, const Canvas2D& canvas, std::vector<WorldItem>& out) {
  const float hx = sprite.size.x / 2;
  const float hy = sprite.size.y / 2;
  // The box is centred on the object's origin: a size of 2 by 1 spans -1 to 1 and -0.5 to 0.5.
  // TransformPoint then applies the object's placement to each corner.
  const std::array<Vector3, 4> local = {Vector3{-hx, -hy, 0}, Vector3{-hx, hy, 0}, Vector3{hx, hy, 0}, Vector3{hx, -hy, 0}};
  std::array<Point, 4> corners{};
  for (std::size_t i = 0; i < local.size(); ++i) corners[i] = canvas.FromWorld(object.TransformPoint(local[i]));
  const Vector3 centre = object.position();
  std::string name = NameOf(sprite.sprite, object);
  // A mirrored rectangle looks the same as before, so the flip has to be told in words.
  if (sprite.flipX) name += " (flipped)";
  std::string svg = Polygon(corners, Rgb(sprite.color), sprite.color.a * 0.6f, name);
  const Point mid = canvas.FromWorld(centre);
  svg += Label(mid, name, {0, 0, 0, 1}, 12);
  out.push_back({sprite.sortingOrder, std::move(svg)});
}

void DrawLine(const LineRenderer& line, const GameObject& object, const Canvas2D& canvas, std::vector<WorldItem>& out) {
  if (line.positions().size() < 2) return;
  std::string points;
  for (const Vector3& p : line.positions()) {
    // Positions in world space are used as they are; the others are relative to the object and
    // follow its placement.
    const Point at = canvas.FromWorld(line.useWorldSpace ? p : object.TransformPoint(p));
    points += fmt::format("{:.1f},{:.1f} ", at.x, at.y);
  }
  out.push_back({line.sortingOrder,
                 fmt::format("<polyline points=\"{}\" fill=\"none\" stroke=\"{}\" stroke-opacity=\"{}\" stroke-width=\"3\"><title>{}</title></polyline>\n",
                             points, Rgb(line.startColor), Opacity(line.startColor.a), Escape(object.name()))});
}

// Where an object is, which way its up points and how it is scaled: a dot,
// an arrow half a unit along its turned up axis, the outline of its unit
// square under its placement, and its name.
std::string Mark(const GameObject& object, const Canvas2D& canvas) {
  const Vector3 centre = object.position();
  const Point at = canvas.FromWorld(centre);
  // Only the rotation is applied, so the arrow keeps its world length whatever the scale. The box
  // below goes through TransformPoint and shows the scale.
  const Vector3 up = object.rotation() * Vector3{0, 0.5f, 0};
  const Point tip = canvas.FromWorld({centre.x + up.x, centre.y + up.y, centre.z + up.z});
  std::array<Point, 4> box{};
  const std::array<Vector3, 4> unit = {Vector3{-0.5f, -0.5f, 0}, Vector3{-0.5f, 0.5f, 0}, Vector3{0.5f, 0.5f, 0},
                                       Vector3{0.5f, -0.5f, 0}};
  for (std::size_t i = 0; i < unit.size(); ++i) box[i] = canvas.FromWorld(object.TransformPoint(unit[i]));
  // The arrow's head: two strokes back from the tip at 25 degrees either side.
  const float dx = at.x - tip.x;
  const float dy = at.y - tip.y;
  const float length = std::hypot(dx, dy);
  std::string head;
  // When the up axis points nearly along the view, tip and dot fall together. The head is then
  // left out, which also avoids dividing by a zero length.
  if (length > 0.5f) {
    // The direction from the tip back to the dot, made 8 pixels long.
    const float ux = dx / length * 8;
    const float uy = dy / length * 8;
    const float c = std::cos(0.436f);
    const float sn = std::sin(0.436f);
    // Turns that direction by 0.436 radians one way and then the other. With the tip 30 pixels
    // straight above the dot, ux is 0 and uy is 8, so the strokes run by (-3.4, 7.3) and (3.4,
    // 7.3), down from the tip.
    head = fmt::format(" M{:.1f},{:.1f} l{:.1f},{:.1f} M{:.1f},{:.1f} l{:.1f},{:.1f}", tip.x, tip.y, ux * c - uy * sn,
                       ux * sn + uy * c, tip.x, tip.y, ux * c + uy * sn, -ux * sn + uy * c);
  }
  // Numbered fields let the name and the dot's position appear more than once. An argument
  // inserted in the middle shifts every number after it.
  return fmt::format(
      "<g class=\"object\"><title>{0}</title>"
      "<polygon points=\"{1:.1f},{2:.1f} {3:.1f},{4:.1f} {5:.1f},{6:.1f} {7:.1f},{8:.1f}\" fill=\"none\" "
      "stroke=\"#556\" stroke-width=\"0.5\" stroke-dasharray=\"4 3\"/>"
      "<path d=\"M{9:.1f},{10:.1f} L{11:.1f},{12:.1f}{13}\" stroke=\"#c22\" stroke-width=\"1.5\" fill=\"none\"/>"
      "<circle cx=\"{9:.1f}\" cy=\"{10:.1f}\" r=\"3\" fill=\"#c22\"/>"
      "<text x=\"{14:.1f}\" y=\"{10:.1f}\" font-size=\"10\" fill=\"#223\">{0}</text></g>\n",
      Escape(object.name()), box[0].x, box[0].y, box[1].x, box[1].y, box[2].x, box[2].y, box[3].x, box[3].y, at.x, at.y,
      tip.x, tip.y, head, at.x + 5);
}

void DrawWorld(const GameObject& object, const Canvas2D& canvas, std::vector<WorldItem>& out,
               std::string& marks) {
  // An inactive object hides its whole subtree. A canvas ends this walk too, because DrawInterface
  // draws what lies below it.
  if (!object.activeSelf() || object.GetComponent<Canvas>() != nullptr) return;
  if (canvas.HasCamera()) {
    marks += Mark(object, canvas);
    for (const auto& component : object.components()) {
      // A disabled component draws nothing, but the object's mark has already been added and
      // stays.
      if (!component->enabled()) continue;
      if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(component.get())) DrawSprite(*sprite, object, canvas, out);
      if (const auto* line = dynamic_cast<const LineRenderer*>(component.get())) DrawLine(*line, object, canvas, out);
      if (const auto* mesh = dynamic_cast<const TextMesh*>(component.get())) {
        out.push_back({mesh->sortingOrder, Label(canvas.FromWorld(object.position()), mesh->text, mesh->color, 16)});
      }
    }
  }
  for (const auto& child : object.children()) DrawWorld(*child, canvas, out, marks);
}

// A canvas's elements in tree order (later ones drawn over earlier ones).
// `alpha` is the product of the canvas groups above, which fades everything below them.
void DrawInterface(const GameObject& object, const Canvas2D& canvas, float alpha, std::string& out) {
  if (!object.activeSelf()) return;
  // alpha is a by-value parameter, so a group fades its own object and descendants but not its
  // siblings. A group at 0.5 inside another at 0.5 gives 0.25; a disabled group changes nothing.
  if (const auto* group = object.GetComponent<CanvasGroup>(); group != nullptr && group->enabled()) {
    alpha *= group->alpha();
  }
  // An object without a RectTransform draws nothing itself, yet its children are still visited.
  if (const auto* rect = object.GetComponent<RectTransform>()) {
    // The fill code below relies on this order: corners 0 and 1 form the left edge, 3 and 2 the
    // right edge.
    const std::array<Vector2, 4> world = rect->GetWorldCorners();
    std::array<Point, 4> corners{};
    for (std::size_t i = 0; i < world.size(); ++i) corners[i] = canvas.FromScreen(world[i]);
    if (const auto* image = object.GetComponent<Image>(); image != nullptr && image->enabled()) {
      out += Polygon(corners, Rgb(image->color), image->color.a * alpha * 0.5f, NameOf(image->sprite, object));
      if (image->fillAmount() < 1) {
        // The drawn share, from the left edge.
        const float f = std::clamp(image->fillAmount(), 0.0f, 1.0f);
        auto lerp = [f](Point a, Point b) { return Point{a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f}; };
        // Moves along the top and bottom edges, so the share also fits a rotated box. An image
        // from x 100 to 300 with a fill of 0.25 gets a dark box from 100 to 150.
        out += Polygon({corners[0], corners[1], lerp(corners[1], corners[2]), lerp(corners[0], corners[3])}, "black", 0.3f,
                       fmt::format("fill {:.2f}", f));
      }
    }
    if (const auto* label = object.GetComponent<TextLabel>(); label != nullptr && label->enabled() && !label->text.empty()) {
      // The midpoint of two opposite corners is the centre even when the rectangle is rotated.
      const Point centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
      Color faded = label->color;
      faded.a *= alpha;
      out += Label(centre, label->text, faded, 24);
    }
  }
  for (const auto& child : object.children()) DrawInterface(*child, canvas, alpha, out);
}

void FindCanvases(const GameObject& object, std::vector<const GameObject*>& out) {
  if (!object.activeSelf()) return;
  // Stops at the outermost canvas. DrawInterface reaches nested canvases through the children, so
  // listing them here would draw them twice.
  if (object.GetComponent<Canvas>() != nullptr) {
    out.push_back(&object);
    return;
  }
  for (const auto& child : object.children()) FindCanvases(*child, out);
}

}  // namespace

std::string DrawSvgPicture(const Scene& scene, const Camera* camera) {
  const int width = Screen::width();
  const int height = Screen::height();
  // The camera may be null: the world items and marks are then left out, and the background and
  // interface are still drawn.
  const Canvas2D canvas(camera, height);
  std::vector<WorldItem> world;
  std::string marks;
  std::vector<const GameObject*> canvases;
  for (const GameObject* root : scene.GetRootGameObjects()) {
    DrawWorld(*root, canvas, world, marks);
    FindCanvases(*root, canvases);
  }
  // The sort must be stable so that items of equal order keep the order of the tree walk: A, B, C
  // with orders 1, 0, 1 come out as B, A, C.
  std::stable_sort(world.begin(), world.end(), [](const WorldItem& a, const WorldItem& b) { return a.order < b.order; });
  std::string svg = fmt::format(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" viewBox=\"0 0 {0} {1}\">\n"
      "<rect width=\"{0}\" height=\"{1}\" fill=\"#dde3ea\"/>\n",
      width, height);
  for (const WorldItem& item : world) svg += item.svg;
  svg += marks;
  for (const GameObject* root : canvases) DrawInterface(*root, canvas, 1, svg);
  svg += "</svg>\n";
  return svg;
}

std::optional<std::filesystem::path> PictureFolder() {
  const char* folder = std::getenv("BC_SVG_DIR");
  if (folder == nullptr || *folder == '\0') return std::nullopt;
  return std::filesystem::path(folder);
}

std::optional<std::filesystem::path> WritePicture(const std::filesystem::path& folder, std::string_view name,
                                                  const Scene& scene, const Camera* camera) {
  std::string safe;
  // The cast is needed because isalnum is undefined for negative char values. Each other character
  // becomes one '_', so "../a b" turns into "___a_b".
  for (char c : name) safe += (std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '_') ? c : '_';
  if (safe.empty()) safe = "picture";
  const std::filesystem::path file = folder / (safe + ".svg");
  std::error_code error;
  // The error_code overload reports failure without throwing, and a folder that already exists is
  // not an error.
  std::filesystem::create_directories(folder, error);
  std::ofstream stream(file, std::ios::binary | std::ios::trunc);
  stream << DrawSvgPicture(scene, camera);
  // Closing flushes the buffer, so some write errors show only now. The stream must be tested
  // after this and not before.
  stream.close();
  if (error || !stream) {
    LogConsole::LogWarning("Could not write the picture " + file.string() + ".");
    return std::nullopt;
  }
  return file;
}

std::optional<std::filesystem::path> WritePictureIfAsked(std::string_view name) {
  const auto folder = PictureFolder();
  if (!folder) return std::nullopt;
  const Scene* scene = SceneManager::GetActiveScene();
  if (scene == nullptr) return std::nullopt;
  return WritePicture(*folder, name, *scene, Camera::FindInActiveScene());
}

}  // namespace bc::engine
