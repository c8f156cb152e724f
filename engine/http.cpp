/*
 * Performs HTTPS GETs through one libcurl multi handle, away from the calling thread. A send wraps
 * the request in a transfer, queues it under a mutex and wakes the worker, which moves it to its
 * own map, drives it and, when libcurl reports the end, posts the completion with the response.
 * Callers reach the client through a replacement pointer or a real client made on demand. No lock
 * guards those two pointers, so setting, sending and stopping belong on one thread.
 */
#include "engine/http.h"

#include <curl/curl.h>

#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/application.h"
#include "engine/log.h"
#include "engine/settings.h"

namespace engine {
namespace {

// Bounds all the header lines of a transfer together, not each one: 64 << 10 is 65,536 bytes.
constexpr std::size_t kMaxHeaderBytes = std::size_t{64} << 10;
constexpr int kIdleWaitMs = 60'000;  // A new request or the destructor ends the wait sooner.

// Received text that ends the transfer rather than outgrow its limit.
struct BoundedText {
    std::size_t limit = 0;
    std::string text;

    static std::size_t Append(char* data, std::size_t size, std::size_t count, void* target) {
        auto& self = *static_cast<BoundedText*>(target);
        const std::size_t bytes = size * count;
        // The text never outgrows the limit, so this subtraction can't wrap. With 65,000 of 65,536
        // bytes held, 536 more fit; a piece of 537 returns 0, which libcurl takes as a write error
        // and fails the transfer.
        if (bytes > self.limit - self.text.size()) return 0;
        self.text.append(data, bytes);
        return bytes;
    }
};

// One request on its way, with what has come back so far.
class Transfer {
public:
    // Configure gives libcurl the addresses of members, so a transfer must stay where it was
    // built; the client therefore keeps each in a unique_ptr. Without a handle nothing is
    // configured, and the request fails later, when the worker tries to add it.
    Transfer(HttpRequest request, HttpCompletion completion, const HttpOptions& options)
        : request_(std::move(request)), completion_(std::move(completion)), body_{options.maxBodyBytes} {
        if (handle_) Configure(options);
    }

    CURL* Handle() const { return handle_.get(); }

    // Call this once, as it moves the completion and the texts away. An error status such as 404
    // still arrives as CURLE_OK and keeps its code; a failed transfer leaves the response at code
    // 0 with empty texts, even if part of the body had come.
    void Complete(CURLcode result) {
        HttpResponse response;
        if (result == CURLE_OK) {
            long code = 0;
            curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &code);
            response = {static_cast<int>(code), std::move(headers_.text), std::move(body_.text)};
        } else {
            Log("HTTP {} failed: {}", request_.tag, curl_easy_strerror(result));
        }
        Post([completion = std::move(completion_), response = std::move(response)] { completion(response); });
    }

private:
    void Configure(const HttpOptions& options) {
        CURL* curl = Handle();
        curl_easy_setopt(curl, CURLOPT_URL, request_.url.c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!options.caFile.empty()) {
            curl_easy_setopt(curl, CURLOPT_CAINFO, options.caFile.c_str());
            // Clears libcurl's default certificate directory, which would otherwise be consulted
            // besides the given file.
            curl_easy_setopt(curl, CURLOPT_CAPATH, nullptr);
        }
        // A proxy from the environment could never reach a server on this computer.
        if (request_.url.starts_with("https://127.0.0.1:")) curl_easy_setopt(curl, CURLOPT_PROXY, "");
        // Behind a proxy, its answer to CONNECT would otherwise stand in the headers before the
        // server's own.
        curl_easy_setopt(curl, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
        // Limits the whole transfer, connecting included, not just a silence within it.
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, options.timeoutMs);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);  // Or giving up would wait for a slow name look-up.
        curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, BoundedText::Append);
        curl_easy_setopt(curl, CURLOPT_HEADERDATA, &headers_);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, BoundedText::Append);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body_);
    }

    HttpRequest request_;
    HttpCompletion completion_;
    BoundedText headers_{kMaxHeaderBytes};
    BoundedText body_;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{curl_easy_init(), curl_easy_cleanup};
};

