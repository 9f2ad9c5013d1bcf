/*
 * Works out once per process where it runs, which package version it was built from and which
 * namespace its services use, and keeps the result behind a mutex. The first getter that needs one
 * of these values computes all three, so later changes to the environment go unseen until the
 * static reset. The product name shares the mutex but is set and read separately. Service paths
 * are built from a checked product name and the cached namespace.
 */
#include "backend/core/common/service_variables.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <mutex>

#include <fmt/format.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "backend/core/common/git.h"
#include "backend/core/common/service_path_version.h"
#include "platform/core/errors.h"
#include "platform/core/statics.h"

namespace bc::backend {
namespace {

// The folder the package manager gives the platform package, before its
// "@<version>" suffix.
constexpr std::string_view kPackageFolder = "Nimbrel.V2.Core";

struct Computed {
  bool run_on_gcp = false;
  std::string version;
  std::string personal_namespace;
};

struct Shared {
  std::mutex mutex;
  std::optional<Computed> computed;
  std::optional<std::string> product_name;
};

Shared& GetShared() {
  static Shared shared;
  static core::StaticReset reset{"backend.ServiceVariables", [] {
                                   std::lock_guard lock(shared.mutex);
                                   shared.computed.reset();
                                   shared.product_name.reset();
                                 }};
  return shared;
}

std::optional<std::string> Environment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

bool IsBlank(std::string_view text) {
  // The character arrives as unsigned char because std::isspace is undefined for negative values.
  // An empty text counts as blank.
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

std::string MachineName() {
  std::array<char, 256> name{};
  // One byte less than the array is offered, so the last byte stays zero and the name is
  // terminated even when it fills the buffer.
  if (gethostname(name.data(), name.size() - 1) != 0) return "localhost";
  return name.data();
}

// The first source that yields a name wins: CI job, hosted service, git user, machine name. This
// runs while Values holds the mutex, so it reads K_SERVICE itself; calling RunOnGcp from here
// would lock the same mutex again and deadlock.
std::string ComputeNamespace() {
  if (const auto job = Environment("CI_JOB_ID"); job && !IsBlank(*job)) {
    // The process id keeps processes of one job on the same machine apart: job 812 in process 4021
    // gives "CIJOB-812-4021".
    return fmt::format("CIJOB-{0}-{1}", *job, static_cast<long>(getpid()));
  }
  if (const auto service = Environment("K_SERVICE"); service && !service->empty()) return *service;
  try {
    return Git::GetUser();
  } catch (...) {
    // No git, no configured user or a failing run: the machine name serves.
  }
  return MachineName();
}

// The lock is held through the whole computation, git run included, so concurrent first callers
// wait and then share one result. If computing throws, nothing is stored and the next call tries
// again. The reference stays good until the static reset.
const Computed& Values() {
  auto& shared = GetShared();
  std::lock_guard lock(shared.mutex);
  if (!shared.computed) {
    Computed computed;
    const auto service = Environment("K_SERVICE");
    computed.run_on_gcp = service && !service->empty();
    computed.version = detail::VersionFromSourcePath(__FILE__);
    computed.personal_namespace = ComputeNamespace();
    shared.computed = std::move(computed);
  }
  return *shared.computed;
}

}  // namespace

namespace detail {

std::string VersionFromSourcePath(std::string_view sourcePath) {
  const auto lower = [](std::string_view text) {
    std::string out(text);
    for (char& c : out) {
      if (c == '\\') c = '/';
      c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
  };
  const std::string path = lower(sourcePath);
  std::string marker = lower(kPackageFolder);
  marker += '@';
  const auto at = path.find(marker);
  if (at == std::string::npos) return "0.0.0";
  const std::string_view after = std::string_view(path).substr(at + marker.size());
  return std::string(after.substr(0, after.find('/')));
}

}  // namespace detail

bool ServiceVariables::RunOnGcp() { return Values().run_on_gcp; }

const std::string& ServiceVariables::NimbrelVersion() { return Values().version; }

const std::string& ServiceVariables::PersonalNamespace() { return Values().personal_namespace; }

std::optional<std::string> ServiceVariables::ProductName() {
  auto& shared = GetShared();
  std::lock_guard lock(shared.mutex);
  return shared.product_name;
}

void ServiceVariables::SetProductName(std::optional<std::string> name) {
  auto& shared = GetShared();
  std::lock_guard lock(shared.mutex);
  shared.product_name = std::move(name);
}

bool ServiceVariables::IsAllowedServicePathCharacter(char32_t character) {
  // u_isalnum goes by Unicode, so letters and digits of other scripts pass too, while a blank, "."
  // or "/" does not.
  return character == U'_' || character == U'-' || u_isalnum(static_cast<UChar32>(character)) != 0;
}

bool ServiceVariables::IsAllowedServicePathToken(std::string_view token) {
  if (token.empty()) return false;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(token.data());
  const auto length = static_cast<std::int32_t>(token.size());
  std::int32_t offset = 0;
  while (offset < length) {
    UChar32 character = 0;
    // The macro moves offset past the whole character, two bytes for "é", and by at least one byte
    // on broken input, so the loop ends.
    U8_NEXT(bytes, offset, length, character);
    // Broken UTF-8 decodes to a negative value and is never allowed.
    if (character < 0 || !IsAllowedServicePathCharacter(static_cast<char32_t>(character))) return false;
  }
  return true;
}

std::vector<std::string> ServiceVariables::MakeServicePath(std::string_view productName) {
  // The hosted case returns before the name is checked, so an illegal product name raises an error
  // only outside the hosted service.
  if (RunOnGcp()) return {};
  if (!IsAllowedServicePathToken(productName)) {
    std::string message = "the string '";
    message += productName;
    message += "' contains an illegal character.";
    throw core::ArgumentException(message);
  }
  return {std::string(productName), PersonalNamespace()};
}

}  // namespace bc::backend
