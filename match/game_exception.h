#pragma once

#include <string_view>

#include "platform/core/errors.h"

namespace bc::match {

// A battle cannot go on as the game stands (no room to start it in); the
// title flow answers it by going back to the title.
class GameException : public core::Exception {
 public:
  using core::Exception::Exception;
  std::string_view TypeName() const noexcept override { return "GameException"; }
};

}  // namespace bc::match
