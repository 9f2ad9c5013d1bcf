#pragma once

#include <array>
#include <string_view>

namespace bc::backend {

// The game's resource categories, as the deploy configuration names them.
struct ResourceCategory {
  static constexpr std::string_view Tables = "Tables";
  static constexpr std::array<std::string_view, 1> All = {Tables};
};

}  // namespace bc::backend
