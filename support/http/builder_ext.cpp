/*
 * Adds ready-made middlewares to a web request builder and returns the builder's result, so calls
 * can be chained. Header and query helpers register at order 0, the verbose logger at kLastOrder.
 */
#include "support/http/builder_ext.h"

#include "support/http/default_middlewares.h"
#include "support/http/http_environment.h"
#include "support/http/logging_verbose_middleware.h"
#include "support/log/package_loggers.h"

namespace bc::support::http::VelmoraWebRequestBuilderExt {

VelmoraWebRequestBuilder& AppendDefaultHeaders(VelmoraWebRequestBuilder& builder, core::TextMap headers) {
  return builder.AddMiddleware(std::make_shared<DefaultHeadersMiddleware>(std::move(headers)), 0);
}

VelmoraWebRequestBuilder& AppendDefaultQueryParams(VelmoraWebRequestBuilder& builder, core::TextMap queryParams) {
  return builder.AddMiddleware(std::make_shared<DefaultQueryParamsMiddleware>(std::move(queryParams)), 0);
}

VelmoraWebRequestBuilder& UseVelmoraQueryParams(VelmoraWebRequestBuilder& builder) {
  // The values are read once, when the builder is configured. Requests sent later carry these even
  // if the environment has changed since.
  core::TextMap params;
  params.Set("gameId", std::to_string(HttpEnvironment::Current().game_id()));
  params.Set("env", HttpEnvironment::Current().environment());
  return AppendDefaultQueryParams(builder, std::move(params));
}

// The middleware is constructed here, and its constructor already reads the platform, game id and
// environment, so HttpEnvironment must be set up before this call.
VelmoraWebRequestBuilder& UseEventLogPayloadHeaders(VelmoraWebRequestBuilder& builder) {
  return builder.AddMiddleware(std::make_shared<EventLogPayloadHeadersMiddleware>(), 0);
}

// Unlike the query parameters above, the account and game ids are read again for each request.
VelmoraWebRequestBuilder& UseVelmoraHeaders(VelmoraWebRequestBuilder& builder) {
  return builder.AddMiddleware(std::make_shared<VelmoraHeadersMiddleware>(), 0);
}

VelmoraWebRequestBuilder& UseRequestResponseVerboseLogging(VelmoraWebRequestBuilder& builder,
                                                           VLogImpl& logger) {
  return builder.AddMiddleware(std::make_shared<LoggingVerboseMiddleware>(logger), kLastOrder);
}

VelmoraWebRequestBuilder& UseRequestResponseVerboseLogging(VelmoraWebRequestBuilder& builder) {
  return UseRequestResponseVerboseLogging(builder, VelmoraHttpVLog::Logger());
}

}  // namespace bc::support::http::VelmoraWebRequestBuilderExt
