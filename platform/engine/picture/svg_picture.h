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
// camera, then the interface of its canvases, in screen pixels (the top of
// the picture is the top of the screen). Boxes stand for sprites and images
// (named by their sprite, filled by their colour and fill amount), so the
// picture tells placement, size, facing and state, not looks.
std::string DrawSvgPicture(const Scene& scene, const Camera* camera);

// The folder named by the BC_PICTURES environment variable, the debug
// option that asks for pictures; none when it is unset or empty.
std::optional<std::filesystem::path> PictureFolder();

// Writes DrawSvgPicture of the active scene, through the first camera found
// in it, to "<folder>/<name>.svg" when pictures are asked for. `name` is
// reduced to letters, digits, '-' and '_' so it cannot leave the folder.
// Returns the file written; none when not asked or when writing failed
// (logged as a warning: a picture never fails a run).
std::optional<std::filesystem::path> WritePictureIfAsked(std::string_view name);

}  // namespace bc::engine
