#pragma once

#include <string>
#include <string_view>

#include "platform/core/errors.h"
#include "platform/core/format.h"

namespace bc::data {

// The error a map raises when a key is added twice.
template <typename Key>
core::ArgumentException DuplicateKey(const Key& key) {
  return core::ArgumentException(core::Format("An item with the same key has already been added. Key: {0}", key));
}

}  // namespace bc::data
