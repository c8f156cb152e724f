#include "server/score_server.h"

#include <httplib.h>

#include <thread>

#include "server/log.h"
#include "server/storage/score_store.h"

namespace server {
namespace {

using Handling = httplib::Server::HandlerResponse;

constexpr int kHttpBadRequest = 400;
constexpr int kHttpMethodNotAllowed = 405;
constexpr int kHttpFirstServerError = 500;

// A waiting connection holds a thread, and holds up a shutdown.
constexpr int kIdleSeconds = 2;
constexpr int kStallSeconds = 5;
constexpr int kRequestsPerConnection = 100;
constexpr std::uint64_t kBytesPerConnection = 1 << 20;  // The game's longest request has under a thousand.

// The library's default would let a second server share the port unnoticed.
void AllowQuickRestart(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

// Sees every TLS record. The library keeps all of a request's head in memory, however long it goes on.
void CutOffFlood(int /*sent*/, int /*version*/, int /*type*/, const void* /*data*/, std::size_t /*size*/, SSL* tls,
                 void* /*context*/) {
    if (BIO_number_read(SSL_get_rbio(tls)) > kBytesPerConnection) shutdown(SSL_get_fd(tls), SHUT_RDWR);
}

bool SetUpTls(SSL_CTX& context, const Certificate& certificate) {
    SSL_CTX_set_msg_callback(&context, CutOffFlood);
    return certificate.InstallIn(context);
}

// Every answer goes out whole and plain: the library throws on some ranges, and compresses at great cost.
void IgnoreRangesAndEncodings(const httplib::Request& request) {
    auto& changed = const_cast<httplib::Request&>(request);
    changed.ranges.clear();
    changed.headers.erase("Accept-Encoding");
}

// Gives the library's own refusals the form of ours.
Handling MarkAsFailure(const httplib::Request& request, httplib::Response& response) {
    IgnoreRangesAndEncodings(request);
    if (response.status >= kHttpFirstServerError) response.status = kHttpBadRequest;
    if (response.body.empty()) {
        response.set_content("_err bad request", "text/plain");
        response.set_header("Connection", "close");  // What is left unread of it would pass for the next request.
    }
    return Handling::Handled;
}

}  // namespace

// Carries requests from the network to the service.
class ScoreServer::Listener : public httplib::SSLServer {
public:
    Listener(ScoreStore& store, const ServerOptions& options)
        : SSLServer([&](SSL_CTX& context) { return SetUpTls(context, options.certificate); }),
          service_(store, options.service) {
        new_task_queue = [threads = options.threads] {
            return std::make_unique<httplib::ThreadPool>(threads).release();
        };
        set_socket_options(AllowQuickRestart);
        set_tcp_nodelay(true);
        set_keep_alive_timeout(kIdleSeconds);
        set_keep_alive_max_count(kRequestsPerConnection);
        set_read_timeout(kStallSeconds);
        set_write_timeout(kStallSeconds);
        set_error_handler(HandlerWithResponse(MarkAsFailure));
        // Ahead of the library's routing, which would read a body and run patterns over the path.
        set_pre_routing_handler([this](const auto& request, auto& response) { return Respond(request, response); });
    }

    ~Listener() override { stop(); }

    bool Listen(const std::string& host, int port) {
        port_ = port == 0 ? bind_to_any_port(host) : bind_to_port(host, port) ? port : -1;
        if (port_ < 0) return false;
        ::listen(svr_sock_, SOMAXCONN);  // The library lets only five connections wait.
        thread_ = std::jthread([this] {
            if (!listen_after_bind()) Log("cannot accept connections any more");
            ended_ = true;
        });
        while (!is_running() && !ended_) std::this_thread::yield();  // Until then, stop() would do nothing.
        return true;
    }

    int Port() const { return port_; }

private:
    Handling Respond(const httplib::Request& request, httplib::Response& response) const {
        IgnoreRangesAndEncodings(request);
        if (request.method != "GET") {
            response.status = kHttpMethodNotAllowed;
            return Handling::Handled;
        }
        const Answer answer = service_.Get(request.path, request.params);
        response.status = answer.status;
        response.set_content(answer.body, std::string(answer.contentType));
        return Handling::Handled;
    }

    const Service service_;
    int port_ = -1;
    std::atomic<bool> ended_ = false;
    std::jthread thread_;  // Last, so that it is joined first.
};

ScoreServer::ScoreServer() : store_(std::make_unique<ScoreStore>()) {}

ScoreServer::~ScoreServer() = default;

bool ScoreServer::Start(ServerOptions options) {
    if (options.service.secrets.score.empty() || options.service.secrets.contest.empty()) {
        Log("both signing strings are needed");
        return false;
    }
    listener_ = std::make_unique<Listener>(*store_, options);
    if (!listener_->is_valid()) {
        Log("the certificate and key cannot be read, or do not belong together");
        return false;
    }
    if (!store_->Open(options.databaseFile)) return false;
    if (!listener_->Listen(options.host, options.port)) {
        Log("cannot listen on {}:{}", options.host, options.port);
        return false;
    }
    return true;
}

int ScoreServer::Port() const { return listener_->Port(); }

}  // namespace server
