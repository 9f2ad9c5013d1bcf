#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bc::engine {

class GameObject;
struct Vector3;

// What the headless engine was told to show: nothing is drawn, so this
// ordered record of animator parameters, material values, tweens, sounds,
// pool traffic and sent commands is what a test or an engineer reads back.
// One journal per engine (a process journal while no engine is alive).
// Lines read "<frame> <kind> <path> <detail>". Main thread only.
class Journal {
 public:
  // The journal of Engine::Current(), or the process journal.
  static Journal& Current();

  // Appends one line stamped with the current engine frame (0 without one).
  void Write(std::string_view kind, std::string_view path, std::string_view detail);
  void Write(std::string_view kind, const GameObject& object, std::string_view detail);

  const std::vector<std::string>& Lines() const { return lines_; }
  // The lines of one kind, in order.
  std::vector<std::string> LinesOf(std::string_view kind) const;
  void Clear() { lines_.clear(); }

  // A float written with 4 decimals; -0 (and anything that rounds to it) as 0.
  static std::string Number(double value);
  // "x,y,z" with each component as Number writes it.
  static std::string Vector(const Vector3& value);
  // Names from the root down to the object, joined by '/'.
  static std::string PathOf(const GameObject& object);

 private:
  std::vector<std::string> lines_;
};

// A subtree's canonical text: one line per object, depth-first in child
// order, indented two spaces per level: name, active flag, local position,
// euler angles and scale, the component type names in attach order, then
// what its widgets show, in the same order. A line reads "<name>
// active|inactive pos=x,y,z rot=x,y,z scale=x,y,z [Type, Type]<shown>",
// where <shown> adds per component: TextLabel and TextMesh ` text="..."`
// (JSON-quoted), Image ` fill=f`, CanvasGroup ` alpha=f`, Slider
// ` value=f`, SpriteRenderer ` flipX=true|false size=w,h`. Numbers as
// Number writes them; destroyed objects and components are left out.
std::string DumpTree(const GameObject& root);

}  // namespace bc::engine
