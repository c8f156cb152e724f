#pragma once

#include <optional>
#include <string>

struct ssl_ctx_st;

namespace server {

// What the server proves itself with, as PEM texts.
struct Certificate {
    std::string chain;  // The server's own certificate comes first.
    std::string key;

    // A new key and a self-signed certificate for one IP address.
    static std::optional<Certificate> SelfSigned(const std::string& address);

    // False when either cannot be read, or they do not belong together.
    bool InstallIn(ssl_ctx_st& context) const;
};

}  // namespace server
