/*
 * Collects table texts from zip archives, folders or byte lists into a map of table names, which
 * most entry points wrap in an in-memory loader. Archive sources go through ReadEntries and
 * Collect, folder sources through FolderMap; both decode into one slot per table and fill the map
 * afterwards on the calling thread. The decoding step is a function passed in: plain text, Base64
 * decryption or raw decryption. The task-returning methods do their work before they return and
 * deliver a finished task. The cipher version and line settings are process-wide, so they must be
 * set before a source is built.
 */
#include "data/sources/data_loader_factory.h"

#include <atomic>
#include <exception>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "data/sources/aes_crypto_service.h"
#include "data/sources/data_service_loader.h"
#include "data/sources/table_key.h"
#include "platform/compress/zip_archive.h"
#include "platform/core/statics.h"

namespace bc::data {
namespace {

// The fields are atomic because decrypters read the cipher version from worker threads. Each is
// independent; there is no consistent snapshot of all three.
struct FactoryState {
  std::atomic<std::uint8_t> encrypt_version{0};
  std::atomic<std::int32_t> data_start_line{0};
  std::atomic<std::int32_t> column_start_line{0};
};

FactoryState& State() {
  // Built on first use, so code running during static initialization of other source files can
  // reach it in any order.
  static FactoryState state;
  return state;
}

const core::StaticReset kReset{"data.DataLoaderFactory", [] {
                                 // These values must match the initializers in FactoryState, so
                                 // that a reset equals a fresh start.
                                 State().encrypt_version = 0;
                                 State().data_start_line = 0;
                                 State().column_start_line = 0;
                               }};

// Runs work(i) for i in [0, count) on one worker per processor; rethrows the
// failure of the lowest index.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
  // hardware_concurrency may return 0, so at least 1 is assumed. With 3 items and 8 processors, 3
  // threads start; with no items, the count is 0 and the plain loop below does nothing.
  const std::size_t workers = std::min<std::size_t>(count, std::max(1u, std::thread::hardware_concurrency()));
  if (workers <= 1) {
    // Here the first failure ends the loop at once, while the threaded path still runs the
    // remaining items. The exception that reaches the caller has the lowest failing index in both
    // cases.
    for (std::size_t i = 0; i < count; ++i) work(i);
    return;
  }
  // Each index has its own slot and is handled by one worker, so the slots need no lock.
  std::vector<std::exception_ptr> errors(count);
  std::atomic<std::size_t> next{0};
  std::vector<std::thread> threads;
  for (std::size_t w = 0; w < workers; ++w) {
    threads.emplace_back([&] {
      // The atomic increment hands out every index once, and a worker that finishes early simply
      // takes the next, so large tables do not hold up a fixed share.
      for (std::size_t i = next++; i < count; i = next++) {
        try {
          work(i);
        } catch (...) {
          // An exception leaving a thread's function would end the process, so it is stored and
          // rethrown on the calling thread.
          errors[i] = std::current_exception();
        }
      }
    });
  }
  // All workers must be finished before the errors are read, and before the locals they capture by
  // reference go away.
  for (auto& thread : threads) thread.join();
  // Scanning by index makes the result independent of timing: if item 5 fails before item 2, the
  // failure of item 2 is still the one thrown.
  for (auto& error : errors) {
    if (error) std::rethrow_exception(error);
  }
}

// Holds the full path inside the archive; the table name is cut from it later, in Collect.
struct Entry {
  std::string name;
  Bytes bytes;
};

// Entries of an archive in order; `skip_unnamed` drops folders.
std::vector<Entry> ReadEntries(const compress::ZipReader& zip, bool skip_unnamed) {
  std::vector<Entry> entries;
  for (std::size_t i = 0; i < zip.Entries().size(); ++i) {
    const std::string& full = zip.Entries()[i].name;
    // A folder entry such as "data/" ends in a slash, so its file name is empty.
    if (skip_unnamed && FileNameOf(full).empty()) continue;
    entries.push_back({full, zip.Read(i)});
  }
  return entries;
}

// Texts of the entries, each turned by `decode`, in parallel or in order.
TableTextMap Collect(std::vector<Entry> entries, bool parallel,
                     const std::function<std::string(const std::string&)>& name_of,
                     const std::function<std::optional<std::string>(const Bytes&)>& decode) {
  // Sized up front so that workers assign to separate elements and the vector never reallocates
  // under them. With `parallel` set, `decode` runs on several threads at once and must not change
  // shared state.
  std::vector<std::optional<std::string>> texts(entries.size());
  auto work = [&](std::size_t i) { texts[i] = decode(entries[i].bytes); };
  if (parallel) {
    ParallelFor(entries.size(), work);
  } else {
    for (std::size_t i = 0; i < entries.size(); ++i) work(i);
  }
  TableTextMap map;
  // Runs after all decoding, in archive order, so the map needs no lock and name clashes are met
  // in the same order on each run.
  for (std::size_t i = 0; i < entries.size(); ++i) AddTable(map, name_of(entries[i].name), std::move(texts[i]));
  return map;
}

std::optional<std::string> PlainText(const Bytes& bytes) { return TextWithoutBom(bytes); }

// The key is stored in the returned function, which therefore does not depend on the caller's
// string. The cipher version is not stored: it is read at each call, so changing it during a build
// could decode entries under different versions.
std::function<std::optional<std::string>(const Bytes&)> Base64Decrypter(std::string key) {
  return [key = std::move(key)](const Bytes& bytes) -> std::optional<std::string> {
    // An empty entry is a valid empty table; passed on, it would raise the blank-text exception.
    // An entry holding only white space still raises it.
    if (bytes.empty()) return std::string();
    // A byte-order mark is not part of the Base64 alphabet, so it has to go before decoding.
    return AesCryptoService::DecryptBase64String(TextWithoutBom(bytes), key, DataLoaderFactory::EncryptVersion());
  };
}

// Unlike the Base64 variant, an empty entry throws here, and a byte-order mark is removed after
// decryption because it belongs to the plain text.
std::function<std::optional<std::string>(const Bytes&)> RawDecrypter(std::string key) {
  return [key = std::move(key)](const Bytes& bytes) -> std::optional<std::string> {
    const Bytes plain = AesCryptoService::NonAllocDecryptBytes(bytes, key, DataLoaderFactory::EncryptVersion());
    return TextWithoutBom(plain);
  };
}

std::string ReadFile(const std::string& path) {
  // Binary mode keeps the bytes as stored, with no line-end translation, which byte-wise decoding
  // and line skipping rely on.
  std::ifstream file(path, std::ios::binary);
  if (!file) throw core::FileNotFoundException("Could not find file '" + path + "'.");
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Simple "*" and "?" match of a file name.
bool Matches(std::string_view pattern, std::string_view name) {
  if (pattern.empty()) return name.empty();
  if (pattern.front() == '*') {
    // Tries every length for the star, including none. For "*.csv" and "a.csv", the rest ".csv"
    // fails against "a.csv" and matches once the star has taken "a".
    for (std::size_t i = 0; i <= name.size(); ++i) {
      if (Matches(pattern.substr(1), name.substr(i))) return true;
    }
    return false;
  }
  if (name.empty()) return false;
  // Comparison is by byte and case-sensitive, so "*.csv" does not match "A.CSV" and "?" takes one
  // byte of a multi-byte character.
  if (pattern.front() != '?' && pattern.front() != name.front()) return false;
  return Matches(pattern.substr(1), name.substr(1));
}

std::vector<std::string> FolderFiles(const std::string& folder, std::string_view pattern) {
  std::vector<std::string> files;
  // Looks at the folder itself, not at its subfolders; a folder that cannot be opened throws.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.is_regular_file() && Matches(pattern, entry.path().filename().string())) {
      files.push_back(entry.path().string());
    }
  }
  // Directory order is unspecified; sorting fixes the order of the tables and which failure is
  // reported first.
  std::sort(files.begin(), files.end());
  return files;
}

