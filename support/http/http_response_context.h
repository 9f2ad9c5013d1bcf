#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/json.h"
#include "platform/core/text_map.h"
#include "support/log/package_loggers.h"

namespace bc::support::http {

// What the transport made of one exchange; status 0 when no response came.
struct HttpResponseContext {
  std::string Uri;
  std::int32_t StatusCode = 0;
  std::vector<std::uint8_t> RawBody;
  core::TextMap ResponseHeaders;

  std::string BodyText() const { return std::string(RawBody.begin(), RawBody.end()); }

  // The body read as JSON into a T (an empty body gives T's empty value).
  // Reader errors reach the caller.
  template <typename T>
  T GetBodyAs() const {
    if (RawBody.empty()) return T{};
    return core::ParseJson(BodyText()).template get<T>();
  }

  // GetBodyAs, but any error gives a warning, the empty value and false. The
  // warning leaves out the body text the parser quotes.
  template <typename T>
  bool TryGetBodyAs(T& body) const {
    try {
      body = GetBodyAs<T>();
      return true;
    } catch (const std::exception& e) {
      VelmoraHttpVLog::Warning("Failed to parse response body: " + core::WithoutQuotedInput(e.what()));
      body = T{};
      return false;
    }
  }
};

}  // namespace bc::support::http