// Runs every transfer on one thread of its own, which sleeps while there is nothing to do.
class HttpsClient final : public HttpClient {
public:
    explicit HttpsClient(HttpOptions options) : options_(std::move(options)) {}

    void Send(HttpRequest request, HttpCompletion completion) override {
        auto transfer = std::make_unique<Transfer>(std::move(request), std::move(completion), options_);
        const std::scoped_lock lock(mutex_);
        waiting_.push_back(std::move(transfer));
        // A wake-up sent while the worker is not polling is kept and ends its next poll at once,
        // so a request queued just after StartWaiting is not left until the idle wait runs out.
        curl_multi_wakeup(multi_.get());
    }

private:
    void Run(const std::stop_token& stop) {
        const std::stop_callback wakeToStop(stop, [this] { curl_multi_wakeup(multi_.get()); });
        while (!stop.stop_requested()) {
            StartWaiting();
            int stillRunning = 0;
            curl_multi_perform(multi_.get(), &stillRunning);
            CompleteFinished();
            curl_multi_poll(multi_.get(), nullptr, 0, kIdleWaitMs, nullptr);
        }
        // libcurl wants easy handles taken out of the multi handle before they are cleaned up.
        // These transfers are dropped without a completion.
        for (const auto& [handle, transfer] : running_) curl_multi_remove_handle(multi_.get(), handle);
    }

    void StartWaiting() {
        const std::scoped_lock lock(mutex_);
        for (auto& transfer : std::exchange(waiting_, {})) {
            CURL* handle = transfer->Handle();
            if (curl_multi_add_handle(multi_.get(), handle) == CURLM_OK) {
                running_[handle] = std::move(transfer);
            } else {
                // Also the way out for a null handle, which libcurl refuses to add.
                transfer->Complete(CURLE_FAILED_INIT);
            }
        }
    }

    void CompleteFinished() {
        int messagesLeft = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &messagesLeft)) {
            if (message->msg != CURLMSG_DONE) continue;
            const auto finished = running_.extract(message->easy_handle);
            // The result must be read before the handle is removed, since removal invalidates the
            // message. The extracted node keeps the transfer alive until both are done.
            finished.mapped()->Complete(message->data.result);
            curl_multi_remove_handle(multi_.get(), finished.key());
        }
    }

    const HttpOptions options_;
    // Declared before the transfers, so that it is destroyed after them.
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{curl_multi_init(), curl_multi_cleanup};
    std::mutex mutex_;
    std::vector<std::unique_ptr<Transfer>> waiting_;                           // Guarded by the mutex.
    std::map<CURL*, std::unique_ptr<Transfer>> running_;                       // The worker's alone.
    std::jthread worker_{[this](const std::stop_token& stop) { Run(stop); }};  // Last, so that it stops first.
};

HttpClient* sReplacement = nullptr;
std::unique_ptr<HttpClient> sRealClient;

HttpClient& Client() {
    if (sReplacement) return *sReplacement;
    if (!sRealClient) sRealClient = MakeHttpsClient({.caFile = settings().caFile});
    return *sRealClient;
}

}  // namespace

std::unique_ptr<HttpClient> MakeHttpsClient(HttpOptions options) {
    // Runs on the first call only, and before the constructor below creates a multi handle.
    [[maybe_unused]] static const CURLcode kStartedOnce = curl_global_init(CURL_GLOBAL_DEFAULT);
    return std::make_unique<HttpsClient>(std::move(options));
}

void SetHttpClient(HttpClient* client) { sReplacement = client; }

void SendHttpRequest(HttpRequest request, HttpCompletion completion) {
    Client().Send(std::move(request), std::move(completion));
}

// Blocks until the worker has been joined. A later send with no replacement set would make a new
// client.
void StopHttp() { sRealClient.reset(); }

}  // namespace engine
