/*
 * Makes a key pair and a certificate signed with that same key, then writes both as PEM files. The
 * certificate is filled in step by step and signed last, because the signature covers its other
 * fields. Failed checks go through check(), which throws, while smart pointers free the key and
 * the certificate. Nothing is written until signing has succeeded.
 */
#include "calorix/testsupport/ThrowawayCertificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <arpa/inet.h>
#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>

namespace calorix::testsupport {

namespace {

// Carries the OpenSSL free function in the type, so the smart pointers need no deleter passed at
// construction.
template <typename T, void (*Free)(T*)> struct OpenSslDeleter {
    void operator()(T* pointer) const { Free(pointer); }
};
using KeyPointer = std::unique_ptr<EVP_PKEY, OpenSslDeleter<EVP_PKEY, EVP_PKEY_free>>;
using CertificatePointer = std::unique_ptr<X509, OpenSslDeleter<X509, X509_free>>;

void check(bool ok, const char* what)
{
    if (!ok)
        throw std::runtime_error(std::string("throwaway certificate: ") + what + " failed");
}

void addExtension(X509* certificate, int nid, const std::string& value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // The certificate is given as both issuer and subject because it signs itself.
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
    check(extension != nullptr, "an extension");
    const int added = X509_add_ext(certificate, extension, -1);
    // X509_add_ext stores a copy, so this one is freed in either case, and before the check that
    // may throw.
    X509_EXTENSION_free(extension);
    check(added == 1, "adding an extension");
}

void writePem(const std::string& path, const std::function<int(FILE*)>& write)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    check(file != nullptr, "opening an output file");
    const int written = write(file);
    // fclose comes first so that the file is closed even when the write failed. Its result counts
    // too, since buffered data may reach the disk only then.
    check(std::fclose(file) == 0 && written == 1, "writing a PEM file");
}

} // namespace

void writeThrowawayCertificate(const std::string& name, const std::string& certificatePath,
                               const std::string& privateKeyPath)
{
    KeyPointer key(EVP_EC_gen("P-256"));
    check(key != nullptr, "key generation");

    CertificatePointer certificate(X509_new());
    check(certificate != nullptr, "X509_new");
    // Versions count from zero, so 2 means X.509 v3, which the extensions below require.
    check(X509_set_version(certificate.get(), 2) == 1, "setting the version");
    unsigned char serial[16];
    check(RAND_bytes(serial, sizeof serial) == 1, "a random serial");
    // With the top bit clear, the encoded number needs no extra leading zero byte; 0xF3 becomes
    // 0x73, for example.
    serial[0] &= 0x7F; // positive
    BIGNUM* serialNumber = BN_bin2bn(serial, sizeof serial, nullptr);
    check(serialNumber != nullptr && BN_to_ASN1_INTEGER(serialNumber, X509_get_serialNumber(certificate.get())),
          "setting the serial");
    BN_free(serialNumber);
    // The hour in the past tolerates a client whose clock runs slightly behind.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 24 * 3600);

    X509_NAME* subject = X509_get_subject_name(certificate.get());
    // The subject is part of the certificate and must be complete before it is copied as the
    // issuer below. OpenSSL limits a common name to 64 characters, so a longer name throws.
    check(X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(name.c_str()),
                                     -1, -1, 0) == 1,
          "setting the name");
    check(X509_set_issuer_name(certificate.get(), subject) == 1, "setting the issuer");
    check(X509_set_pubkey(certificate.get(), key.get()) == 1, "setting the key");

    in_addr address{};
    const bool isAddress = ::inet_pton(AF_INET, name.c_str(), &address) == 1;
    addExtension(certificate.get(), NID_subject_alt_name, (isAddress ? "IP:" : "DNS:") + name);
    addExtension(certificate.get(), NID_basic_constraints, "critical,CA:FALSE");
    addExtension(certificate.get(), NID_key_usage, "critical,digitalSignature");
    addExtension(certificate.get(), NID_ext_key_usage, "serverAuth");
    // X509_sign returns the signature's length, not 1, on success.
    check(X509_sign(certificate.get(), key.get(), EVP_sha256()) > 0, "signing");

    // No cipher is given, so the key is stored unencrypted and can be loaded without a passphrase.
    writePem(privateKeyPath,
             [&](FILE* file) { return PEM_write_PrivateKey(file, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
    writePem(certificatePath, [&](FILE* file) { return PEM_write_X509(file, certificate.get()); });
}

} // namespace calorix::testsupport
