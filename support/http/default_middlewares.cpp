/*
 * Fills in headers and query parameters on a request before handing it to the next handler. The
 * two default middlewares add only what the request lacks, while the other two set their headers
 * unconditionally from the session and environment. Each changes the shared request context in
 * place and returns the next handler's task, so nothing here touches the response.
 */
#include "support/http/default_middlewares.h"

#include <boost/url/encoding_opts.hpp>

#include "platform/async/main_thread_context.h"
#include "support/http/country_code_source.h"
#include "support/http/http_environment.h"
#include "support/http/http_request_context.h"
#include "support/http/http_response_context.h"
#include "support/http/session_values.h"

namespace bc::support::http {

async::Task<HttpResponseContext> DefaultHeadersMiddleware::ProcessAsync(HttpRequestContext& reqCtx,
                                                                        MiddlewareNextHandler next,
                                                                        async::CancellationToken) {
  for (const auto& [key, value] : defaults_) {
    if (!reqCtx.RequestHeaders().Contains(key)) reqCtx.SetHeader(key, value);
  }
  return next(reqCtx);
}

async::Task<HttpResponseContext> DefaultQueryParamsMiddleware::ProcessAsync(HttpRequestContext& reqCtx,
                                                                            MiddlewareNextHandler next,
                                                                            async::CancellationToken) {
  // The address as it came decides which keys are present.
  std::vector<std::string> present;
  boost::urls::encoding_opts form;
  // Decodes a plus in the query as a space, so a key sent as "a+b" is matched against a default
  // named "a b".
  form.space_as_plus = true;
  if (reqCtx.Uri.has_query()) {
    for (const auto& param : reqCtx.Uri.params(form)) present.push_back(param.key);
  }
  // Compares with the keys collected above, not with the growing address, so parameters appended
  // in this loop do not affect the test.
  for (const auto& [key, value] : defaults_) {
    if (std::find(present.begin(), present.end(), key) == present.end()) reqCtx.AppendQueryParam(key, value);
  }
  return next(reqCtx);
}

async::Task<HttpResponseContext> VelmoraHeadersMiddleware::ProcessAsync(HttpRequestContext& reqCtx,
                                                                        MiddlewareNextHandler next,
                                                                        async::CancellationToken) {
  // Read at send time, so a request made after the account changes carries the new id.
  reqCtx.SetHeader("Velmora-AccountId", SessionValues::Get()->AccountId());
  reqCtx.SetHeader("Velmora-GameId", std::to_string(HttpEnvironment::Current().game_id()));
  return next(reqCtx);
}

// Platform, game id and environment are fixed at construction and reused for each request; the
// version may arrive later.
EventLogPayloadHeadersMiddleware::EventLogPayloadHeadersMiddleware()
    : os_(HttpEnvironment::Current().platform()),
      game_id_(std::to_string(HttpEnvironment::Current().game_id())),
      env_(HttpEnvironment::Current().environment()),
      version_(std::make_shared<std::string>()) {
  // The engine answers the version on the main thread only.
  auto& main = async::MainThreadContext::Instance();
  // Captures the shared string rather than this, so a posted call still has somewhere to write if
  // the middleware is destroyed first.
  auto store = [version = version_] { *version = HttpEnvironment::Current().application_version(); };
  if (main.IsMainThread()) {
    store();
  } else {
    // Does not wait for the main thread. Until the posted call has run, the version is an empty
    // string and requests carry it that way.
    main.Post(store);
  }
}

async::Task<HttpResponseContext> EventLogPayloadHeadersMiddleware::ProcessAsync(HttpRequestContext& reqCtx,
                                                                                MiddlewareNextHandler next,
                                                                                async::CancellationToken) {
  const auto& environment = HttpEnvironment::Current();
  const auto sessions = SessionValues::Get();
  // Gives null when the request has no middleware context or one of another type; the current
  // session id is then used.
  const auto* ctx = dynamic_cast<const EventLogPayloadHeadersMiddlewareCtx*>(reqCtx.MiddlewareContext.get());
  const bool use_next = ctx && ctx->UseNextSessionId;
  reqCtx.SetHeader("EventLogPayload-GameId", game_id_);
  reqCtx.SetHeader("EventLogPayload-Os", os_);
  // Asked anew for each request, so a source installed after this middleware was built is still
  // picked up.
  reqCtx.SetHeader("EventLogPayload-Country", CountryCodeSource::Get()->GetCountryCode());
  reqCtx.SetHeader("EventLogPayload-Version", *version_);
  reqCtx.SetHeader("EventLogPayload-Env", env_);
  reqCtx.SetHeader("EventLogPayload-UUID", environment.unique_id());
  // Only the id switches to the next session; the start and elapsed times below are read from the
  // same calls either way.
  reqCtx.SetHeader("EventLogPayload-SessionId", use_next ? sessions->NextSessionId() : sessions->SessionId());
  reqCtx.SetHeader("EventLogPayload-SessionIat", std::to_string(sessions->SessionStartedAt().ToUnixTimeMilliseconds()));
  reqCtx.SetHeader("EventLogPayload-SessionTime", std::to_string(sessions->SessionElapsedMilliSeconds()));
  return next(reqCtx);
}

}  // namespace bc::support::http
