#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace bc::engine {

class Camera;
class Scene;

// A picture of what the headless engine would show, for an engineer to look
// at: the scene's world sprites, lines and text meshes seen through the
// camera, each active world object's mark (a dot where it is, an arrow
// along its turned up axis, the outline of its scaled unit square and its
// name), then the interface of its canvases, in screen pixels (the top of
// the picture is the top of the screen), faded by their canvas groups.
// Boxes stand for sprites and images (named by their sprite, filled by their
// colour and fill amount), so the picture tells placement, size, facing and
// state, not looks.
std::string DrawSvgPicture(const Scene& scene, const Camera* camera);

// The folder named by the BC_SVG_DIR environment variable, the debug
// option that asks for pictures; none when it is unset or empty.
std::optional<std::filesystem::path> PictureFolder();

// Writes DrawSvgPicture to "<folder>/<name>.svg", making the folder.
// `name` is reduced to letters, digits, '-' and '_' so it cannot leave the
// folder. Returns the file written; none when writing failed (logged as a
// warning: a picture never fails a run).
std::optional<std::filesystem::path> WritePicture(const std::filesystem::path& folder, std::string_view name,
                                                  const Scene& scene, const Camera* camera);

// WritePicture of the active scene, through the first camera found in it,
// into PictureFolder when pictures are asked for; none otherwise.
std::optional<std::filesystem::path> WritePictureIfAsked(std::string_view name);

}  // namespace bc::engine
