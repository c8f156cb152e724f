#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace engine {

// One HTTPS GET.
struct HttpRequest {
    std::string url;
    std::string tag;  // Says what the request is for; it is not sent.
};

struct HttpResponse {
    int code = 0;         // 0 when no complete answer arrived.
    std::string headers;  // As received, one a line.
    std::string body;
};

using HttpCompletion = std::function<void(const HttpResponse&)>;

// Sends requests without blocking and follows no redirects. Each request is completed exactly once, on the game
// thread between frames, unless the client is destroyed first.
class HttpClient {
public:
    virtual ~HttpClient() = default;
    virtual void Send(HttpRequest request, HttpCompletion completion) = 0;
};

struct HttpOptions {
    std::string caFile;  // Certificates to trust in place of the system's.
    long timeoutMs = 15'000;
    std::size_t maxBodyBytes = std::size_t{4} << 20;  // Room for a full-screen news picture.
};

// The real client. It verifies certificate and host name, and its destructor abandons what is under way.
std::unique_ptr<HttpClient> MakeHttpsClient(HttpOptions options);

// Replaces the client in use, which is not owned. Null goes back to the real one, made from the settings on first use.
void SetHttpClient(HttpClient* client);

void SendHttpRequest(HttpRequest request, HttpCompletion completion);

// Destroys the real client, so that nothing is completed after the engine has stopped.
void StopHttp();

}  // namespace engine
