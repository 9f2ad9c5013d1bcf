/*
 * Reads and builds zip archives with libzip. Opening, from memory or a path, yields a handle whose
 * directory the reader's constructor copies into a list; Find and Read work by index into that
 * list, and Read holds the content to the size and CRC-32 recorded there. An open refused as
 * inconsistent leads to a second look at the bytes, to name the offending entry. The writer only
 * collects names and contents; Finish hands them to libzip, which writes them into a buffer on
 * close, and then reads that buffer back.
 */
#include "platform/compress/zip_archive.h"

#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/compress/compress_error.h"
#include "platform/compress/zip_header_check.h"

namespace bc::compress {

// The destructor body runs before the members are destroyed, so the archive is discarded while the
// bytes its source points to still exist.
struct ZipReader::Handle {
  Bytes bytes;  // owned memory behind a buffer source
  zip_t* archive = nullptr;
  ~Handle() {
    if (archive != nullptr) zip_discard(archive);
  }
};

namespace {

// Every open compares each entry's local header with the central directory.
constexpr int kOpenFlags = ZIP_RDONLY | ZIP_CHECKCONS;

std::string ErrorText(zip_error_t* error) {
  // Copied before zip_error_fini, which may free the text.
  std::string text = zip_error_strerror(error);
  zip_error_fini(error);
  return text;
}

CompressionException InconsistentArchive(const Bytes& archive, const std::string& where) {
  if (const auto entry = EntryWithDisagreeingHeaders(archive)) {
    return CompressionException("zip entry '" + *entry +
                                "' is damaged: its local header disagrees with the central directory" + where);
  }
  return CompressionException("zip archive is inconsistent: its local and central headers disagree" + where);
}

// Read only to name the lying entry; an archive too large to hold is
// refused without the name.
Bytes FileBytes(const std::string& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  // Empty bytes name no entry, so the caller's message stays general.
  if (error || size > kDefaultMaxOutput) return {};
  std::ifstream file(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// libzip checks the CRC-32 too, when an entry is read to its end; this check
// holds whatever way libzip opened the entry.
std::uint32_t Crc32(const Bytes& bytes) {
  uLong crc = crc32(0L, Z_NULL, 0);
  for (std::size_t at = 0; at < bytes.size();) {
    // zlib takes the length as an unsigned int, so large content goes in pieces of at most 1 GiB:
    // 2.5 GiB takes three calls.
    const auto chunk = static_cast<uInt>(std::min<std::size_t>(bytes.size() - at, 1u << 30));
    crc = crc32(crc, bytes.data() + at, chunk);
    at += chunk;
  }
  return static_cast<std::uint32_t>(crc);
}

}  // namespace

ZipReader::ZipReader(std::unique_ptr<Handle> handle) : handle_(std::move(handle)) {
  const zip_int64_t count = zip_get_num_entries(handle_->archive, 0);
  entries_.reserve(static_cast<std::size_t>(count));
  // Positions here must equal libzip's, since Read passes them to zip_fopen_index; an entry that
  // cannot be described therefore fails the open instead of being skipped.
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(handle_->archive, static_cast<zip_uint64_t>(i), 0, &stat) != 0) {
      throw CompressionException(zip_strerror(handle_->archive));
    }
    ZipEntryInfo info;
    info.name = stat.name != nullptr ? stat.name : "";
    // A field counts only when its valid bit is set. A missing size becomes 0, so Read then
    // accepts only empty content; a missing CRC leaves that comparison out.
    info.size = (stat.valid & ZIP_STAT_SIZE) != 0 ? stat.size : 0;
    if ((stat.valid & ZIP_STAT_CRC) != 0) info.crc = stat.crc;
    info.is_directory = !info.name.empty() && info.name.back() == '/';
    entries_.push_back(std::move(info));
  }
}

ZipReader::ZipReader(ZipReader&&) noexcept = default;
ZipReader& ZipReader::operator=(ZipReader&&) noexcept = default;
ZipReader::~ZipReader() = default;

ZipReader ZipReader::FromBytes(Bytes bytes) {
  auto handle = std::make_unique<Handle>();
  handle->bytes = std::move(bytes);
  zip_error_t error;
  zip_error_init(&error);
  // The 0 leaves the buffer owned by the handle; libzip only points into it, so the bytes must be
  // in place first.
  zip_source_t* source = zip_source_buffer_create(handle->bytes.data(), handle->bytes.size(), 0, &error);
  if (source == nullptr) throw CompressionException(ErrorText(&error));
  handle->archive = zip_open_from_source(source, kOpenFlags, &error);
  if (handle->archive == nullptr) {
    // A failed open does not take over the source, so it is freed here; after success the archive
    // owns it.
    zip_source_free(source);
    if (zip_error_code_zip(&error) == ZIP_ER_INCONS) {
      zip_error_fini(&error);
      throw InconsistentArchive(handle->bytes, "");
    }
    throw CompressionException(ErrorText(&error));
  }
  zip_error_fini(&error);
  return ZipReader(std::move(handle));
}

ZipReader ZipReader::FromFile(const std::string& path) {
  auto handle = std::make_unique<Handle>();
  int code = 0;
  handle->archive = zip_open(path.c_str(), kOpenFlags, &code);
  if (handle->archive == nullptr) {
    if (code == ZIP_ER_INCONS) throw InconsistentArchive(FileBytes(path), ": " + path);
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const std::string text = ErrorText(&error);
    if (code == ZIP_ER_NOENT || code == ZIP_ER_OPEN) throw core::FileNotFoundException(text + ": " + path);
    throw CompressionException(text + ": " + path);
  }
  return ZipReader(std::move(handle));
}

std::ptrdiff_t ZipReader::Find(const std::string& name) const {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    // The first of several equal names wins.
    if (entries_[i].name == name) return static_cast<std::ptrdiff_t>(i);
  }
  return -1;
}

