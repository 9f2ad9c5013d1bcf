#include "testsupport/fake_auth_server.h"

#include <boost/url/parse.hpp>

#include <algorithm>
#include <cctype>
#include <map>
#include <mutex>

#include "platform/core/json.h"
#include "testsupport/fake_auth_model.h"
#include "testsupport/http_test_server.h"

namespace bc::testsupport {
namespace {

using Responder = net::HttpListener::Responder;

constexpr std::string_view kReissue = "/api/v1/auth/reissue";

struct RouteName {
  const char* method;
  const char* path;
  bool is_public;
};

constexpr RouteName kRoutes[] = {
    {"POST", "/api/v2/auth", true},
    {"GET", "/api/v1/auth/uuid", true},
    {"GET", "/api/v1/auth/platforms", true},
    {"POST", "/api/v2/auth/platforms", false},
    {"DELETE", "/api/v2/auth/platforms", false},
    {"POST", "/api/v2/auth/platforms/overwrite", false},
    {"DELETE", "/api/v1/auth/account", false},
    {"POST", "/api/v1/auth/reissue", false},
};

bool SameText(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

AuthServerRequest Record(const net::ListenerRequest& request) {
  AuthServerRequest record{request.method, request.path, {}, request.headers, request.header_fields, request.body};
  // The listener keeps one value per key; the fake keeps every pair in order.
  if (auto parsed = boost::urls::parse_origin_form(request.target)) {
    for (const auto& param : parsed->params()) record.query.emplace_back(param.key, param.has_value ? param.value : "");
  }
  return record;
}

net::ListenerResponse Raw(int status, std::string body) {
  net::ListenerResponse response;
  response.status = status;
  response.body = std::move(body);
  return response;
}

net::ListenerResponse FromAnswer(const FakeAuthAnswer& answer) { return Raw(answer.status, answer.body.dump()); }

using Key = std::pair<std::string, std::string>;

struct Override {
  std::optional<net::ListenerResponse> answer;
  bool drop = false;
  int fail_left = 0;
  net::ListenerResponse fail_answer;
};

struct Parked {
  AuthServerRequest request;
  Responder respond;
};

}  // namespace

std::optional<std::string> AuthServerRequest::Header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    if (SameText(key, name)) return value;
  }
  return std::nullopt;
}

std::size_t AuthServerRequest::HeaderCount(std::string_view name) const {
  return static_cast<std::size_t>(std::count_if(header_fields.begin(), header_fields.end(),
                                                [&](const auto& field) { return SameText(field.first, name); }));
}

std::optional<std::string> AuthServerRequest::Query(std::string_view name) const {
  for (const auto& [key, value] : query) {
    if (key == name) return value;
  }
  return std::nullopt;
}

struct FakeAuthServer::Impl {
  Impl() {
    for (const auto& route : kRoutes) {
      server.OnDeferred(route.method, route.path,
                        [this, is_public = route.is_public](const net::ListenerRequest& request, Responder respond) {
                          Receive(Record(request), is_public, std::move(respond));
                        });
    }
  }

  void Receive(AuthServerRequest request, bool is_public, Responder respond) {
    std::unique_lock lock(mutex);
    requests.push_back(request);
    if (request.path == kReissue) ++reissues;
    if (is_public && request.Header("Authorization")) violations.push_back(request);
    const Key key{request.method, request.path};
    if (held.contains(key)) {
      parked[key].push_back({std::move(request), std::move(respond)});
      return;
    }
    auto answer = Answer(request, is_public);
    lock.unlock();
    respond(std::move(answer));
  }

  // The answer once a request is past any hold. Called with the mutex held.
  net::ListenerResponse Answer(const AuthServerRequest& request, bool is_public) {
    const auto found = overrides.find(Key{request.method, request.path});
    if (found != overrides.end()) {
      Override& o = found->second;
      if (o.drop) {
        net::ListenerResponse close;
        close.raw = "";  // nothing written, then the connection closes
        return close;
      }
      if (o.answer) return *o.answer;
      if (o.fail_left > 0) {
        --o.fail_left;
        return o.fail_answer;
      }
    }
    if (is_public && request.Header("Authorization")) return FromAnswer({400, core::Json{{"resultCode", 1}}});
    return FromAnswer(ModelAnswer(request, is_public));
  }

  FakeAuthAnswer ModelAnswer(const AuthServerRequest& request, bool is_public) {
    const FakeAuthAnswer invalidToken{401, core::Json{{"resultCode", 100}}};
    // The account routes act only for the bearer's own account.
    const bool onAccount = !is_public && request.path != kReissue;
    std::string bearer;
    if (onAccount) {
      const auto account = model.AuthorisedAccount(request.Header("Authorization"));
      if (!account) return invalidToken;
      bearer = *account;
    }
    const auto query = [&](std::string_view name) { return request.Query(name).value_or(""); };
    const auto& method = request.method;
    const auto& path = request.path;
    if (method == "GET" && path == "/api/v1/auth/uuid") return model.AccountsOfUuid(query("uuid"), query("gameId"));
    if (method == "GET" && path == "/api/v1/auth/platforms") return model.Platforms(query("accountId"));
    if (method == "DELETE") {
      if (!model.MayChange(bearer, query("accountId"))) return invalidToken;
      if (path == "/api/v2/auth/platforms") return model.DeletePlatform(query("accountId"), query("platformType"));
      return model.DeleteAccount(query("accountId"));
    }

    core::Json body;
    try {
      body = core::ParseJson(request.body);
    } catch (const std::exception&) {
      return {400, core::Json{{"resultCode", 1}}};
    }
    if (path == "/api/v2/auth") return model.Authenticate(body);
    if (path == kReissue) return model.Reissue(body);
    const auto accountId = body.is_object() ? body.value("accountId", core::Json()) : core::Json();
    if (!model.MayChange(bearer, accountId.is_string() ? accountId.get<std::string>() : "")) return invalidToken;
    if (path == "/api/v2/auth/platforms") return model.AddPlatform(body);
    return model.OverwritePlatform(body);
  }

