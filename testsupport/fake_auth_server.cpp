#include "testsupport/fake_auth_server.h"

namespace bc::testsupport {

struct FakeAuthServer::Impl {};

std::optional<std::string> AuthServerRequest::Header(std::string_view) const { return std::nullopt; }
std::optional<std::string> AuthServerRequest::Query(std::string_view) const { return std::nullopt; }

FakeAuthServer::FakeAuthServer() : impl_(std::make_unique<Impl>()) {}
FakeAuthServer::~FakeAuthServer() = default;
std::string FakeAuthServer::BaseAddress() const { return {}; }
void FakeAuthServer::Stop() {}
void FakeAuthServer::SetClock(std::function<core::DateTime()>) {}
void FakeAuthServer::SetAccessTokenLifetime(core::TimeSpan) {}
void FakeAuthServer::SetIdTokenLifetime(core::TimeSpan) {}
void FakeAuthServer::SetRefreshRotation(bool) {}
void FakeAuthServer::Answer(std::string, std::string, int, std::string) {}
void FakeAuthServer::DropConnection(std::string, std::string) {}
void FakeAuthServer::FailFirst(std::string, std::string, int, int, std::string) {}
void FakeAuthServer::Hold(std::string, std::string) {}
void FakeAuthServer::Release(std::string, std::string) {}
void FakeAuthServer::ClearOverrides(std::string, std::string) {}
void FakeAuthServer::ClearAllOverrides() {}
std::vector<AuthServerRequest> FakeAuthServer::Requests() const { return {}; }
std::vector<AuthServerRequest> FakeAuthServer::RequestsTo(std::string_view, std::string_view) const { return {}; }
std::size_t FakeAuthServer::ReissueCount() const { return 0; }
std::size_t FakeAuthServer::HeldCount(std::string_view, std::string_view) const { return 0; }
std::vector<AuthServerRequest> FakeAuthServer::Violations() const { return {}; }

}  // namespace bc::testsupport