Bytes ZipReader::Read(std::size_t index, std::uint64_t max_entry_size) const {
  if (index >= entries_.size()) throw core::ArgumentOutOfRangeException("zip entry index out of range");
  const ZipEntryInfo& entry = entries_[index];
  if (entry.size > max_entry_size) throw CompressionException("zip entry exceeds the allowed size: " + entry.name);
  const auto damaged = [&](const std::string& why) {
    return CompressionException("zip entry '" + entry.name + "' is damaged: " + why);
  };
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(handle_->archive, index, 0),
                                                                zip_fclose);
  if (file == nullptr) throw damaged(zip_strerror(handle_->archive));
  // Read until libzip reports the end: only then does it check the CRC-32,
  // and only then can an entry that holds more than its stated size show.
  Bytes out(static_cast<std::size_t>(entry.size) + 1);
  // The buffer has one byte more than the stated size. For a stated 5 bytes it holds 6: a sixth
  // byte read proves excess, and after exactly 5 there is still room to ask again and get the 0
  // that marks the end.
  std::size_t filled = 0;
  for (;;) {
    const zip_int64_t n = zip_fread(file.get(), out.data() + filled, out.size() - filled);
    if (n < 0) throw damaged(zip_file_strerror(file.get()));
    if (n == 0) break;
    filled += static_cast<std::size_t>(n);
    if (filled > entry.size) throw damaged("it holds more than its stated " + std::to_string(entry.size) + " bytes");
  }
  out.resize(filled);
  if (filled != entry.size) {
    throw damaged("it ends after " + std::to_string(filled) + " of its stated " + std::to_string(entry.size) +
                  " bytes");
  }
  if (entry.crc && *entry.crc != Crc32(out)) throw damaged("its CRC-32 does not match its content");
  return out;
}

ZipWriter& ZipWriter::Add(std::string name, Bytes content) {
  entries_.emplace_back(std::move(name), std::move(content));
  return *this;
}

ZipWriter& ZipWriter::AddText(std::string name, std::string_view text) {
  return Add(std::move(name), Bytes(text.begin(), text.end()));
}

ZipWriter& ZipWriter::AddDirectory(std::string name) {
  // The trailing slash, with empty content, is what makes Finish write a directory: "docs" becomes
  // "docs/", and "docs/" stays.
  if (name.empty() || name.back() != '/') name += '/';
  return Add(std::move(name), {});
}

Bytes ZipWriter::Finish() const {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
  if (target == nullptr) throw CompressionException(ErrorText(&error));
  zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &error);
  if (archive == nullptr) {
    zip_source_free(target);
    throw CompressionException(ErrorText(&error));
  }
  zip_error_fini(&error);
  zip_source_keep(target);  // read the finished bytes after the archive is closed
  // For use while the archive is still open: zip_discard drops its reference to the target,
  // zip_source_free the one kept above. It throws, so code after a call does not run.
  auto fail = [&](const std::string& text) {
    zip_discard(archive);
    zip_source_free(target);
    throw CompressionException(text);
  };
  for (const auto& [name, content] : entries_) {
    if (!name.empty() && name.back() == '/' && content.empty()) {
      if (zip_dir_add(archive, name.c_str(), ZIP_FL_ENC_UTF_8) < 0) fail(zip_strerror(archive));
      continue;
    }
    // The source borrows the content, which libzip reads during zip_close, so entries_ must stay
    // unchanged until then.
    zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
    if (source == nullptr) fail(zip_strerror(archive));
    // With ZIP_FL_OVERWRITE a later file replaces an earlier one of the same name. On success the
    // archive owns the source; on failure it must be freed here.
    if (zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
      zip_source_free(source);
      fail(zip_strerror(archive));
    }
  }
  // A failed close leaves the archive open, so it can still be discarded. After success only the
  // target is left to free.
  if (zip_close(archive) != 0) fail(zip_strerror(archive));
  Bytes out;
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_source_stat(target, &stat) != 0 || zip_source_open(target) != 0) {
    zip_source_free(target);
    throw CompressionException("zip archive could not be read back");
  }
  out.resize(static_cast<std::size_t>(stat.size));
  const zip_int64_t n = zip_source_read(target, out.data(), out.size());
  zip_source_close(target);
  zip_source_free(target);
  if (n < 0 || static_cast<std::size_t>(n) != out.size()) throw CompressionException("zip archive could not be read back");
  return out;
}

}  // namespace bc::compress
