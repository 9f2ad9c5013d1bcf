/*
 * Stores the shared word list in one file: an 8-byte time stamp followed by the body. Load checks
 * the size and the stamp but does not parse the body, which is left to the caller. Save builds the
 * whole content in memory and swaps it in through a temporary file. The async forms run the same
 * two methods on the shared thread pool.
 */
#include "support/ban_word/common_word_cache.h"

#include <fstream>
#include <system_error>

#include "platform/async/thread_pool.h"
#include "platform/core/errors.h"
#include "platform/engine/application.h"

namespace bc::support::ban_word {
namespace {

constexpr std::size_t kStampSize = 8;

// Big-endian, and the caller must supply at least 8 bytes: a stamp ending in 01 02 after six zero
// bytes reads as 258.
int64_t ReadStamp(ByteView bytes) {
  uint64_t value = 0;
  for (std::size_t i = 0; i < kStampSize; ++i) value = (value << 8) | bytes[i];
  return static_cast<int64_t>(value);
}

void WriteStamp(int64_t ticks, uint8_t* out) {
  auto value = static_cast<uint64_t>(ticks);
  for (int i = static_cast<int>(kStampSize) - 1; i >= 0; --i) {
    out[i] = static_cast<uint8_t>(value & 0xFF);
    value >>= 8;
  }
}

}  // namespace

ByteView CommonWordCache::Model::Hash() const {
  // An empty body has no hash to cut; slicing it would raise an error. A body of 1 to 19 bytes
  // still does.
  if (Body.empty()) return {};
  ByteView body(Body);
  return BinUtils::Slice(body, static_cast<int32_t>(BinUtils::HashSize));
}

CommonWordCache::CommonWordCache() : CommonWordCache(engine::Application::PersistentDataPath() / FileName) {}

CommonWordCache::CommonWordCache(std::filesystem::path file_path) : file_path_(std::move(file_path)) {}

std::optional<CommonWordCache::Model> CommonWordCache::Load() const {
  std::error_code error;
  const auto size = std::filesystem::file_size(file_path_, error);
  // A file of 8 bytes or fewer has no body after the stamp and counts as no cache, not as a
  // damaged one.
  if (error || size <= kStampSize) return std::nullopt;
  // Tested before the buffer is allocated, so an oversized file costs no memory.
  if (size > kStampSize + BinUtils::MaxBodySize) {
    throw core::FormatException("ban-word cache of " + std::to_string(size) + " bytes is too large");
  }
  std::ifstream in(file_path_, std::ios::binary);
  Bytes bytes(static_cast<std::size_t>(size));
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
    throw core::IOException("cannot read " + file_path_.string());
  }
  const int64_t ticks = ReadStamp(bytes);
  // A stamp with its top bit set reads as negative; the range is checked before a DateTime is
  // built from it.
  if (ticks < 0 || ticks > core::DateTime::kMaxTicks) {
    throw core::FormatException("ban-word cache time stamp " + std::to_string(ticks) + " is out of range");
  }
  Model model;
  model.LastUpdatedAt = core::DateTime(ticks, core::DateTimeKind::Utc);
  model.Body.assign(bytes.begin() + kStampSize, bytes.end());
  return model;
}

void CommonWordCache::Save(const Model& model) const {
  Bytes bytes(kStampSize + model.Body.size());
  WriteStamp(model.LastUpdatedAt.Ticks(), bytes.data());
  std::copy(model.Body.begin(), model.Body.end(), bytes.begin() + kStampSize);

  if (file_path_.has_parent_path()) std::filesystem::create_directories(file_path_.parent_path());
  std::filesystem::path temporary = file_path_;
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Flushing first brings buffered write errors into the stream state tested next. On failure
    // the temporary file is removed and the previous cache stays in place.
    out.flush();
    if (!out) {
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      throw core::IOException("cannot write " + temporary.string());
    }
  }
  // The inner scope has closed the stream by now, so the complete file is what takes the final
  // name.
  std::filesystem::rename(temporary, file_path_);
}

// File work runs on the worker pool, so the main thread keeps its frames.
async::Task<std::optional<CommonWordCache::Model>> CommonWordCache::LoadAsync() const {
  // The lambda works on a copy of the cache object, so the task does not depend on this one
  // staying alive.
  return async::ThreadPool::Shared().Run([cache = *this] { return cache.Load(); });
}

async::Task<void> CommonWordCache::SaveAsync(Model model) const {
  return async::ThreadPool::Shared().Run([cache = *this, model = std::move(model)] { cache.Save(model); });
}

void CommonWordCache::Delete() const noexcept {
  std::error_code ignored;
  // The error_code overload reports failure without throwing, as this noexcept method needs.
  std::filesystem::remove(file_path_, ignored);
}

}  // namespace bc::support::ban_word
