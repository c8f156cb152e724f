/*
 * Computes the MD5 signatures of score registrations and compares them with those that requests
 * bring. Figures and signing string are joined without separators, so their order is part of the
 * agreement with the game: changing it here alone would make every registration fail.
 */
#include "server/signatures.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>

namespace server {
namespace {

// Twelve printable characters.
std::string RandomSecret() {
    // Nine bytes become exactly twelve Base64 characters with no padding; the thirteenth place is
    // for the closing zero, which the returned length leaves out.
    std::array<unsigned char, 9> bytes{};
    std::array<unsigned char, 13> text{};
    if (RAND_bytes(bytes.data(), bytes.size()) != 1) return {};
    return {text.begin(), text.begin() + EVP_EncodeBlock(text.data(), bytes.data(), bytes.size())};
}

}  // namespace

Secrets Secrets::Random() { return {RandomSecret(), RandomSecret()}; }

std::string Md5(std::string_view text) {
    std::array<unsigned char, 16> digest{};
    if (!EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr)) return {};
    // Two digits for each byte, so 10 gives "0a" and the whole always has 32 characters.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string ScoreSignature(const Secrets& secrets, std::string_view id, const SignedFigures& figures) {
    return Md5(fmt::format("{}{}{}{}{}{}{}{}", id, figures.score, figures.stars, secrets.score, figures.shots,
                           figures.pops, figures.minutes, figures.levels));
}

std::string ContestSignature(const Secrets& secrets, std::string_view id, const SignedFigures& figures) {
    return Md5(
        fmt::format("{}{}{}{}{}{}", figures.shots, figures.minutes, secrets.contest, id, figures.score, figures.pops));
}

bool SignatureMatches(std::string_view given, std::string_view expected) {
    // An empty expected value means that MD5 failed, and must not match an empty signature. Sizes
    // are compared first because the comparison reads the same length from both.
    return !expected.empty() && given.size() == expected.size() &&
           CRYPTO_memcmp(given.data(), expected.data(), given.size()) == 0;
}

}  // namespace server
