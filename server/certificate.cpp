#include "server/certificate.h"

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <memory>

namespace server {
namespace {

// It is valid this long before and after its making, so that setting the computer's clock does not spoil it.
constexpr int kValidDays = 3650;
constexpr unsigned char kCommonName[] = "Zingbolt score server";

template <auto kFree>
struct Free {
    void operator()(auto* object) const { kFree(object); }
};

using Bio = std::unique_ptr<BIO, Free<BIO_free>>;
using Extension = std::unique_ptr<X509_EXTENSION, Free<X509_EXTENSION_free>>;
using Key = std::unique_ptr<EVP_PKEY, Free<EVP_PKEY_free>>;
using X509Certificate = std::unique_ptr<X509, Free<X509_free>>;

Bio Reading(const std::string& text) { return Bio(BIO_new_mem_buf(text.data(), static_cast<int>(text.size()))); }

std::string WrittenBy(auto write) {
    const Bio memory(BIO_new(BIO_s_mem()));
    if (!memory || !write(memory.get())) return {};
    std::string text(BIO_ctrl_pending(memory.get()), '\0');
    BIO_read(memory.get(), text.data(), static_cast<int>(text.size()));
    return text;
}

X509Certificate ReadNext(const Bio& chain) {
    return X509Certificate(PEM_read_bio_X509(chain.get(), nullptr, nullptr, nullptr));
}

bool SignFor(const std::string& address, X509* x509, EVP_PKEY* key) {
    const Extension names(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, ("IP:" + address).c_str()));
    X509_NAME* subject = X509_get_subject_name(x509);
    return names && X509_set_version(x509, X509_VERSION_3) && ASN1_INTEGER_set(X509_get_serialNumber(x509), 1) &&
           X509_time_adj_ex(X509_getm_notBefore(x509), -kValidDays, 0, nullptr) &&
           X509_time_adj_ex(X509_getm_notAfter(x509), kValidDays, 0, nullptr) &&
           X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC, kCommonName, -1, -1, 0) &&
           X509_set_issuer_name(x509, subject) && X509_add_ext(x509, names.get(), -1) && X509_set_pubkey(x509, key) &&
           X509_sign(x509, key, EVP_sha256());
}

}  // namespace

std::optional<Certificate> Certificate::SelfSigned(const std::string& address) {
    const Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));  // An RSA key would take a visible while.
    const X509Certificate x509(X509_new());
    if (!key || !x509 || !SignFor(address, x509.get(), key.get())) return std::nullopt;
    return Certificate{WrittenBy([&](BIO* out) { return PEM_write_bio_X509(out, x509.get()); }),
                       WrittenBy([&](BIO* out) {
                           return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
                       })};
}

bool Certificate::InstallIn(ssl_ctx_st& context) const {
    const Bio certificates = Reading(chain);
    const X509Certificate own = ReadNext(certificates);
    if (!own || !SSL_CTX_use_certificate(&context, own.get())) return false;
    while (const X509Certificate issuer = ReadNext(certificates)) {
        if (!SSL_CTX_ctrl(&context, SSL_CTRL_CHAIN_CERT, /*keep a reference*/ 1, issuer.get())) return false;
    }
    ERR_clear_error();  // The end of the chain counts as one.

    const Key privateKey(PEM_read_bio_PrivateKey(Reading(key).get(), nullptr, nullptr, nullptr));
    return privateKey && SSL_CTX_use_PrivateKey(&context, privateKey.get()) && SSL_CTX_check_private_key(&context);
}

}  // namespace server
