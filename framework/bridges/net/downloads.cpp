/*
 * Sends web requests one at a time from a queue. The Download functions append, UpdateDownloads
 * starts the head while nothing is under way, and the answer goes to a screen or a callback before
 * the head is removed. So UpdateDownloads must be called again and again, and one slow answer
 * holds up those behind it. The queue, the status and the reset count are shared without a lock,
 * which requires calls and answers on one thread.
 */
#include "framework/bridges/net/downloads.h"

#include <strings.h>

#include <algorithm>
#include <deque>
#include <optional>
#include <string>

#include "engine/application.h"
#include "engine/http.h"
#include "engine/log.h"
#include "engine/settings.h"
#include "framework/bridges/device.h"
#include "framework/bridges/net/tokenizer.h"
#include "framework/scene/board.h"

namespace {

constexpr std::size_t kMaxUrlLength = 1023;
constexpr std::size_t kHeaderLineCapacity = 512;
constexpr int kMaxRedirects = 5;
constexpr int kHttpOk = 200;
constexpr int kHttpFound = 302;

// One queued request. Its answer goes to the screen or to the callback.
struct DownloadInfo {
    std::string url;
    int id = 0;
    bool active = true;  // False once cancelled.
    Board* board = nullptr;
    DownloadCallback callback = nullptr;
    int redirects = 0;
};

enum class DownloadStatus { Idle, AwaitingAnswer };

std::deque<DownloadInfo> sDownloadQueue;
DownloadStatus sDownloadStatus = DownloadStatus::Idle;
unsigned sResetCount = 0;  // Tells an answer to a request from before the last reset.

void download_response_callback(const engine::HttpResponse& response);

// A query holds the player's id and signatures, so it stays out of the log.
std::string_view WithoutQuery(std::string_view url) { return url.substr(0, url.find('?')); }

bool StartsInAnyCase(std::string_view text, std::string_view prefix) {
    // The size check comes first because a string_view need not end in a zero at which strncasecmp
    // would stop.
    return text.size() >= prefix.size() && strncasecmp(text.data(), prefix.data(), prefix.size()) == 0;
}

bool Enqueue(DownloadInfo download) {
    if (download.url.empty() || download.url.size() > kMaxUrlLength || !HasConnection()) return false;
    sDownloadQueue.push_back(std::move(download));
    return true;
}

// Only marks entries, since the head may be awaiting its answer and must stay for
// download_response_callback to remove. The result is true also for a match cancelled earlier but
// still queued.
template <typename Predicate>
bool CancelWhere(Predicate matches) {
    bool any = false;
    for (DownloadInfo& download : sDownloadQueue) {
        if (!matches(download)) continue;
        download.active = false;
        any = true;
    }
    return any;
}

void Send(engine::HttpRequest request) {
    engine::SendHttpRequest(std::move(request), [sentAfter = sResetCount](const engine::HttpResponse& response) {
        // A reset may have been followed by another request at the head. For a request sent at
        // count 0 and a reset to 1, the comparison fails and the late answer is dropped instead of
        // ending the wrong request.
        if (sentAfter == sResetCount) download_response_callback(response);
    });
}

void beginDownload() {
    const DownloadInfo& head = sDownloadQueue.front();
    // A cancelled head is dropped unsent; the one behind it waits for the next UpdateDownloads.
    if (!head.active) {
        sDownloadQueue.pop_front();
        return;
    }
    engine::Trace("CONSENT begin download {}", WithoutQuery(head.url));
    // Set before sending, so that an answer given inside Send can put it back to Idle.
    sDownloadStatus = DownloadStatus::AwaitingAnswer;
    Send({head.url, "nvdownload"});
}

std::optional<std::string> FindLocation(const std::string& headers) {
    constexpr std::string_view kName = "Location:";
    CP_InitWithChars(headers.c_str(), 0);
    for (std::string line; CP2_ParseLine(&line, kHeaderLineCapacity);) {
        if (!StartsInAnyCase(line, kName)) continue;
        // In "Location: x" the name takes 9 characters and the value starts at index 10. With only
        // blanks after the name the search gives npos, which min turns into the line's length, so
        // the result is empty and substr does not throw.
        return line.substr(std::min(line.find_first_not_of(" \t", kName.size()), line.size()));
    }
    return std::nullopt;
}

bool FollowRedirect(const std::string& headers) {
    const std::optional<std::string> location = FindLocation(headers);
    if (!location || !StartsInAnyCase(*location, "https://")) return false;
    // Redirects 1 to 5 are followed; the sixth is refused and reported as a failure.
    if (++sDownloadQueue.front().redirects > kMaxRedirects) return false;
    // The head and the status stay as they are, so the next answer belongs to the same request.
    Send({*location, "testing"});
    return true;
}

// A null body reports a failure.
void Deliver(const DownloadInfo& download, const std::string* body) {
    if (!download.active) return;
    // A request made for a screen has no callback, so once that screen is gone its answer is
    // dropped.
    if (download.board && Board::BoardExists(download.board)) {
        if (body) {
            download.board->DidReceiveDataFromURL(*body);
        } else {
            download.board->DidNotReceiveDataFromURL();
        }
    } else if (download.callback) {
        download.callback(body ? body->c_str() : nullptr, body ? static_cast<int>(body->size()) : 0);
    }
}

void download_response_callback(const engine::HttpResponse& response) {
    if (response.code == kHttpFound) {
        if (FollowRedirect(response.headers)) return;
    } else if (response.code != kHttpOk) {
        engine::Trace("CONSENT error code {}", response.code);
    }
    // The request stays at the head meanwhile, for GetDownloadID.
    Deliver(sDownloadQueue.front(), response.code == kHttpOk ? &response.body : nullptr);
    // A download that the receiver queues during delivery goes to the back, and a deque's
    // push_back leaves the reference to the head valid.
    sDownloadQueue.pop_front();
    sDownloadStatus = DownloadStatus::Idle;
}

void send_http_callback(const char* /*body*/, int /*length*/) {}
void beta_data_http_callback(const char* /*body*/, int /*length*/) {}

}  // namespace

