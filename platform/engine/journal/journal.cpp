/*
 * Keeps journal entries as finished text lines and finds them again by reading that text. Write
 * stamps a line with the frame and appends it; LinesOf looks for the kind right after the first
 * space, so the two must agree on the line format.
 */
#include "platform/engine/journal/journal.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/engine/engine.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/vector3.h"

namespace bc::engine {

Journal& Journal::Current() {
  // The answer changes as engines come and go. The process journal is built on the first call made
  // without an engine and then lives until the process exits.
  if (Engine* engine = Engine::Current()) return engine->GetJournal();
  static Journal process_journal;
  return process_journal;
}

void Journal::Write(std::string_view kind, std::string_view path, std::string_view detail) {
  const Engine* engine = Engine::Current();
  const std::int64_t frame = engine != nullptr ? engine->Time().FrameCount() : 0;
  lines_.push_back(fmt::format("{} {} {} {}", frame, kind, path, detail));
}

void Journal::Write(std::string_view kind, const GameObject& object, std::string_view detail) {
  Write(kind, PathOf(object), detail);
}

std::vector<std::string> Journal::LinesOf(std::string_view kind) const {
  std::vector<std::string> found;
  for (const std::string& line : lines_) {
    const std::size_t space = line.find(' ');
    if (space == std::string::npos) continue;
    const std::string_view rest = std::string_view(line).substr(space + 1);
    // The size test guards the index that follows. The space test stops a kind from matching a
    // longer one: "tween" does not match "12 tweens a/b x".
    if (rest.size() > kind.size() && rest.substr(0, kind.size()) == kind && rest[kind.size()] == ' ') {
      found.push_back(line);
    }
  }
  return found;
}

std::string Journal::Number(double value) {
  std::string text = fmt::format("{:.4f}", value);
  // Tiny negatives print as "-0.0000": the sign says nothing a reader needs.
  if (text == "-0.0000") text = "0.0000";
  return text;
}

std::string Journal::Vector(const Vector3& value) {
  return fmt::format("{},{},{}", Number(value.x), Number(value.y), Number(value.z));
}

std::string Journal::PathOf(const GameObject& object) {
  std::string path = object.name();
  // Walks upward and puts each name in front: "c", then "b/c", then "a/b/c".
  for (const GameObject* parent = object.parent(); parent != nullptr; parent = parent->parent()) {
    path = parent->name() + "/" + path;
  }
  return path;
}

}  // namespace bc::engine
