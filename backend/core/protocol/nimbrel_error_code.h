#pragma once

#include <cstdint>

#include "platform/core/enum_names.h"

namespace bc::backend {

// The backend platform's result codes. Responses carry them as plain
// integers (a game service may put its own codes there too), so a value
// outside this table is passed on as its number.
#define BC_NIMBREL_ERROR_CODE(X)                       \
  X(Success, 0)                                        \
  X(NotConnected, 1)                                   \
  X(AlreadyConnected, 2)                               \
  X(FailedConnect, 3)                                  \
  X(LoginFailed, 4)                                    \
  X(FailedAuthenticateUserLogin, 8)                    \
  X(FailedLinkPlatform, 9)                             \
  X(FailedUnLinkPlatform, 10)                          \
  X(ServerSystemError, 11)                             \
  X(MaintenanceError, 12)                              \
  X(FailedGetOrFetchLinkedPlatformList, 13)            \
  X(DuplicateLogin, 14)                                \
  X(FailedTransferPlatform, 15)                        \
  X(RequestFailedByNetworkIssue, 16)                   \
  X(OperationAborted, 17)                              \
  X(ResponseTimeout, 18)                               \
  X(FailedAuthenticatePlatform, 19)                    \
  X(UnexpectedExceptionFromServerSideGameLayer, 20)    \
  X(NeedAuthentication, 21)                            \
  X(FailedAuthTokenReissue, 22)                        \
  X(InvalidAppVersionFormat, 23)                       \
  X(SchemaMismatchWarning, 24)                         \
  X(InternalAuthServerError, 25)                       \
  X(EndOfCoreError, 30)                                \
  X(DuplicatePlatform, 401)                            \
  X(EndOfAuthServerError, 500)                         \
  X(EndOfNimbrelError, 1000)
BC_NAMED_ENUM(NimbrelErrorCode, std::int32_t, BC_NIMBREL_ERROR_CODE)
#undef BC_NIMBREL_ERROR_CODE

}  // namespace bc::backend
