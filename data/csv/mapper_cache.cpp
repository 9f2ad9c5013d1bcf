/*
 * Keeps one built mapper per row type behind a single mutex and hands out shared pointers to it
 * until a reset empties the map.
 */
#include "data/csv/mapper_cache.h"

#include <map>
#include <mutex>

#include "platform/core/statics.h"

namespace bc::data::csv {
namespace {

struct Cache {
  std::mutex mutex;
  std::map<std::type_index, std::shared_ptr<const void>> mappers;
};

Cache& GetCache() {
  static Cache cache;
  return cache;
}

// Mappers read settings when they are built, so they go with the settings.
const core::StaticReset kReset{"data.csv.MapperCache", [] { MapperCache::Clear(); }};

}  // namespace

std::shared_ptr<const void> MapperCache::GetOrCreate(std::type_index type,
                                                     const std::function<std::shared_ptr<const void>()>& create) {
  auto& cache = GetCache();
  std::lock_guard lock(cache.mutex);
  auto it = cache.mappers.find(type);
  if (it != cache.mappers.end()) return it->second;
  // Runs under the lock, so create must not call back into this class; if it throws, nothing is
  // stored.
  auto mapper = create();
  cache.mappers.emplace(type, mapper);
  return mapper;
}

void MapperCache::Clear() {
  auto& cache = GetCache();
  std::lock_guard lock(cache.mutex);
  // Callers that still hold a mapper keep it alive.
  cache.mappers.clear();
}

}  // namespace bc::data::csv
