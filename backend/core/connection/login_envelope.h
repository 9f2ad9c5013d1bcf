#pragma once

#include <string>

#include "backend/core/connection/connector.h"
#include "backend/core/protocol/account_context.h"
#include "backend/core/protocol/login_records.h"
#include "backend/core/protocol/rpc_envelopes.h"
#include "platform/async/task.h"

namespace bc::backend {

// What the client reports about itself at every login: the build's
// platform, the app version (the cached one, else the application's own),
// the country and the resource versions of the cached settings entry (null
// when there is none).
ClientEnvironment MakeClientEnvironment(const ReconnectCache& cache);

// The login envelope for `context`. Its text holds the id token: never log it.
NimWebSocketRpcRequest MakeLoginEnvelope(const AccountContext& context, const ReconnectCache& cache);

// The context of a reconnect login: the account of the stored tokens, the id
// token, this device and the app session, read on the main thread where the
// session store lives.
async::Task<AccountContext> MakeReconnectContextAsync(std::string account_id, std::string id_token);

// Reads the server's answer to a login call: its AccountResult, or anything
// else (an answer without a "response" object) as LoginFailed.
AccountResult ReadLoginAnswer(const std::string& text, const AccountContext& context);

}  // namespace bc::backend
