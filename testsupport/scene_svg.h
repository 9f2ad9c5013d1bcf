#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace bc::engine {
class Camera;
class Scene;
}  // namespace bc::engine

namespace bc::testsupport {

// Pictures of one client's scene at chosen engine frames, for a person
// following a run of several clients: BC_SVG_FRAMES lists the frame counts
// (comma-separated), BC_SVG_DIR names the folder; unless both are set
// nothing is drawn. Each picture is "<client>-frame<N>.svg". Call OnFrame
// once per frame of the client, with the client's own scene and camera.
class SceneSvg {
 public:
  // Reads both variables now.
  explicit SceneSvg(std::string client);

  bool Enabled() const { return folder_.has_value() && !frames_.empty(); }

  // Writes the picture when `frameNumber` is listed; answers the file
  // written (none when not listed, not asked for or not writable).
  std::optional<std::filesystem::path> OnFrame(std::int64_t frameNumber, const engine::Scene& scene,
                                               const engine::Camera* camera) const;

 private:
  std::string client_;
  std::optional<std::filesystem::path> folder_;
  std::set<std::int64_t> frames_;
};

// The frame counts of a BC_SVG_FRAMES value: whole numbers between commas,
// spaces around them allowed. A part that is no whole number is skipped
// with a warning naming it.
std::set<std::int64_t> ParseSvgFrames(std::string_view text);

}  // namespace bc::testsupport
