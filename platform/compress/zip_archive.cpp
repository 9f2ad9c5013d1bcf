#include "platform/compress/zip_archive.h"

#include <zip.h>

#include <cstring>

#include "platform/compress/compress_error.h"

namespace bc::compress {

struct ZipReader::Handle {
  Bytes bytes;  // owned memory behind a buffer source
  zip_t* archive = nullptr;
  ~Handle() {
    if (archive != nullptr) zip_discard(archive);
  }
};

namespace {

std::string ErrorText(zip_error_t* error) {
  std::string text = zip_error_strerror(error);
  zip_error_fini(error);
  return text;
}

}  // namespace

ZipReader::ZipReader(std::unique_ptr<Handle> handle) : handle_(std::move(handle)) {
  const zip_int64_t count = zip_get_num_entries(handle_->archive, 0);
  entries_.reserve(static_cast<std::size_t>(count));
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(handle_->archive, static_cast<zip_uint64_t>(i), 0, &stat) != 0) {
      throw CompressionException(zip_strerror(handle_->archive));
    }
    ZipEntryInfo info;
    info.name = stat.name != nullptr ? stat.name : "";
    info.size = (stat.valid & ZIP_STAT_SIZE) != 0 ? stat.size : 0;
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
  zip_source_t* source = zip_source_buffer_create(handle->bytes.data(), handle->bytes.size(), 0, &error);
  if (source == nullptr) throw CompressionException(ErrorText(&error));
  handle->archive = zip_open_from_source(source, ZIP_RDONLY, &error);
  if (handle->archive == nullptr) {
    zip_source_free(source);
    throw CompressionException(ErrorText(&error));
  }
  zip_error_fini(&error);
  return ZipReader(std::move(handle));
}

ZipReader ZipReader::FromFile(const std::string& path) {
  auto handle = std::make_unique<Handle>();
  int code = 0;
  handle->archive = zip_open(path.c_str(), ZIP_RDONLY, &code);
  if (handle->archive == nullptr) {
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
    if (entries_[i].name == name) return static_cast<std::ptrdiff_t>(i);
  }
  return -1;
}

Bytes ZipReader::Read(std::size_t index, std::uint64_t max_entry_size) const {
  if (index >= entries_.size()) throw core::ArgumentOutOfRangeException("zip entry index out of range");
  const std::uint64_t size = entries_[index].size;
  if (size > max_entry_size) throw CompressionException("zip entry exceeds the allowed size: " + entries_[index].name);
  Bytes out(static_cast<std::size_t>(size));
  if (size == 0) return out;
  zip_file_t* file = zip_fopen_index(handle_->archive, index, 0);
  if (file == nullptr) throw CompressionException(zip_strerror(handle_->archive));
  std::size_t filled = 0;
  while (filled < out.size()) {
    const zip_int64_t n = zip_fread(file, out.data() + filled, out.size() - filled);
    if (n < 0) {
      const std::string text = zip_file_strerror(file);
      zip_fclose(file);
      throw CompressionException(text);
    }
    if (n == 0) break;
    filled += static_cast<std::size_t>(n);
  }
  zip_fclose(file);
  if (filled != out.size()) throw CompressionException("zip entry is truncated: " + entries_[index].name);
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
    zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
    if (source == nullptr) fail(zip_strerror(archive));
    if (zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
      zip_source_free(source);
      fail(zip_strerror(archive));
    }
  }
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
