#pragma once

#include <functional>
#include <memory>
#include <typeindex>

namespace bc::data::csv {

// Process-wide cache of built mappers, one per row class.
class MapperCache {
 public:
  static std::shared_ptr<const void> GetOrCreate(std::type_index type,
                                                 const std::function<std::shared_ptr<const void>()>& create);
  static void Clear();
};

}  // namespace bc::data::csv
