/*
 * Builds a small certificate chain in memory with OpenSSL and wraps it in TLS contexts for Asio.
 * MakeTestCertificates creates a self-signed authority first, because NewLeaf needs its name and
 * key to issue the two server certificates. Each certificate is filled in, given its extensions,
 * signed, and only then written out as PEM. The context functions at the end take that PEM text,
 * one for the trusting client and one for the presenting server.
 */
#include "testsupport/test_certificates.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <stdexcept>

namespace bc::testsupport {

namespace ssl = boost::asio::ssl;

namespace {

// These deleters let unique_ptr free the OpenSSL objects even when a Check throws halfway through.
struct KeyFree {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertificateFree {
  void operator()(X509* certificate) const { X509_free(certificate); }
};
struct BioFree {
  void operator()(BIO* bio) const { BIO_free(bio); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Certificate = std::unique_ptr<X509, CertificateFree>;
using Bio = std::unique_ptr<BIO, BioFree>;

void Check(bool ok, const char* what) {
  if (!ok) {
    std::string text = "Cannot make the test certificates: ";
    text += what;
    throw std::runtime_error(text);
  }
}

Key NewKey() {
  Key key(EVP_EC_gen("P-256"));
  Check(key != nullptr, "key generation");
  return key;
}

void AddExtension(X509* certificate, X509* issuer, int nid, const char* value) {
  X509V3_CTX context;
  // The extension values below are plain text that needs no configuration database, so none is
  // attached.
  X509V3_set_ctx_nodb(&context);
  // Issuer and subject are given because some extensions are worked out from them, such as the key
  // identifier made with "hash".
  X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
  Check(extension != nullptr, "an extension");
  const int added = X509_add_ext(certificate, extension, -1);
  // X509_add_ext stores its own copy, so this one is freed either way, before the check can throw.
  X509_EXTENSION_free(extension);
  Check(added == 1, "adding an extension");
}

// Unsigned yet; its issuer is `issuer`, or itself when that is null.
Certificate NewCertificate(EVP_PKEY* key, const char* common_name, long serial, X509* issuer) {
  Certificate certificate(X509_new());
  Check(certificate != nullptr, "a certificate");
  X509* raw = certificate.get();
  // The field counts from zero, so 2 means X.509 version 3, the version that allows extensions.
  Check(X509_set_version(raw, 2) == 1, "the version");
  Check(ASN1_INTEGER_set(X509_get_serialNumber(raw), serial) == 1, "the serial");
  // Back-dated a little so a clock a few seconds behind still accepts it.
  Check(X509_gmtime_adj(X509_getm_notBefore(raw), -3600) != nullptr, "the start");
  // Both ends are offsets in seconds from now, so the certificate is valid for 25 hours in all, 24
  // of them still ahead.
  Check(X509_gmtime_adj(X509_getm_notAfter(raw), 24L * 3600) != nullptr, "the end");
  Check(X509_set_pubkey(raw, key) == 1, "the public key");
  X509_NAME* name = X509_get_subject_name(raw);
  // The length of -1 makes OpenSSL measure the name itself, so it must end in a null character.
  Check(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(common_name), -1,
                                   -1, 0) == 1,
        "the subject");
  X509* signer = issuer != nullptr ? issuer : raw;
  Check(X509_set_issuer_name(raw, X509_get_subject_name(signer)) == 1, "the issuer");
  return certificate;
}

// X509_sign returns the signature's size, hence the test for more than zero. The signature covers
// the extensions, so they must all be added beforehand.
void Sign(X509* certificate, EVP_PKEY* key) { Check(X509_sign(certificate, key, EVP_sha256()) > 0, "signing"); }

std::string BioText(BIO* bio) {
  char* data = nullptr;
  // The pointer leads into the buffer the BIO owns, so the text is copied out while the BIO still
  // lives.
  const long size = BIO_get_mem_data(bio, &data);
  return std::string(data, static_cast<std::size_t>(size));
}

TestCertificate ToPem(X509* certificate, EVP_PKEY* key) {
  Bio certificate_bio(BIO_new(BIO_s_mem()));
  Bio key_bio(BIO_new(BIO_s_mem()));
  Check(certificate_bio && key_bio, "a memory buffer");
  Check(PEM_write_bio_X509(certificate_bio.get(), certificate) == 1, "the certificate text");
  // No cipher or passphrase is given, so the key is written unencrypted and can be loaded without
  // a prompt.
  Check(PEM_write_bio_PrivateKey(key_bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr) == 1, "the key text");
  return TestCertificate{BioText(certificate_bio.get()), BioText(key_bio.get())};
}

TestCertificate NewLeaf(X509* authority, EVP_PKEY* authority_key, const char* common_name, const std::string& names,
                        long serial) {
  const Key key = NewKey();
  const Certificate leaf = NewCertificate(key.get(), common_name, serial, authority);
  AddExtension(leaf.get(), authority, NID_basic_constraints, "critical,CA:FALSE");
  AddExtension(leaf.get(), authority, NID_key_usage, "critical,digitalSignature");
  AddExtension(leaf.get(), authority, NID_ext_key_usage, "serverAuth");
  AddExtension(leaf.get(), authority, NID_subject_alt_name, names.c_str());
  // Signed with the authority's key; the leaf's own key only goes into its certificate and its PEM
  // text.
  Sign(leaf.get(), authority_key);
  return ToPem(leaf.get(), key.get());
}

}  // namespace

TestCertificates MakeTestCertificates() {
  const Key authority_key = NewKey();
  // The null issuer makes the certificate name itself as issuer, and signing with its own key
  // below completes the self-signed root.
  const Certificate authority = NewCertificate(authority_key.get(), "Loopback Test Authority", 1, nullptr);
  AddExtension(authority.get(), authority.get(), NID_basic_constraints, "critical,CA:TRUE");
  AddExtension(authority.get(), authority.get(), NID_key_usage, "critical,keyCertSign,cRLSign");
  // Derives the identifier from the public key, which NewCertificate has already set.
  AddExtension(authority.get(), authority.get(), NID_subject_key_identifier, "hash");
  Sign(authority.get(), authority_key.get());

  std::string other_names = "DNS:";
  other_names.append(kOtherCertificateName);
  TestCertificates made;
  made.authority = ToPem(authority.get(), authority_key.get());
  // Serial numbers 1, 2 and 3 keep the certificates of this one issuer distinct.
  made.loopback = NewLeaf(authority.get(), authority_key.get(), "127.0.0.1", "IP:127.0.0.1,DNS:localhost", 2);
  made.other_name = NewLeaf(authority.get(), authority_key.get(), kOtherCertificateName.data(), other_names, 3);
  return made;
}

std::shared_ptr<ssl::context> ClientTlsTrusting(const std::string& authority_pem) {
  auto context = std::make_shared<ssl::context>(ssl::context::tls_client);
  // With these versions switched off, TLS 1.2 is the oldest that can be negotiated.
  context->set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 | ssl::context::no_sslv3 |
                       ssl::context::no_tlsv1 | ssl::context::no_tlsv1_1);
  // The system's default authorities are not loaded, so a chain ending elsewhere fails
  // verification.
  context->add_certificate_authority(boost::asio::buffer(authority_pem));
  // OpenSSL's client default goes on despite a failed chain check; this makes the handshake fail.
  // Matching the host name is a separate setting.
  context->set_verify_mode(ssl::verify_peer);
  return context;
}

std::shared_ptr<ssl::context> ServerTlsFor(const TestCertificate& leaf) {
  auto context = std::make_shared<ssl::context>(ssl::context::tls_server);
  context->set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 | ssl::context::no_sslv3 |
                       ssl::context::no_tlsv1 | ssl::context::no_tlsv1_1);
  context->use_certificate_chain(boost::asio::buffer(leaf.certificate_pem));
  // Loaded after the certificate, so OpenSSL can reject a key that doesn't belong to it.
  context->use_private_key(boost::asio::buffer(leaf.private_key_pem), ssl::context::pem);
  return context;
}

}  // namespace bc::testsupport
