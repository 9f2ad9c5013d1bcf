#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/service/data_service.h"
#include "data/sources/data_loader_factory.h"
#include "platform/async/task.h"

namespace bc::data {

// The table package's facade for one data-center type: loading, and the
// sources it loads from.
class IDataServiceLoader {
 public:
  virtual ~IDataServiceLoader() = default;
  virtual async::Task<LoadResult> LoadAsync(std::shared_ptr<IDataLoader> source, bool force) = 0;
  virtual async::Task<LoaderPtr> GetLoaderAsync(Bytes zip) = 0;
  virtual LoaderPtr GetLoader(Bytes zip) = 0;
  virtual async::Task<LoaderPtr> GetLoaderPathAsync() = 0;
  virtual LoaderPtr GetLoaderPath() = 0;
  virtual async::Task<LoaderPtr> GetLoaderFromNimbrelAsync(std::vector<NamedBytes> files) = 0;
  virtual LoaderPtr GetLoaderEncrypt(Bytes zip, std::string_view file_name, std::string_view project_id) = 0;
  virtual async::Task<LoaderPtr> GetLoaderPathEncryptAsync(const std::string& folder, std::string_view project_id) = 0;
  virtual LoaderPtr GetLoaderPathEncrypt(const std::string& folder, std::string_view project_id) = 0;
  virtual async::Task<LoaderPtr> GetLoaderEncryptAsync(Bytes zip, std::string_view file_name,
                                                       std::string_view project_id) = 0;
};

template <typename DataCenter>
class DataServiceLoadImpl final : public IDataServiceLoader {
 public:
  async::Task<LoadResult> LoadAsync(std::shared_ptr<IDataLoader> source, bool force) override {
    return async::Task<LoadResult>::FromResult(DataService<DataCenter>::LoadAll(*source, force));
  }
  async::Task<LoaderPtr> GetLoaderAsync(Bytes zip) override {
    return DataLoaderFactory::CreateFromZipStreamAsync(std::move(zip));
  }
  LoaderPtr GetLoader(Bytes zip) override { return DataLoaderFactory::CreateFromZipStream(std::move(zip)); }
  async::Task<LoaderPtr> GetLoaderPathAsync() override { return DataLoaderFactory::CreateFromCsvAsync(); }
  LoaderPtr GetLoaderPath() override { return DataLoaderFactory::CreateFromCsv(); }
  async::Task<LoaderPtr> GetLoaderFromNimbrelAsync(std::vector<NamedBytes> files) override {
    try {
      return async::Task<LoaderPtr>::FromResult(
          std::make_shared<InMemoryDataLoader>(DataLoaderFactory::GetDictionaryFromBytes(files)));
    } catch (...) {
      return async::Task<LoaderPtr>::FromException(std::current_exception());
    }
  }
  LoaderPtr GetLoaderEncrypt(Bytes zip, std::string_view file_name, std::string_view project_id) override {
    return DataLoaderFactory::CreateFromEncryptStream(std::move(zip), file_name, project_id);
  }
  async::Task<LoaderPtr> GetLoaderPathEncryptAsync(const std::string& folder, std::string_view project_id) override {
    return DataLoaderFactory::CreateFromCsvEncryptAsync(folder, project_id);
  }
  LoaderPtr GetLoaderPathEncrypt(const std::string& folder, std::string_view project_id) override {
    return DataLoaderFactory::CreateFromCsvEncrypt(folder, project_id);
  }
  async::Task<LoaderPtr> GetLoaderEncryptAsync(Bytes zip, std::string_view file_name,
                                               std::string_view project_id) override {
    return DataLoaderFactory::CreateFromEncryptStreamAsync(std::move(zip), file_name, project_id);
  }
};

// A CSV resource of the application: its name (without ".csv") and bytes.
using CsvResource = std::pair<std::string, Bytes>;

class DataServiceLoader {
 public:
  // The folder of the CSV folder sources.
  static std::string Path();
  static void SetPath(std::string path);

  template <typename DataCenter>
  static std::shared_ptr<IDataServiceLoader> CreateFromNimbrel() {
    return std::make_shared<DataServiceLoadImpl<DataCenter>>();
  }

  // Copies the application's CSV resources of the folder to
  // <persistent data>/<folder>, dropping stale files, then gives the facade.
  template <typename DataCenter>
  static async::Task<std::shared_ptr<IDataServiceLoader>> Create(std::string_view resource_folder_name) {
    try {
      if (!resource_folder_name.empty()) CopyResources(resource_folder_name);
      return async::Task<std::shared_ptr<IDataServiceLoader>>::FromResult(CreateFromNimbrel<DataCenter>());
    } catch (...) {
      return async::Task<std::shared_ptr<IDataServiceLoader>>::FromException(std::current_exception());
    }
  }

  // Deletes files of Path that are no resource's "<name>.csv"; nothing when
  // the folder already holds exactly those files, or when there are none.
  static void NotUsedFileDelete(const std::vector<CsvResource>& resources);

  // The text resources under a resources folder, in name order.
  static std::vector<CsvResource> LoadTextResources(std::string_view resource_folder_name);

 private:
  static void CopyResources(std::string_view resource_folder_name);
};

}  // namespace bc::data
