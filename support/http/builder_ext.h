/*
 * Declares the builder helpers that attach default headers, query parameters and logging to web
 * requests.
 */
#pragma once

#include <memory>

#include "platform/core/text_map.h"
#include "support/log/vlog_impl.h"
#include "support/http/velmora_web_request.h"

namespace bc::support::http::VelmoraWebRequestBuilderExt {

// The order given to the logging middleware, far from the 0 the other helpers use.
inline constexpr int kLastOrder = 32767;

// Defaults only fill gaps: a header already on the request keeps its value.
VelmoraWebRequestBuilder& AppendDefaultHeaders(VelmoraWebRequestBuilder& builder, core::TextMap headers);
// A key already in the request's query is left alone, even when its value differs.
VelmoraWebRequestBuilder& AppendDefaultQueryParams(VelmoraWebRequestBuilder& builder, core::TextMap queryParams);
// "gameId" and "env", computed now.
VelmoraWebRequestBuilder& UseVelmoraQueryParams(VelmoraWebRequestBuilder& builder);
VelmoraWebRequestBuilder& UseEventLogPayloadHeaders(VelmoraWebRequestBuilder& builder);
// Sets the account and game id headers without checking whether the request already has them.
VelmoraWebRequestBuilder& UseVelmoraHeaders(VelmoraWebRequestBuilder& builder);
VelmoraWebRequestBuilder& UseRequestResponseVerboseLogging(VelmoraWebRequestBuilder& builder,
                                                           VLogImpl& logger);
// The same through the HTTP package's own logger.
VelmoraWebRequestBuilder& UseRequestResponseVerboseLogging(VelmoraWebRequestBuilder& builder);

}  // namespace bc::support::http::VelmoraWebRequestBuilderExt