  bool IsPublic(std::string_view method, std::string_view path) const {
    return std::any_of(std::begin(kRoutes), std::end(kRoutes),
                       [&](const RouteName& r) { return r.method == method && r.path == path && r.is_public; });
  }

  mutable std::mutex mutex;
  FakeAuthModel model;
  std::vector<AuthServerRequest> requests;
  std::vector<AuthServerRequest> violations;
  std::size_t reissues = 0;
  std::map<Key, Override> overrides;
  std::map<Key, bool> held;
  std::map<Key, std::vector<Parked>> parked;
  HttpTestServer server;  // last: its thread stops before the state above goes
};

FakeAuthServer::FakeAuthServer() : impl_(std::make_unique<Impl>()) {}

FakeAuthServer::~FakeAuthServer() { Stop(); }

std::string FakeAuthServer::BaseAddress() const { return impl_->server.BaseAddress(); }

void FakeAuthServer::Stop() {
  impl_->server.Stop();
  // The connections are closed; their pending answers go unsent.
  std::map<Key, std::vector<Parked>> freed;
  std::lock_guard lock(impl_->mutex);
  impl_->held.clear();
  freed.swap(impl_->parked);
}

void FakeAuthServer::SetClock(std::function<core::DateTime()> clock) {
  std::lock_guard lock(impl_->mutex);
  impl_->model.SetClock(std::move(clock));
}

void FakeAuthServer::SetAccessTokenLifetime(core::TimeSpan lifetime) {
  std::lock_guard lock(impl_->mutex);
  impl_->model.SetAccessTokenLifetime(lifetime);
}

void FakeAuthServer::SetIdTokenLifetime(core::TimeSpan lifetime) {
  std::lock_guard lock(impl_->mutex);
  impl_->model.SetIdTokenLifetime(lifetime);
}

void FakeAuthServer::SetRefreshRotation(bool rotate) {
  std::lock_guard lock(impl_->mutex);
  impl_->model.SetRefreshRotation(rotate);
}

void FakeAuthServer::Answer(std::string method, std::string path, int status, std::string raw_body) {
  std::lock_guard lock(impl_->mutex);
  impl_->overrides[{std::move(method), std::move(path)}].answer = Raw(status, std::move(raw_body));
}

void FakeAuthServer::DropConnection(std::string method, std::string path) {
  std::lock_guard lock(impl_->mutex);
  impl_->overrides[{std::move(method), std::move(path)}].drop = true;
}

void FakeAuthServer::FailFirst(std::string method, std::string path, int count, int status, std::string body) {
  std::lock_guard lock(impl_->mutex);
  auto& o = impl_->overrides[{std::move(method), std::move(path)}];
  o.fail_left = count;
  o.fail_answer = Raw(status, std::move(body));
}

void FakeAuthServer::Hold(std::string method, std::string path) {
  std::lock_guard lock(impl_->mutex);
  impl_->held[{std::move(method), std::move(path)}] = true;
}

void FakeAuthServer::Release(std::string method, std::string path) {
  const Key key{std::move(method), std::move(path)};
  std::vector<std::pair<net::ListenerResponse, Responder>> answers;
  {
    std::lock_guard lock(impl_->mutex);
    impl_->held.erase(key);
    const auto it = impl_->parked.find(key);
    if (it == impl_->parked.end()) return;
    const bool is_public = impl_->IsPublic(key.first, key.second);
    // Answered in arrival order, on the model as it is now.
    for (auto& parked : it->second) answers.emplace_back(impl_->Answer(parked.request, is_public), std::move(parked.respond));
    impl_->parked.erase(it);
  }
  for (auto& [answer, respond] : answers) respond(std::move(answer));
}

void FakeAuthServer::ClearOverrides(std::string method, std::string path) {
  std::lock_guard lock(impl_->mutex);
  impl_->overrides.erase({std::move(method), std::move(path)});
}

void FakeAuthServer::ClearAllOverrides() {
  std::lock_guard lock(impl_->mutex);
  impl_->overrides.clear();
}

std::vector<AuthServerRequest> FakeAuthServer::Requests() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->requests;
}

std::vector<AuthServerRequest> FakeAuthServer::RequestsTo(std::string_view method, std::string_view path) const {
  std::lock_guard lock(impl_->mutex);
  std::vector<AuthServerRequest> matching;
  for (const auto& r : impl_->requests) {
    if (r.method == method && r.path == path) matching.push_back(r);
  }
  return matching;
}

std::size_t FakeAuthServer::ReissueCount() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->reissues;
}

std::size_t FakeAuthServer::HeldCount(std::string_view method, std::string_view path) const {
  std::lock_guard lock(impl_->mutex);
  const auto it = impl_->parked.find(Key{std::string(method), std::string(path)});
  return it == impl_->parked.end() ? 0 : it->second.size();
}

std::vector<AuthServerRequest> FakeAuthServer::Violations() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->violations;
}

}  // namespace bc::testsupport
