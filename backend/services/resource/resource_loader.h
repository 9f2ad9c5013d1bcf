#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/async/async_generator.h"
#include "platform/async/task.h"

namespace bc::backend {

// The loader of one resource category's files.
class ResourceLoader {
 public:
  // One loaded file: its path within the category ("/" separators) and its
  // whole (plain) content.
  struct LoadedFile {
    std::string RelativePath;
    std::vector<std::uint8_t> Bytes;
  };

  // Length and hash text (Hashing::ComputeHashString) of a file.
  struct CachedFileInfo {
    std::int64_t Size = 0;
    std::string Hash;
    bool operator==(const CachedFileInfo&) const = default;
  };

  class AutoSearch;
  class FromNimbrelResourceFile;
  class FromSpecifiedDirectory;

  virtual ~ResourceLoader() = default;
  // The category's files, one at a time as the caller advances; each
  // enumeration reads the source anew.
  virtual async::AsyncGenerator<LoadedFile> LoadAsync() const = 0;

  // (0, "") when no file is at `path`; read errors propagate. Read on the
  // worker pool.
  static async::Task<CachedFileInfo> GetCachedFileInfoAsync(std::string path);
};

// A category's source files read straight from a project working copy,
// found through the deploy configuration in the current directory or the
// nearest parent directory that has one.
class ResourceLoader::AutoSearch final : public ResourceLoader {
 public:
  explicit AutoSearch(std::string category) : category_(std::move(category)) {}
  async::AsyncGenerator<LoadedFile> LoadAsync() const override;

  // Files larger than this are refused before they are read.
  static constexpr std::uintmax_t kMaxFileBytes = 256u * 1024u * 1024u;

 private:
  std::string category_;
};

// One downloaded category archive, its entries deciphered with the key of
// the project and version. Entries are read one at a time in the archive's
// order and deciphered on up to DecryptTickets() pool threads at once;
// files come out as their deciphering ends, in no promised order. Empty
// entries (directories, empty files) are handed on as they are. A failed
// entry fails the sequence with an AggregateException of the errors seen so
// far, at the consumer's next step. Archives and entries beyond
// ResourceArchiveLimits are refused before they are read. Stopping early
// stops the reader and waits for the deciphering under way before the
// archive is closed.
class ResourceLoader::FromNimbrelResourceFile final : public ResourceLoader {
 public:
  // The version is the file name without its extension ("3.bin" is 3);
  // another name raises FormatException. The entries are enciphered.
  FromNimbrelResourceFile(std::string project_id, std::string file_path);
  FromNimbrelResourceFile(std::string project_id, std::string file_path, std::int64_t version, bool encrypted);

  const std::string& ProjectId() const { return project_id_; }
  const std::string& FilePath() const { return file_path_; }
  std::int64_t Version() const { return version_; }
  bool Encrypted() const { return encrypted_; }

  async::AsyncGenerator<LoadedFile> LoadAsync() const override;

  // Half the processors, at least one.
  static std::size_t DecryptTicketCount();
  // How many entries later enumerations decipher at once (DecryptTicketCount()
  // unless set); at least one.
  std::size_t DecryptTickets() const { return decrypt_tickets_; }
  void SetDecryptTicketCount(std::size_t tickets) { decrypt_tickets_ = tickets == 0 ? 1 : tickets; }

 private:
  std::string project_id_;
  std::string file_path_;
  std::int64_t version_ = 0;
  bool encrypted_ = true;
  std::size_t decrypt_tickets_ = DecryptTicketCount();
};

// Every file below a directory (an archive already unpacked), as it is.
class ResourceLoader::FromSpecifiedDirectory final : public ResourceLoader {
 public:
  explicit FromSpecifiedDirectory(std::string directory) : directory_(std::move(directory)) {}
  const std::string& Directory() const { return directory_; }
  async::AsyncGenerator<LoadedFile> LoadAsync() const override;

 private:
  std::string directory_;
};

}  // namespace bc::backend
