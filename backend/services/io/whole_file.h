#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace bc::backend {

// Files read whole are refused above this size, before anything is allocated.
inline constexpr std::uintmax_t kMaxWholeFileBytes = 64u * 1024u * 1024u;

// The file's bytes. A missing file is a FileNotFoundException; a larger one
// than kMaxWholeFileBytes, a short read or another failure an IOException.
std::string ReadWholeFile(const std::filesystem::path& path);

// Replaces the file's content with `text`, creating the folders on the way.
// The text goes to a temporary file beside it that is then renamed over it,
// so a failed or interrupted write leaves the old content in place.
void ReplaceWholeFile(const std::filesystem::path& path, std::string_view text);

}  // namespace bc::backend
