/*
 * Builds a named 32-bit enumeration from a single list of name and number pairs, so a code's name
 * and value are kept in one place.
 */
#pragma once

#include <cstdint>

#include "platform/core/enum_names.h"

namespace bc::backend {

// The auth server's result codes as the core declares them.
#define BC_E_RESULT_CODE(X)            \
  X(FATAL, -1)                         \
  X(SUCCESS, 0)                        \
  X(MISSING_ARGUMENT, 1)               \
  X(DATABASE_ECONNREFUSED, 2)          \
  X(HTTP_EXCEPTION, 3)                 \
  X(INVALID_TOKEN, 100)                \
  X(INVALID_PLATFORM_CREDENTIALS, 101) \
  X(NOT_FOUND_ACCOUNT, 200)            \
  X(DUPLICATE_ACCOUNT, 201)            \
  X(NOT_FOUND_GAME, 300)               \
  X(DUPLICATE_GAME, 301)               \
  X(NOT_FOUND_PLATFORM, 400)           \
  X(DUPLICATE_PLATFORM, 401)           \
  X(LAST_PLATFORM, 402)
// The numbers are explicit, so adding or reordering entries leaves the other codes unchanged.
BC_NAMED_ENUM(EResultCode, std::int32_t, BC_E_RESULT_CODE)
#undef BC_E_RESULT_CODE

}  // namespace bc::backend