// The folder counterpart of Collect. Here reading the file is part of the parallel work too, so
// `read` must allow concurrent calls. Names lose their extension, so with a broad pattern
// "item.csv" and "item.txt" clash.
TableTextMap FolderMap(const std::string& folder, std::string_view pattern, bool parallel,
                       const std::function<std::optional<std::string>(const std::string& path)>& read) {
  const auto files = FolderFiles(folder, pattern);
  std::vector<std::optional<std::string>> texts(files.size());
  auto work = [&](std::size_t i) { texts[i] = read(files[i]); };
  if (parallel) {
    ParallelFor(files.size(), work);
  } else {
    for (std::size_t i = 0; i < files.size(); ++i) work(i);
  }
  TableTextMap map;
  for (std::size_t i = 0; i < files.size(); ++i) AddTable(map, WithoutExtension(files[i]), std::move(texts[i]));
  return map;
}

// Trailing slashes are cut first, as otherwise the file name would be empty: "data/v1/" gives
// "v1". A dot in the folder name counts as an extension, so "tables.v2" gives "tables".
std::string FolderName(const std::string& folder) {
  std::string trimmed = folder;
  while (trimmed.size() > 1 && (trimmed.back() == '/' || trimmed.back() == '\\')) trimmed.pop_back();
  return WithoutExtension(trimmed);
}

