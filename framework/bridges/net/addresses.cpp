/*
 * Joins a host from the settings and a path into an https address, adding no slash, so a non-empty
 * path must start with one.
 */
#include "framework/bridges/net/addresses.h"

#include "engine/settings.h"

namespace {

std::string HttpsURL(const std::string& host, std::string_view path) {
    if (host.empty()) return {};
    return "https://" + host + std::string(path);
}

}  // namespace

std::string ScoreServerURL(std::string_view path) { return HttpsURL(engine::settings().scoreServerHost, path); }

std::string WebSiteURL(std::string_view path) { return HttpsURL(engine::settings().webSiteHost, path); }
