#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <boost/asio/ssl/context.hpp>

namespace bc::testsupport {

// A certificate and its private key, both as PEM text.
struct TestCertificate {
  std::string certificate_pem;
  std::string private_key_pem;
};

// A throw-away certificate authority and two leaves it signed: one valid for
// "127.0.0.1" and "localhost" (a loopback server), one for another name only
// (a server a client must refuse). Made in memory at each call with fresh keys.
struct TestCertificates {
  TestCertificate authority;
  TestCertificate loopback;
  TestCertificate other_name;
};

// The name the other-name leaf is issued for.
inline constexpr std::string_view kOtherCertificateName = "elsewhere.invalid";

TestCertificates MakeTestCertificates();

// A client context that verifies peers against `authority_pem` alone.
std::shared_ptr<boost::asio::ssl::context> ClientTlsTrusting(const std::string& authority_pem);

// A server context presenting `leaf`.
std::shared_ptr<boost::asio::ssl::context> ServerTlsFor(const TestCertificate& leaf);

}  // namespace bc::testsupport