// Calls `build` immediately on the calling thread and turns an exception into a failed task.
// Because nothing runs after the return, the callers' lambdas may capture parameters and string
// views by reference.
template <typename T, typename F>
async::Task<T> AsTask(F&& build) {
  try {
    return async::Task<T>::FromResult(build());
  } catch (...) {
    return async::Task<T>::FromException(std::current_exception());
  }
}

LoaderPtr Loader(TableTextMap map) { return std::make_shared<InMemoryDataLoader>(std::move(map)); }

}  // namespace

// Accepts both slash kinds on every platform, since archive names may carry either. The result
// points into `path` and must not outlive it.
std::string_view FileNameOf(std::string_view path) {
  const auto slash = path.find_last_of("/\\");
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// Only the last extension goes: "item.v2.csv" becomes "item.v2". The folder part is removed first,
// so a dot in a folder name cannot be mistaken for an extension.
std::string WithoutExtension(std::string_view path) {
  const std::string_view name = FileNameOf(path);
  const auto dot = name.rfind('.');
  return std::string(dot == std::string_view::npos ? name : name.substr(0, dot));
}

std::string WithoutEveryCsv(std::string_view path) {
  std::string name(FileNameOf(path));
  // The search restarts at the beginning after each removal, so a ".csv" formed by joining the
  // remains is removed as well: "a.c.csvsv" becomes "a.csv", then "a".
  for (auto at = name.find(".csv"); at != std::string::npos; at = name.find(".csv")) name.erase(at, 4);
  return name;
}

std::string TextWithoutBom(crypto::ByteView bytes) {
  std::string_view text = crypto::AsText(bytes);
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  return std::string(text);
}

std::uint8_t DataLoaderFactory::EncryptVersion() { return State().encrypt_version; }
void DataLoaderFactory::SetEncryptVersion(std::uint8_t version) { State().encrypt_version = version; }
std::int32_t DataLoaderFactory::DataStartLine() { return State().data_start_line; }
void DataLoaderFactory::SetDataStartLine(std::int32_t line) { State().data_start_line = line; }
std::int32_t DataLoaderFactory::ColumnStartLine() { return State().column_start_line; }
void DataLoaderFactory::SetColumnStartLine(std::int32_t line) { State().column_start_line = line; }

LoaderPtr DataLoaderFactory::CreateFromZipFile(const std::string& path) {
  // Entries are decoded one after another, and those without a file name are kept. Names differ
  // from the asynchronous variants: "item.txt" stays whole here but becomes "item" there.
  return Loader(Collect(ReadEntries(compress::ZipReader::FromFile(path), false), false, WithoutEveryCsv, PlainText));
}

LoaderPtr DataLoaderFactory::CreateFromZipStream(Bytes zip) {
  return Loader(
      Collect(ReadEntries(compress::ZipReader::FromBytes(std::move(zip)), false), false, WithoutEveryCsv, PlainText));
}

async::Task<TableTextMap> DataLoaderFactory::GetDictionaryFromZipStreamAsync(Bytes zip) {
  return AsTask<TableTextMap>([&] {
    return Collect(ReadEntries(compress::ZipReader::FromBytes(std::move(zip)), true), true, WithoutExtension,
                   PlainText);
  });
}

async::Task<LoaderPtr> DataLoaderFactory::CreateFromZipStreamAsync(Bytes zip) {
  return AsTask<LoaderPtr>([&] {
    return Loader(Collect(ReadEntries(compress::ZipReader::FromBytes(std::move(zip)), true), true, WithoutExtension,
                          PlainText));
  });
}

TableTextMap DataLoaderFactory::CreateDictionaryFromStream(Bytes zip, std::string_view file_name,
                                                           std::string_view project_id) {
  // `file_name` goes into the key as given, while the path-based method below strips folders
  // first. Pass the bare archive name to arrive at the same key.
  return Collect(ReadEntries(compress::ZipReader::FromBytes(std::move(zip)), false), false, WithoutExtension,
                 Base64Decrypter(GetKey(project_id, file_name)));
}

TableTextMap DataLoaderFactory::CreateDictionaryFromEncryptZipFile(const std::string& path,
                                                                   std::string_view project_id) {
  return Collect(ReadEntries(compress::ZipReader::FromFile(path), false), false, WithoutExtension,
                 Base64Decrypter(GetKey(project_id, FileNameOf(path))));
}

LoaderPtr DataLoaderFactory::CreateFromEncryptZipFile(const std::string& path, std::string_view project_id) {
  return Loader(CreateDictionaryFromEncryptZipFile(path, project_id));
}

LoaderPtr DataLoaderFactory::CreateFromEncryptStream(Bytes zip, std::string_view file_name,
                                                     std::string_view project_id) {
  return Loader(CreateDictionaryFromStream(std::move(zip), file_name, project_id));
}

// Takes the finished key rather than a project id; no key lookup happens here.
async::Task<TableTextMap> DataLoaderFactory::GetDictionaryFromZipStreamWithEncryptAsync(Bytes zip, std::string key) {
  return AsTask<TableTextMap>([&] {
    return Collect(ReadEntries(compress::ZipReader::FromBytes(std::move(zip)), true), true, WithoutExtension,
                   Base64Decrypter(std::move(key)));
  });
}

async::Task<TableTextMap> DataLoaderFactory::CreateDictionaryFromStreamAsync(Bytes zip, std::string key) {
  return GetDictionaryFromZipStreamWithEncryptAsync(std::move(zip), std::move(key));
}

async::Task<LoaderPtr> DataLoaderFactory::CreateFromEncryptStreamAsync(Bytes zip, std::string_view file_name,
                                                                       std::string_view project_id) {
  // The key is worked out inside the lambda, so a failure there also ends up in the task instead
  // of being thrown at the caller.
  return AsTask<LoaderPtr>([&] {
    return Loader(Collect(ReadEntries(compress::ZipReader::FromBytes(std::move(zip)), true), true, WithoutExtension,
                          Base64Decrypter(GetKey(project_id, file_name))));
  });
}

async::Task<TableTextMap> DataLoaderFactory::DecryptZipStreamToDictionaryAsync(Bytes zip, std::string key) {
  return AsTask<TableTextMap>([&] {
    return Collect(ReadEntries(compress::ZipReader::FromBytes(std::move(zip)), true), true, WithoutExtension,
                   RawDecrypter(std::move(key)));
  });
}

// `version` takes the place of the file name in the key lookup. It has no effect on the cipher
// version, which comes from EncryptVersion().
async::Task<LoaderPtr> DataLoaderFactory::DecryptZipStreamToDataLoaderWithKeyAsync(Bytes zip,
                                                                                   std::string_view version,
                                                                                   std::string_view project_id) {
  return AsTask<LoaderPtr>([&] {
    return Loader(Collect(ReadEntries(compress::ZipReader::FromBytes(std::move(zip)), true), true, WithoutExtension,
                          RawDecrypter(GetKey(project_id, version))));
  });
}

// `converter` is called from several threads at once, so it must not rely on unguarded shared
// state. Its text is stored as returned.
LoaderPtr DataLoaderFactory::CreateFromFolder(std::string_view search_pattern, const FileConverter& converter) {
  return Loader(FolderMap(DataServiceLoader::Path(), search_pattern, true,
                          [&](const std::string& path) { return converter(path); }));
}

LoaderPtr DataLoaderFactory::CreateFromCsv() { return CreateFromFolder("*.csv", ReadFile); }

async::Task<LoaderPtr> DataLoaderFactory::CreateFromCsvAsync() {
  return AsTask<LoaderPtr>([&] {
    // The setting counts from one: 3 skips two lines, 1 skips none, and the default 0 gives -1,
    // which also skips none. It is read once, so all files of this source skip the same number.
    const std::int32_t skip = ColumnStartLine() - 1;
    return Loader(FolderMap(DataServiceLoader::Path(), "*.csv", true, [skip](const std::string& path) {
      std::string text = TextWithoutBom(crypto::AsBytes(ReadFile(path)));
      // Drop the first `skip` lines (line breaks of any kind).
      std::size_t at = 0;
      for (std::int32_t i = 0; i < skip && at < text.size(); ++i) {
        const auto end = text.find_first_of("\r\n", at);
        // A text with too few lines ends up empty rather than failing.
        if (end == std::string::npos) {
          at = text.size();
          break;
        }
        // A "\r\n" pair counts as one break. Skipping 2 lines of "a\r\nb\nc" moves `at` to 3, then
        // to 5, leaving "c".
        at = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
      }
      return text.substr(at);
    }));
  });
}

LoaderPtr DataLoaderFactory::CreateFromFolderEncrypt(const std::string& folder, std::string_view search_pattern,
                                                     const std::string& key, const FileConverter& converter) {
  const auto decrypt = Base64Decrypter(key);
  return Loader(FolderMap(folder, search_pattern, true, [&](const std::string& path) {
    // The converter returns text that is still enciphered; decryption follows it, on the same
    // worker thread.
    const std::string text = converter(path);
    return decrypt(Bytes(text.begin(), text.end()));
  }));
}

LoaderPtr DataLoaderFactory::CreateFromCsvEncrypt(const std::string& folder, std::string_view project_id) {
  // The key depends on the folder's name, so renaming the folder changes the input of the key
  // lookup.
  return CreateFromFolderEncrypt(folder, "*.csv", GetKey(project_id, FolderName(folder)), ReadFile);
}

async::Task<TableTextMap> DataLoaderFactory::GetDictionaryFromPathStreamEncryptAsync(const std::string& path,
                                                                                     const std::string& key) {
  return AsTask<TableTextMap>([&] {
    const auto decrypt = Base64Decrypter(key);
    // Files are read and decrypted in sorted order on the calling thread, so the first failure
    // stops the rest.
    return FolderMap(path, "*.csv", false, [&](const std::string& file) {
      const std::string text = ReadFile(file);
      return decrypt(Bytes(text.begin(), text.end()));
    });
  });
}

async::Task<LoaderPtr> DataLoaderFactory::CreateFromCsvEncryptAsync(const std::string& path,
                                                                    std::string_view project_id) {
  return AsTask<LoaderPtr>([&] {
    auto task = GetDictionaryFromPathStreamEncryptAsync(path, GetKey(project_id, FolderName(path)));
    // The inner task is already complete when it is returned, so taking its result does not wait.
    return Loader(task.Result());
  });
}

TableTextMap DataLoaderFactory::GetDictionaryFromBytes(const std::vector<NamedBytes>& files) {
  TableTextMap map;
  // Folders are dropped from the names, so "a/item.csv" and "b/item.csv" both give "item" and
  // clash.
  for (const auto& [name, bytes] : files) AddTable(map, WithoutExtension(name), TextWithoutBom(bytes));
  return map;
}

LoaderPtr DataLoaderFactory::CreateDataLoaderFromDecryptedFiles(const std::vector<NamedBytes>& files) {
  TableTextMap map;
  // Unlike the method above, names are used unchanged: "a/item.csv" stays "a/item.csv", so the
  // caller must supply the final table names.
  for (const auto& [name, bytes] : files) AddTable(map, name, TextWithoutBom(bytes));
  return Loader(std::move(map));
}

}  // namespace bc::data
