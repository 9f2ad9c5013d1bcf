/*
 * Turns a call into a request context, passes it through the middleware chain and sends it with
 * the engine's web request. The verb methods all lead to Call, which resolves the address, adds
 * query and headers and starts the chain; each middleware continues it through `next` until none
 * is left and the transport runs. The response then travels back through the same middlewares in
 * reverse. The builder collects the base address and middlewares and fixes their order when it
 * builds.
 */
#include "support/http/velmora_web_request.h"

#include <boost/url/parse.hpp>

#include <algorithm>

#include "platform/async/switch_to.h"
#include "platform/core/errors.h"
#include "platform/engine/web_request.h"
#include "support/http/query_rule.h"

namespace bc::support::http {
namespace {

// Needs a scheme and accepts no fragment, as the absolute-URI grammar demands. The parse result
// only points into `text`, so it is copied into a url that owns its characters.
boost::urls::url ParseAbsolute(std::string_view text) {
  auto parsed = boost::urls::parse_absolute_uri(text);
  if (!parsed) throw core::FormatException("Invalid URI: The format of the URI could not be determined.");
  return boost::urls::url(*parsed);
}

}  // namespace

VelmoraWebRequest::VelmoraWebRequest(std::optional<boost::urls::url> base_address,
                                     std::vector<std::shared_ptr<IHttpMiddleware>> middlewares)
    : base_address_(std::move(base_address)), middlewares_(std::move(middlewares)) {}

async::Task<HttpResponseContext> VelmoraWebRequest::GetAsync(std::string_view uri, Query queryParams, Headers headers,
                                                             MiddlewareContextPtr middlewareContext,
                                                             async::CancellationToken cancellationToken) {
  return Call(HttpMethod::Get, uri, std::nullopt, queryParams, headers, std::move(middlewareContext),
              cancellationToken);
}

async::Task<HttpResponseContext> VelmoraWebRequest::PostAsync(std::string_view uri,
                                                              std::optional<core::Json> requestBody, Headers headers,
                                                              MiddlewareContextPtr middlewareContext,
                                                              async::CancellationToken cancellationToken) {
  return Call(HttpMethod::Post, uri, std::move(requestBody), std::nullopt, headers, std::move(middlewareContext),
              cancellationToken);
}

async::Task<HttpResponseContext> VelmoraWebRequest::PutAsync(std::string_view uri, std::optional<core::Json> requestBody,
                                                             Headers headers, MiddlewareContextPtr middlewareContext,
                                                             async::CancellationToken cancellationToken) {
  return Call(HttpMethod::Put, uri, std::move(requestBody), std::nullopt, headers, std::move(middlewareContext),
              cancellationToken);
}

async::Task<HttpResponseContext> VelmoraWebRequest::PatchAsync(std::string_view uri,
                                                               std::optional<core::Json> requestBody, Headers headers,
                                                               MiddlewareContextPtr middlewareContext,
                                                               async::CancellationToken cancellationToken) {
  return Call(HttpMethod::Patch, uri, std::move(requestBody), std::nullopt, headers, std::move(middlewareContext),
              cancellationToken);
}

async::Task<HttpResponseContext> VelmoraWebRequest::DeleteAsync(std::string_view uri, Query queryParams,
                                                                Headers headers, MiddlewareContextPtr middlewareContext,
                                                                async::CancellationToken cancellationToken) {
  return Call(HttpMethod::Delete, uri, std::nullopt, queryParams, headers, std::move(middlewareContext),
              cancellationToken);
}

// An address with a scheme ignores the base address; without a base address a scheme is required.
async::Task<HttpResponseContext> VelmoraWebRequest::Call(HttpMethod method, std::string_view uri,
                                                         std::optional<core::Json> body, const Query& queryParams,
                                                         const Headers& headers,
                                                         MiddlewareContextPtr middlewareContext,
                                                         async::CancellationToken cancellationToken) {
  if (uri.empty()) throw core::ArgumentNullException::ForParameter("uri");
  boost::urls::url resolved;
  auto reference = boost::urls::parse_uri_reference(uri);
  if (!reference) throw core::FormatException("Invalid URI: The format of the URI could not be determined.");
  if (base_address_ && !reference->has_scheme()) {
    // Standard reference resolution, where the base path's last slash matters: "items" against
    // "/api/" gives "/api/items", but against "/api" it gives "/items".
    auto result = boost::urls::resolve(*base_address_, *reference, resolved);
    if (!result) throw core::FormatException("Invalid URI: The URI could not be resolved against the base address.");
  } else {
    resolved = ParseAbsolute(uri);
  }
  // Even an empty map rebuilds the query and merges repeated keys; only an absent one leaves it
  // untouched.
  if (queryParams) AppendQueryPairs(resolved, *queryParams);

  // The context gets its own copy of the list and its own position, but the middleware objects are
  // shared by all calls of this client.
  HttpRequestContext reqCtx(middlewares_, std::move(resolved), method, std::move(body), std::move(middlewareContext));
  // Set before the chain starts, so that middlewares adding defaults can see what the call chose
  // itself.
  if (headers) reqCtx.AppendHeaders(*headers);
  // Awaited here rather than returned as a task, because the chain refers to reqCtx, which lives
  // in this coroutine.
  co_return co_await InvokeMiddlewareChain(reqCtx, cancellationToken);
}

// With a chain A, B the position goes from -1 to 0 and A runs; A's `next` moves it to 1 and runs
// B; B's `next` finds none left and sends. An empty chain sends at once.
async::Task<HttpResponseContext> VelmoraWebRequest::InvokeMiddlewareChain(HttpRequestContext& reqCtx,
                                                                          async::CancellationToken cancellationToken) {
  if (!reqCtx.HasNextMiddleware()) return SendWebRequestAsync(reqCtx, cancellationToken);
  // Carries the token along, since `next` takes only the context. It captures no client, so the
  // chain does not depend on one through `next`.
  MiddlewareNextHandler next = [cancellationToken](HttpRequestContext& ctx) {
    return InvokeMiddlewareChain(ctx, cancellationToken);
  };
  auto middleware = reqCtx.MoveNextMiddleware();
  return middleware->ProcessAsync(reqCtx, std::move(next), cancellationToken);
}

async::Task<HttpResponseContext> VelmoraWebRequest::SendWebRequestAsync(HttpRequestContext& reqCtx,
                                                                        async::CancellationToken cancellationToken) {
  // Middlewares may have resumed on another thread, so the switch comes before the engine request
  // is created.
  co_await async::SwitchToMainThread();
  engine::WebRequest request(std::string(reqCtx.Uri.buffer()), HttpMethodName(reqCtx.Method));
  // A body holding JSON null still counts as a body and uploads "null"; only an absent one uploads
  // nothing.
  if (reqCtx.HasBody()) request.SetUploadData(reqCtx.Body->dump(), reqCtx.ContentType);
  for (const auto& [key, value] : reqCtx.RequestHeaders()) request.SetRequestHeader(key, value);
  co_await request.SendWebRequest(cancellationToken);

  // A failed exchange is built the same way: its status (0 without a
  // response), whatever arrived and its headers.
  HttpResponseContext response;
  response.Uri = std::string(reqCtx.Uri.buffer());
  // No status becomes an exception here: a 404 is returned like a 200, and callers must check it.
  response.StatusCode = request.ResponseCode();
  const std::string& data = request.DownloadedData();
  response.RawBody.assign(data.begin(), data.end());
  response.ResponseHeaders = request.ResponseHeaders();
  co_return response;
}

// Parsed before it is stored, so a malformed address throws here and leaves the earlier base
// address in place.
VelmoraWebRequestBuilder& VelmoraWebRequestBuilder::UseBaseAddress(std::string_view uri) {
  base_address_ = ParseAbsolute(uri);
  return *this;
}

VelmoraWebRequestBuilder& VelmoraWebRequestBuilder::AddMiddleware(std::shared_ptr<IHttpMiddleware> middleware,
                                                                  int order) {
  middlewares_.emplace_back(order, std::move(middleware));
  return *this;
}

// Sorts a copy, so the builder can be used again and later additions do not reach clients already
// built. A lower order sees the request earlier and the response later.
VelmoraWebRequest VelmoraWebRequestBuilder::Build() const {
  auto sorted = middlewares_;
  // Stable, so equal orders keep the order they were added in: A at 10, B at 0 and C at 10 give B,
  // A, C.
  std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::shared_ptr<IHttpMiddleware>> chain;
  chain.reserve(sorted.size());
  for (auto& entry : sorted) chain.push_back(std::move(entry.second));
  return VelmoraWebRequest(base_address_, std::move(chain));
}

}  // namespace bc::support::http
