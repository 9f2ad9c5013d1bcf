#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/date_time.h"
#include "platform/core/text_map.h"
#include "platform/core/time_span.h"

namespace bc::testsupport {

// One request as the fake auth server received it.
struct AuthServerRequest {
  std::string method;
  std::string path;
  std::vector<std::pair<std::string, std::string>> query;  // URL-decoded, in the order sent
  core::TextMap headers;                                   // names as sent; a repeated one keeps its last value
  std::vector<std::pair<std::string, std::string>> header_fields;  // every field in order, repeats included
  std::string body;

  // Header value by name, compared without regard to case, as HTTP does.
  std::optional<std::string> Header(std::string_view name) const;
  // How many fields of that name (without regard to case) the request carried.
  std::size_t HeaderCount(std::string_view name) const;
  // First query value of that name.
  std::optional<std::string> Query(std::string_view name) const;
};

// A loopback stand-in for the auth REST server: the eight routes over a small
// account model, unsigned tokens minted on its own clock, and per-route
// overrides for the failures a test needs to provoke.
//
// A platform linked to another account is refused with resultCode 401 and
// HTTP status 409: HTTP 401 means "invalid token" to the client and would
// start its reissue-and-retry.
class FakeAuthServer {
 public:
  FakeAuthServer();
  ~FakeAuthServer();
  FakeAuthServer(const FakeAuthServer&) = delete;
  FakeAuthServer& operator=(const FakeAuthServer&) = delete;

  std::string BaseAddress() const;
  // Closes every connection; held requests are freed without an answer.
  void Stop();

  // Clock and lifetimes of the tokens it mints (default: device clock, 60 min).
  void SetClock(std::function<core::DateTime()> clock);
  void SetAccessTokenLifetime(core::TimeSpan lifetime);
  void SetIdTokenLifetime(core::TimeSpan lifetime);
  // When on, a reissue retires the refresh token it was given.
  void SetRefreshRotation(bool rotate);

  // Overrides for one method and path; a later one for the same pair replaces it.
  void Answer(std::string method, std::string path, int status, std::string raw_body);
  void DropConnection(std::string method, std::string path);
  void FailFirst(std::string method, std::string path, int count, int status = 401,
                 std::string body = R"({"resultCode":100})");
  // Matching requests wait until released (or the server stops).
  void Hold(std::string method, std::string path);
  void Release(std::string method, std::string path);
  // Removes the answer, drop and fail overrides of the pair (a hold stays until released).
  void ClearOverrides(std::string method, std::string path);
  void ClearAllOverrides();

  std::vector<AuthServerRequest> Requests() const;
  std::vector<AuthServerRequest> RequestsTo(std::string_view method, std::string_view path) const;
  std::size_t ReissueCount() const;
  // Number of requests waiting in a hold right now.
  std::size_t HeldCount(std::string_view method, std::string_view path) const;
  // Requests that carried "Authorization" to a public route.
  std::vector<AuthServerRequest> Violations() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace bc::testsupport
