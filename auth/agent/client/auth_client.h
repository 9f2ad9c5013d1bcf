#pragma once

#include <memory>
#include <string>

#include "auth/agent/client/auth_client_dto.h"
#include "platform/async/cancellation_token.h"
#include "platform/async/task.h"
#include "support/http/velmora_web_request.h"

namespace bc::auth {

// The auth server's REST client: one operation per route. It never raises:
// a failure is a record with result code -1 (one Error line when something
// failed, none for an empty body or no answer).
class AuthClient {
 public:
  // Base address from VelmoraAuthConfig (production or development), a
  // public pipeline and an authorised one (the public plus the bearer
  // middleware) from one builder.
  AuthClient();

  async::Task<AuthenticateOutputDto> AuthenticateAsync(AuthenticateInputDto input, async::CancellationToken ct = {});
  async::Task<GetAccountsByUUidOutputDto> GetAccountsByUuidAsync(GetAccountsByUuidInputDto input,
                                                                 async::CancellationToken ct = {});
  async::Task<GetPlatformsOutputDto> GetPlatformsAsync(GetPlatformsInputDto input, async::CancellationToken ct = {});
  async::Task<AddPlatformOutputDto> AddPlatformAsync(AddPlatformInputDto input, async::CancellationToken ct = {});
  async::Task<DeletePlatformOutputDto> DeletePlatformAsync(DeletePlatformInputDto input,
                                                           async::CancellationToken ct = {});
  async::Task<OverwritePlatformOutputDto> OverwritePlatformAsync(OverwritePlatformInputDto input,
                                                                 async::CancellationToken ct = {});
  async::Task<DeleteAccountOutputDto> DeleteAccountAsync(std::string accountId, async::CancellationToken ct = {});
  async::Task<ReissueOutputDto> ReissueAsync(ReissueInputDto input, async::CancellationToken ct = {});

 private:
  support::http::VelmoraWebRequest public_request_;
  support::http::VelmoraWebRequest authorized_request_;
};

struct AuthClientFactory {
  static std::shared_ptr<AuthClient> Create();
};

}  // namespace bc::auth
