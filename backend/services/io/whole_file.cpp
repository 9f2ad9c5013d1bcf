/*
 * Reads a file into one string and replaces a file through a temporary one. Reading checks kind
 * and size first, then insists on getting exactly that many bytes. Replacing makes the folder,
 * writes and closes the temporary file, and renames it last, so the target path is not touched
 * before the new content is complete.
 */
#include "backend/services/io/whole_file.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <system_error>

#include "platform/core/errors.h"

namespace bc::backend {
namespace {

[[noreturn]] void ThrowIo(std::string_view doing, const std::filesystem::path& path, const std::error_code& error) {
  std::string message = "Could not ";
  message += doing;
  message += " '" + path.string() + "'";
  // Callers without a system reason pass an empty code, and the message then ends after the path.
  if (error) message += ": " + error.message();
  message += '.';
  throw core::IOException(message);
}

// Unique among the writers of this process and of others writing the folder.
std::filesystem::path TemporaryBeside(const std::filesystem::path& path) {
  static std::atomic<unsigned> counter{0};
  auto name = path.filename().string();
  name += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
  // Placed in the target's own folder so that the rename stays within one file system. For "a.db",
  // process 12 and counter 0 the name is "a.db.tmp-12-0".
  return path.parent_path() / name;
}

}  // namespace

std::string ReadWholeFile(const std::filesystem::path& path) {
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  if (!std::filesystem::exists(status)) throw core::FileNotFoundException("Could not find file '" + path.string() + "'.");
  if (std::filesystem::is_directory(status)) ThrowIo("read the folder", path, {});
  const auto size = std::filesystem::file_size(path, error);
  if (error) ThrowIo("read", path, error);
  if (size > kMaxWholeFileBytes) {
    throw core::IOException("The file '" + path.string() + "' is larger than " + std::to_string(kMaxWholeFileBytes) +
                            " bytes.");
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) ThrowIo("open", path, std::error_code(errno, std::generic_category()));
  std::string bytes(static_cast<std::size_t>(size), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A file that shrank after its size was taken yields fewer bytes and is refused rather than
  // returned with zero bytes at its end.
  if (static_cast<std::uintmax_t>(in.gcount()) != size) ThrowIo("read all of", path, {});
  return bytes;
}

void ReplaceWholeFile(const std::filesystem::path& path, std::string_view text) {
  std::error_code error;
  const auto folder = path.parent_path();
  // A bare file name has an empty parent path, so there is no folder to create.
  if (!folder.empty()) {
    std::filesystem::create_directories(folder, error);
    if (error) ThrowIo("create the folder of", path, error);
  }
  const auto temporary = TemporaryBeside(path);
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) ThrowIo("write", path, std::error_code(errno, std::generic_category()));
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // The explicit close flushes the last bytes, so a full disk shows up in the test below and not
    // after the rename.
    out.close();
    if (!out) {
      // remove overwrites error with its own outcome, so the message below is given no reason.
      std::filesystem::remove(temporary, error);
      ThrowIo("write", path, {});
    }
  }
  std::filesystem::rename(temporary, path, error);
  if (error) {
    // A separate code for the clean-up keeps the rename's error intact for the message.
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    ThrowIo("replace", path, error);
  }
}

}  // namespace bc::backend
