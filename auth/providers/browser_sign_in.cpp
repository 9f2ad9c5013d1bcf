#include "auth/providers/browser_sign_in.h"

#include <boost/algorithm/string/case_conv.hpp>
#include <boost/url/parse.hpp>

#include <exception>
#include <optional>

#include "auth/agent/client/velmora_auth_config.h"
#include "auth/providers/sign_in_state.h"
#include "auth/providers/uti_utils.h"
#include "platform/async/task_completion_source.h"
#include "platform/core/json.h"
#include "platform/engine/url_opener.h"
#include "support/log/package_loggers.h"

namespace bc::auth {
namespace {

std::string SignInPage() {
  auto config = VelmoraAuthConfig::GetOrLoad();
  // Without an asset every text is blank, which means the built-in defaults.
  if (!config) config = std::make_shared<VelmoraAuthConfig>();
  return config->SignInPageUrlForEditorMode();
}

// What a browser sends as Origin for pages of `pageUri`: scheme, host and a
// port only when it is not the scheme's default. Browsers send scheme and
// host lower-cased, whatever the settings asset wrote. Empty for an address
// that does not parse, which refuses every request that names an origin.
std::string OriginOf(const std::string& pageUri) {
  auto parsed = boost::urls::parse_absolute_uri(pageUri);
  if (!parsed || !parsed->has_authority()) return {};
  const std::string scheme = boost::algorithm::to_lower_copy(std::string(parsed->scheme()));
  std::string origin = scheme + "://" + boost::algorithm::to_lower_copy(std::string(parsed->encoded_host()));
  const bool default_port = !parsed->has_port() || (scheme == "http" && parsed->port() == "80") ||
                            (scheme == "https" && parsed->port() == "443");
  if (!default_port) origin += ":" + std::string(parsed->port());
  return origin;
}

// Whether the body is for the sign-in drawing `state`. A body that is not
// JSON goes on, so that the mapper's parser reports why it failed.
bool ForThisSignIn(const std::string& body, const std::string& state) {
  core::Json json;
  try {
    json = core::Json::parse(body);
  } catch (const std::exception&) {
    return true;
  }
  if (!json.is_object()) return false;
  const auto it = json.find("state");
  return it != json.end() && it->is_string() && it->get<std::string>() == state;
}

}  // namespace

BrowserSignIn::BrowserSignIn(std::string platformType)
    : platform_type_(std::move(platformType)),
      page_uri_(SignInPage()),
      server_(std::make_shared<LocalServer>(UtiUtils::GenerateLocalServerUri(), OriginOf(page_uri_))) {}

BrowserSignIn::~BrowserSignIn() {
  try {
    lifetime_.Cancel();
  } catch (const std::exception& e) {
    support::AuthVLog::Debug(std::string("Ending the pending sign-ins failed. ") + e.what());
  }
}

async::Task<PlatformAuthenticateResult> BrowserSignIn::AuthenticateAsync(std::string clientId, std::string redirectUri,
                                                                         BodyMapper mapper,
                                                                         async::CancellationToken ct) {
  const auto server = server_;
  const std::string platformType = platform_type_;
  async::TaskCompletionSource<PlatformAuthenticateResult> completion;
  auto cancellation = ct.Register([completion] { completion.TrySetCanceled(); });
  // The owner's end cancels as well: the frame would keep the receiver alive.
  auto ending = lifetime_.Token().Register([completion] { completion.TrySetCanceled(); });
  const std::string state = GenerateSignInState();
  const core::HandlerKey key{this, state};

  // Cancelled already: no receiver and no page whose result nobody awaits.
  if (!completion.GetTask().IsCompleted()) {
    // Runs on the receiver's thread and only completes the completion; the
    // first outcome wins. Messages carry no body text: bodies hold tokens.
    server->AddReceivedResponseData(key, [completion, state, mapper, platformType](const std::string& body) {
      if (completion.GetTask().IsCompleted() || !ForThisSignIn(body, state)) return;
      try {
        completion.TrySetResult(mapper(body));
      } catch (const std::exception& e) {
        completion.TrySetResult(PlatformAuthenticateResult(platformType, core::WithoutQuotedInput(e.what())));
      }
    });

    try {
      server->StartServer();
      engine::OpenURL(UtiUtils::GenerateVelmoraAuthStandaloneUri(page_uri_, platformType, clientId, redirectUri) +
                      "&state=" + state);
    } catch (const std::exception& e) {
      completion.TrySetResult(PlatformAuthenticateResult(platformType, e.what()));
    }
  }

  PlatformAuthenticateResult result;
  auto outcome = completion.GetTask();
  try {
    // Resumes on the executor awaiting here (the main thread), not on the
    // receiver's thread that completed it.
    result = co_await outcome;
  } catch (const std::exception& e) {
    result = PlatformAuthenticateResult(platformType, e.what());
  }
  // Finished: this handler would only pile up on the still-listening receiver.
  server->RemoveReceivedResponseData(key);
  co_return result;
}

}  // namespace bc::auth
