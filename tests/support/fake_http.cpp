/*
 * Stands in for the network in tests. Construction makes the object the engine's HTTP client and
 * destruction clears that again, so requests made in between reach Send, which looks up a scripted
 * response and keeps the address for Requests.
 */
#include "tests/support/fake_http.h"

#include <utility>

#include "engine/application.h"
#include "engine/settings.h"

FakeHttp::FakeHttp() : hostBefore_(std::exchange(engine::settings().scoreServerHost, kHost)) {
    engine::SetHttpClient(this);
}

FakeHttp::~FakeHttp() {
    engine::SetHttpClient(nullptr);
    engine::settings().scoreServerHost = hostBefore_;
}

void FakeHttp::Answer(const std::string& urlPart, std::string body) {
    Respond(urlPart, {.code = 200, .body = std::move(body)});
}

void FakeHttp::Respond(const std::string& urlPart, engine::HttpResponse response) {
    scripts_[urlPart] = std::move(response);
}

std::vector<std::string> FakeHttp::Requests(std::string_view urlPart) const {
    std::vector<std::string> matching;
    for (const std::string& url : requests_) {
        if (url.find(urlPart) != std::string::npos) matching.push_back(url);
    }
    return matching;
}

void FakeHttp::Send(engine::HttpRequest request, engine::HttpCompletion completion) {
    engine::HttpResponse response{.code = 404};
    // The loop has no early exit: where several parts match, the last in the map's sorted order
    // wins, so "/top/week" beats "/top".
    for (const auto& [part, scripted] : scripts_) {
        if (request.url.find(part) != std::string::npos) response = scripted;
    }
    // The address is moved away here, so the matching must come first.
    requests_.push_back(std::move(request.url));
    engine::Post([completion = std::move(completion), response = std::move(response)] { completion(response); });
}
