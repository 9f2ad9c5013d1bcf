/*
 * Writes SVG pictures of a scene at frames chosen through the environment. The constructor settles
 * the folder and the frame set once, and OnFrame only consults them, so later changes to the
 * variables have no effect on an existing object.
 */
#include "testsupport/scene_svg.h"

#include <charconv>
#include <cstdlib>
#include <utility>

#include "platform/engine/log_console.h"
#include "platform/engine/picture/svg_picture.h"

namespace bc::testsupport {
namespace {

// Strips spaces only; a tab stays and makes the part fail as a number.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

}  // namespace

// "10, 20,,x,10" gives 10 and 20: the empty part is passed over silently, "x" is warned about and
// the repeat collapses in the set.
std::set<std::int64_t> ParseSvgFrames(std::string_view text) {
  std::set<std::int64_t> frames;
  while (!text.empty()) {
    const std::size_t comma = text.find(',');
    const std::string_view part = Trimmed(text.substr(0, comma));
    text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
    if (part.empty()) continue;
    std::int64_t frame = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), frame);
    // from_chars stops at the first character it can't use, so "12a" reads as 12 without an error;
    // comparing the end catches that, while the error code catches overflow.
    if (error != std::errc{} || end != part.data() + part.size()) {
      engine::LogConsole::LogWarning("BC_SVG_FRAMES: '" + std::string(part) + "' is not a frame number; skipped.");
      continue;
    }
    frames.insert(frame);
  }
  return frames;
}

SceneSvg::SceneSvg(std::string client) : client_(std::move(client)), folder_(engine::PictureFolder()) {
  if (const char* frames = std::getenv("BC_SVG_FRAMES")) frames_ = ParseSvgFrames(frames);
}

std::optional<std::filesystem::path> SceneSvg::OnFrame(std::int64_t frameNumber, const engine::Scene& scene,
                                                       const engine::Camera* camera) const {
  if (!folder_ || !frames_.contains(frameNumber)) return std::nullopt;
  return engine::WritePicture(*folder_, client_ + "-frame" + std::to_string(frameNumber), scene, camera);
}

}  // namespace bc::testsupport
