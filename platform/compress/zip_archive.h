#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/compress/zlib_codec.h"

namespace bc::compress {

struct ZipEntryInfo {
  std::string name;  // full name inside the archive, as stored
  std::uint64_t size = 0;  // uncompressed length
  bool is_directory = false;  // name ends with "/"
  std::optional<std::uint32_t> crc;  // CRC-32 the central directory states
};

// Read-only view of a zip archive (stored or deflated entries), over bytes in
// memory or a file. Entries keep the archive's order. Reading an entry larger
// than `max_entry_size` raises CompressionException before allocating.
// An archive that lies is refused with CompressionException naming the
// entry: local and central headers that disagree fail the open; content whose
// CRC-32 or length differs from what the central directory states fails Read.
class ZipReader {
 public:
  static ZipReader FromBytes(Bytes bytes);
  static ZipReader FromFile(const std::string& path);

  ZipReader(ZipReader&&) noexcept;
  ZipReader& operator=(ZipReader&&) noexcept;
  ~ZipReader();

  const std::vector<ZipEntryInfo>& Entries() const { return entries_; }
  Bytes Read(std::size_t index, std::uint64_t max_entry_size = kDefaultMaxOutput) const;
  // Index of the entry with exactly this name, or -1.
  std::ptrdiff_t Find(const std::string& name) const;

 private:
  struct Handle;
  explicit ZipReader(std::unique_ptr<Handle> handle);
  std::unique_ptr<Handle> handle_;
  std::vector<ZipEntryInfo> entries_;
};

// Builds a zip archive in memory (deflated entries, in the order added);
// directories are entries whose name ends with "/".
class ZipWriter {
 public:
  ZipWriter& Add(std::string name, Bytes content);
  ZipWriter& AddText(std::string name, std::string_view text);
  ZipWriter& AddDirectory(std::string name);
  Bytes Finish() const;

 private:
  std::vector<std::pair<std::string, Bytes>> entries_;
};

}  // namespace bc::compress
