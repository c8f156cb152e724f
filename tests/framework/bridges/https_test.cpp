// The download queue and the real HTTP client, against a TLS server on loopback.

#include <httplib.h>

#include <future>
#include <thread>

#include "engine/files.h"
#include "framework/bridges/net/downloads.h"
#include "server/certificate.h"
#include "tests/support/bridge_fixture.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// The client takes bodies up to this size, and "/huge" sends one byte more.
constexpr std::size_t kBodyLimit = 100'000;

// A self-signed certificate for one address, and the file through which a client trusts it.
struct Certificate {
    explicit Certificate(const std::string& address) : pem(server::Certificate::SelfSigned(address).value()) {
        engine::WriteFile(path, engine::AsBytes(pem.chain));
    }

    // The order of these members matters: the path is built from the folder, and the constructor's
    // body writes the certificate to that path once all three exist.
    server::Certificate pem;
    engine::TemporaryFolder folder;
    std::string path = folder.Path() + "certificate.pem";
};

// Answers in every way that a server can.
class MoodyServer {
public:
    // The server always listens on 127.0.0.1. Certifying another address gives a server whose
    // certificate does not match the host it is reached by.
    explicit MoodyServer(const std::string& certifiedAddress = "127.0.0.1") : certificate(certifiedAddress) {
        Route("/ok", [](auto& response) { response.set_content("hello", "text/plain"); });
        Route("/moved", [this](auto& response) { response.set_redirect(URL("/ok")); });
        Route("/moved-for-good", [this](auto& response) { response.set_redirect(URL("/ok"), 301); });
        Route("/to-file", [](auto& response) { response.set_redirect("file:///etc/hostname"); });
        Route("/broken", [](auto& response) { response.status = 500; });
        Route("/huge", [](auto& response) { response.set_content(std::string(kBodyLimit + 1, 'x'), "text/plain"); });
        Route("/loop", [this](auto& response) {
            ++loopRequests;
            response.set_redirect(URL("/loop"));
        });
        // The handler holds its request until the destructor releases it. The flag is raised
        // first, so a test can tell that the request has arrived.
        Route("/silent", [this](auto&) {
            keptWaiting = true;
            closing_.wait();
        });
        // The thread starts after the port is bound and the routes are set, and the constructor
        // returns only once the server runs, so a test can connect at once.
        thread_ = std::jthread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }

    ~MoodyServer() {
        // Handlers waiting in "/silent" must be let go before the server stops; otherwise joining
        // the thread would wait for them without end. The thread is the last member, so it is
        // joined before the server that it uses is destroyed.
        close_.set_value();
        server_.stop();
    }

    std::string URL(std::string_view path) const { return fmt::format("https://127.0.0.1:{}{}", port_, path); }

    Certificate certificate;
    std::atomic<int> loopRequests = 0;
    std::atomic<bool> keptWaiting = false;

private:
    void Route(const char* path, const std::function<void(httplib::Response&)>& answer) {
        server_.Get(path, [answer](const httplib::Request&, httplib::Response& response) { answer(response); });
    }

    httplib::SSLServer server_{[this](SSL_CTX& context) { return certificate.pem.InstallIn(context); }};
    // Binding here makes the port known before any URL is built. The certificate is declared above
    // the server because the server's setup installs it.
    int port_ = server_.bind_to_any_port("127.0.0.1");
    std::promise<void> close_;
    std::shared_future<void> closing_ = close_.get_future();
    std::jthread thread_;
};

class HttpsTest : public BridgeTest {
protected:
    // From here on the client accepts this server's certificate alone. A later call replaces the
    // client, and with it the trust, the time-out and the limit.
    void Trust(const MoodyServer& trusted, long timeoutMs = 60'000) {
        client = engine::MakeHttpsClient({trusted.certificate.path, timeoutMs, kBodyLimit});
        engine::SetHttpClient(client.get());
    }

    // The answers come from real threads, so the frames are spread over real time. It returns only
    // when the condition holds, so wait for something that is bound to happen.
    void RunUntil(const std::function<bool()>& done) {
        while (!done()) {
            driver.Step();
            std::this_thread::sleep_for(1ms);
        }
    }

    // All addresses are queued before the first step, and one note is awaited for each. Putting a
    // good address after a bad one therefore shows that the queue goes on after a failure.
    std::vector<std::string> Fetch(const std::vector<std::string>& urls) {
        heard.clear();
        for (const std::string& url : urls) EXPECT_TRUE(Download(url, NoteDownload, 0));
        RunUntil([&] { return heard.size() >= urls.size(); });
        return heard;
    }

    MoodyServer server;
    std::unique_ptr<engine::HttpClient> client;
};

TEST_F(HttpsTest, FollowsARedirectAndGoesOnAfterEveryKindOfFailure) {
    Trust(server);
    EXPECT_THAT(Fetch({server.URL("/moved")}), ElementsAre("hello"));
    for (const char* path : {"/loop", "/broken", "/huge", "/moved-for-good", "/to-file"}) {
        EXPECT_THAT(Fetch({server.URL(path), server.URL("/ok")}), ElementsAre("failed", "hello")) << path;
    }
    // One download made all six: the first request and five redirects that were followed before it
    // was given up.
    EXPECT_EQ(server.loopRequests, 6);
    // Download takes this address into the queue; it fails when its turn comes and not when it is
    // asked for.
    EXPECT_THAT(Fetch({"file:///etc/hostname"}), ElementsAre("failed"));
    EXPECT_TRUE(log.Contains("CONSENT error code 500"));
}

TEST_F(HttpsTest, GivesUpOnASilentServer) {
    Trust(server, /*timeoutMs=*/3000);
    EXPECT_THAT(Fetch({server.URL("/silent"), server.URL("/ok")}), ElementsAre("failed", "hello"));
}

TEST_F(HttpsTest, RefusesAnUntrustedCertificateAndOneForAnotherHost) {
    MoodyServer impostor("127.0.0.2");
    MoodyServer stranger;
    Trust(server);
    EXPECT_THAT(Fetch({stranger.URL("/ok"), server.URL("/ok")}), ElementsAre("failed", "hello"));
    Trust(impostor);
    EXPECT_THAT(Fetch({impostor.URL("/ok")}), ElementsAre("failed"));
}

TEST_F(HttpsTest, QuittingAbandonsARequest) {
    Trust(server, /*timeoutMs=*/0);  // No time-out: waiting for the answer would never end.
    Download(server.URL("/silent"), NoteDownload, 0);
    // Waiting for the flag makes sure that the client is destroyed in the middle of a request and
    // not before it was sent.
    RunUntil([&] { return server.keptWaiting.load(); });
    client.reset();
    driver.Step();
    EXPECT_THAT(heard, testing::IsEmpty());
}

}  // namespace
