#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/sources/in_memory_data_loader.h"
#include "platform/async/task.h"
#include "platform/crypto/bytes.h"

namespace bc::data {

using Bytes = crypto::Bytes;
using LoaderPtr = std::shared_ptr<InMemoryDataLoader>;
// A file of the resource download: its name (a relative path) and bytes.
using NamedBytes = std::pair<std::string, Bytes>;
// Reads a table file into its text.
using FileConverter = std::function<std::string(const std::string& path)>;

// Builds table sources from archives, folders and downloaded files. Every
// source is filled when it is built: a table that cannot be deciphered fails
// here, before any load. Two entries that give the same table name fail too.
class DataLoaderFactory {
 public:
  // Cipher version of every decryption (0: V1).
  static std::uint8_t EncryptVersion();
  static void SetEncryptVersion(std::uint8_t version);
  static std::int32_t DataStartLine();
  static void SetDataStartLine(std::int32_t line);
  // Lines the asynchronous folder source skips, plus one.
  static std::int32_t ColumnStartLine();
  static void SetColumnStartLine(std::int32_t line);

  // Plain zip: every entry; names lose every ".csv".
  static LoaderPtr CreateFromZipFile(const std::string& path);
  static LoaderPtr CreateFromZipStream(Bytes zip);
  // Plain zip: entries with a name; names lose one extension; read in parallel.
  static async::Task<LoaderPtr> CreateFromZipStreamAsync(Bytes zip);
  static async::Task<TableTextMap> GetDictionaryFromZipStreamAsync(Bytes zip);

  // Zip of Base64 enciphered entries; the key from the project id and the archive's file name.
  static LoaderPtr CreateFromEncryptZipFile(const std::string& path, std::string_view project_id);
  static LoaderPtr CreateFromEncryptStream(Bytes zip, std::string_view file_name, std::string_view project_id);
  static TableTextMap CreateDictionaryFromEncryptZipFile(const std::string& path, std::string_view project_id);
  static TableTextMap CreateDictionaryFromStream(Bytes zip, std::string_view file_name, std::string_view project_id);
  // The same with entries deciphered in parallel.
  static async::Task<LoaderPtr> CreateFromEncryptStreamAsync(Bytes zip, std::string_view file_name,
                                                             std::string_view project_id);
  static async::Task<TableTextMap> CreateDictionaryFromStreamAsync(Bytes zip, std::string key);
  static async::Task<TableTextMap> GetDictionaryFromZipStreamWithEncryptAsync(Bytes zip, std::string key);

  // Zip of raw enciphered entries.
  static async::Task<LoaderPtr> DecryptZipStreamToDataLoaderWithKeyAsync(Bytes zip, std::string_view version,
                                                                         std::string_view project_id);
  static async::Task<TableTextMap> DecryptZipStreamToDictionaryAsync(Bytes zip, std::string key);

  // "*.csv" files of DataServiceLoader's folder.
  static LoaderPtr CreateFromCsv();
  static LoaderPtr CreateFromFolder(std::string_view search_pattern, const FileConverter& converter);
  static async::Task<LoaderPtr> CreateFromCsvAsync();
  // "*.csv" files of a folder, Base64 enciphered; the key from the project id and the folder's name.
  static LoaderPtr CreateFromCsvEncrypt(const std::string& folder, std::string_view project_id);
  static LoaderPtr CreateFromFolderEncrypt(const std::string& folder, std::string_view search_pattern,
                                           const std::string& key, const FileConverter& converter);
  static async::Task<LoaderPtr> CreateFromCsvEncryptAsync(const std::string& path, std::string_view project_id);
  static async::Task<TableTextMap> GetDictionaryFromPathStreamEncryptAsync(const std::string& path,
                                                                           const std::string& key);

  // Files of the resource download: names without folder and extension,
  // UTF-8 text with a leading byte-order mark skipped.
  static TableTextMap GetDictionaryFromBytes(const std::vector<NamedBytes>& files);
  static LoaderPtr CreateDataLoaderFromDecryptedFiles(const std::vector<NamedBytes>& files);
};

// Name helpers of the sources.
std::string_view FileNameOf(std::string_view path);
std::string WithoutExtension(std::string_view path);
std::string WithoutEveryCsv(std::string_view path);
std::string TextWithoutBom(crypto::ByteView bytes);

}  // namespace bc::data
