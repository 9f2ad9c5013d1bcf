#pragma once

#include <string>
#include <string_view>

namespace bc::backend::detail {

// The package version read from a build-time source path: the part after the
// lower-cased package-cache marker up to its first "/", else "0.0.0".
std::string VersionFromSourcePath(std::string_view sourcePath);

}  // namespace bc::backend::detail
