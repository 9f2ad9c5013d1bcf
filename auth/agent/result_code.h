#pragma once

#include <cstdint>

namespace bc::auth {

// The auth package's result codes: the server's, plus -1, 101, 1001 and 1002
// made by the client.
enum class EResultCode : std::int32_t {
  Fatal = -1,
  Success = 0,
  MissingArgument = 1,
  DatabaseEconnrefused = 2,
  HttpException = 3,
  InvalidToken = 100,
  InvalidPlatformCredentials = 101,
  NotFoundAccount = 200,
  DuplicateAccount = 201,
  NotFoundGame = 300,
  DuplicateGame = 301,
  NotFoundPlatform = 400,
  DuplicatePlatform = 401,
  LastPlatform = 402,
  AlreadyInAnotherProgress = 1001,
  NoLoginHistory = 1002,
};

constexpr std::int32_t Code(EResultCode code) { return static_cast<std::int32_t>(code); }

}  // namespace bc::auth
