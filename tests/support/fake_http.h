#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/http.h"

// The HTTP client for as long as it lives, with the settings naming it as the score server. Each request is
// answered before the next frame, as scripted for a part of its address, or else with a 404.
class FakeHttp : public engine::HttpClient {
public:
    static constexpr char kHost[] = "scores.test";

    FakeHttp();
    ~FakeHttp() override;

    // A script holds until the same part is scripted again.
    void Answer(const std::string& urlPart, std::string body);
    void Respond(const std::string& urlPart, engine::HttpResponse response);

    // The addresses asked for so far that hold the part.
    std::vector<std::string> Requests(std::string_view urlPart = {}) const;

    void Send(engine::HttpRequest request, engine::HttpCompletion completion) override;

private:
    std::string hostBefore_;
    std::map<std::string, engine::HttpResponse> scripts_;
    std::vector<std::string> requests_;
};