bool Download(std::string_view url, DownloadCallback callback, int id) {
    return Enqueue({.url = std::string(url), .id = id, .callback = callback});
}

bool Download(std::string_view url, Board* board, int id) {
    if (!Enqueue({.url = std::string(url), .id = id, .board = board})) {
        engine::Trace("CONSENT could not begin download");
        return false;
    }
    engine::Trace("CONSENT creating dli {}", WithoutQuery(url));
    return true;
}

bool CancelDownload(Board* board, int id) {
    return CancelWhere([=](const DownloadInfo& download) { return download.board == board && download.id == id; });
}

bool CancelDownload(Board* board) {
    return CancelWhere([=](const DownloadInfo& download) { return download.board == board; });
}

bool CancelDownload(DownloadCallback callback) {
    return CancelWhere([=](const DownloadInfo& download) { return download.callback == callback; });
}

void UpdateDownloads() {
    if (sDownloadStatus == DownloadStatus::Idle && !sDownloadQueue.empty()) beginDownload();
}

int GetDownloadID() { return sDownloadQueue.empty() ? 0 : sDownloadQueue.front().id; }

void ResetDownloads() {
    sDownloadQueue.clear();
    sDownloadStatus = DownloadStatus::Idle;
    ++sResetCount;
}

bool SendHTTP_(std::string_view base, std::string_view query) {
    // The address is cut to 1023 characters, the longest that Enqueue accepts, and its answer goes
    // to an empty callback.
    return Download(fmt::format("{}?{}", base, query).substr(0, kMaxUrlLength), send_http_callback, 0);
}

bool SendBetaDataHTTP_(std::string_view url) { return Download(url, beta_data_http_callback, 0); }

void OpenURL_(std::string_view url) {
    // Only a phone has an app for the store's own scheme.
    engine::OpenAddress(url.starts_with("market://") ? engine::settings().storePage : url);
    // Screens wait for the player to come back, even where no browser takes the focus.
    engine::PassThroughBackground();
}
