#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/date_time.h"

namespace bc::backend {

// A popup image document of the platform's cloud document store.
struct PopupImages {
  std::int32_t Id = 0;
  std::optional<std::string> Url;
  core::DateTime StartTime;
  core::DateTime EndTime;

  std::string ToString() const;
  friend bool operator==(const PopupImages&, const PopupImages&) = default;
};

}  // namespace bc::backend
