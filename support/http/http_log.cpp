/*
 * Forwards the HTTP package's warnings and verbose lines to the package log under the kHttp
 * category.
 */
#include "support/http/http_log.h"

#include "support/package_log/package_log.h"

namespace bc::support::http {
namespace {

class PackageLogger : public IHttpLogger {
 public:
  bool IsVerboseEnabled() const override {
    return package_log::IsEnabled(package_log::kHttp, package_log::Level::Verbose);
  }
  void Verbose(std::string_view message, std::string_view member) override {
    package_log::Write(package_log::kHttp, package_log::Level::Verbose, message, member);
  }
};

}  // namespace

void HttpLogWarning(std::string_view message) {
  package_log::Write(package_log::kHttp, package_log::Level::Warning, message);
}

// One logger is created on the first call and shared by all callers; the static pointer keeps it
// alive after they let go of theirs.
std::shared_ptr<IHttpLogger> HttpPackageLogger() {
  static auto logger = std::make_shared<PackageLogger>();
  return logger;
}

}  // namespace bc::support::http
